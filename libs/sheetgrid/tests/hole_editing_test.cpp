/*
 * Deletes and adds holes on a drawn plate and checks the drawing, the counts in the plate's block
 * and the block stored with the macro against each other. The fixture draws the plate at (200,
 * 100), so cursor picks are in document coordinates while Holes gives centres relative to the
 * plate. Picks are queued with Steps before DeleteHoles or AddHoles asks for them. With HoleMode 0
 * two picks are the ends of a segment; otherwise single holes are clicked until a cancel. Through
 * it all HolesNow stays equal to HolesLaidOut less HolesRemoved.
 */
#include "plate_fixture.h"

namespace sheetgrid::testing {
namespace {

// Distance between neighbouring rows of the triangular pattern: sin 60 times the pitch of 32,
// about 27.713.
constexpr double kRowHeight = 0.86602540378443864676 * 32;

class HoleEditing : public PlateTest {
 protected:
  void SetUp() override {
    PlateTest::SetUp();
    plate = MakePlate("600", "25");
    Draw(*plate, 200, 100);
    // Kept before any editing, as the number that later counts are compared with.
    laidOut = plate->Block.HolesLaidOut;
  }
  // 12.7 is the radius of a hole for the 25 mm tube, which keeps the boundary and bore circles out
  // of the list. A pick at (264, 100) corresponds to (64, 0) here.
  std::vector<std::pair<double, double>> Holes() const { return Circles(plate->PlateMacro, 12.7, 200, 100); }
  std::unique_ptr<TSheetgrid> plate;
  int laidOut = 0;
};

TEST_F(HoleEditing, DeletingWithAHorizontalMirrorRemovesTheHoleAndItsMirror) {
  plate->MirrorHorizontal = 1;
  Steps(R"([{"request":"cursor","value":{"move":[10,10]}},
            {"request":"cursor","value":{"pick":[250,130]}},
            {"request":"cursor","cancel":true}])");
  // The pick lies at (50, 30) from the plate's centre, about 3 mm from the hole at (48, 27.71) and
  // so inside it. The result 1 says that the action was carried out; the number of holes is in the
  // block.
  ASSERT_EQ(plate->DeleteHoles(), 1);
  const auto holes = Holes();
  EXPECT_FALSE(Has(holes, 48, kRowHeight));
  EXPECT_FALSE(Has(holes, 48, -kRowHeight));
  EXPECT_EQ(static_cast<int>(holes.size()), laidOut - 2);
  EXPECT_EQ(plate->Block.HolesRemoved, 2);
  EXPECT_EQ(plate->Block.HolesNow, laidOut - 2);
  EXPECT_EQ(StoredBlock(plate->PlateMacro).HolesRemoved, 2);
  EXPECT_NEAR(StoredBlock(plate->PlateMacro).Surface, (laidOut - 2) * 3.14159265359 * 3000 * 25 / 1e6, 1e-9)
      << "the stored surface follows the stored counts";
}

TEST_F(HoleEditing, ClicksNeverDeleteTheOutlineAndAnAxisHoleGoesAlone) {
  plate->MirrorHorizontal = 1;
  // On the boundary, on the bore circle, then on a hole of the middle row (its own mirror).
  Steps(R"([{"request":"cursor","value":{"pick":[493,100]}},
            {"request":"cursor","value":{"pick":[200,400]}},
            {"request":"cursor","value":{"pick":[264,100]}},
            {"request":"cursor","cancel":true}])");
  ASSERT_EQ(plate->DeleteHoles(), 1);
  // The first two picks lie exactly on the circles, 293 to the right of the centre and 300 above
  // it, and both circles must survive.
  EXPECT_EQ(Circles(plate->PlateMacro, 293).size(), 1u);
  EXPECT_EQ(Circles(plate->PlateMacro, 300).size(), 1u);
  // The mirror of (64, 0) is the hole itself, so one removal is counted and not two.
  EXPECT_EQ(plate->Block.HolesRemoved, 1);
  EXPECT_FALSE(Has(Holes(), 64, 0));
  EXPECT_TRUE(Has(Holes(), 32, 0));
  EXPECT_TRUE(Has(Holes(), 96, 0));
}

TEST_F(HoleEditing, ASegmentAlongARowDeletesExactlyItsHolesAndAddingItBackFillsOnlyThem) {
  // Counted before the deletion, since afterwards the row is gone. The tolerance of 0.1 is far
  // below the row height, so no other row is included.
  const std::size_t middleRow = [&] {
    std::size_t n = 0;
    for (const auto& [x, y] : Holes()) n += std::fabs(y) < 0.1;
    return n;
  }();
  plate->HoleMode = 0;
  Steps(R"([{"request":"cursor","value":{"pick":[-200,100]}},
            {"request":"cursor","value":{"pick":[600,100]}}])");
  ASSERT_EQ(plate->DeleteHoles(), 1);
  EXPECT_EQ(plate->Block.HolesRemoved, static_cast<int>(middleRow));
  EXPECT_EQ(Circles(plate->PlateMacro, 293).size(), 1u);
  EXPECT_EQ(dt::SegmentsOf(0).size(), 0u) << "the drawn segment is gone";
  for (const auto& [x, y] : Holes()) EXPECT_GT(std::fabs(y), 1) << x;

  // One hole of the row above goes too, then a level segment across both rows is added back.
  plate->HoleMode = 1;
  Steps(R"([{"request":"cursor","value":{"pick":[216,127.71]}}, {"request":"cursor","cancel":true}])");
  ASSERT_EQ(plate->DeleteHoles(), 1);
  plate->HoleMode = 0;
  Steps(R"([{"request":"cursor","value":{"pick":[-200,100]}},
            {"request":"cursor","value":{"pick":[600,100]}}])");
  ASSERT_EQ(plate->AddHoles(), 1);
  // The level segment passes only through the middle row. The hole at (16, 27.71) lies off it and
  // stays out, which leaves one removal.
  EXPECT_EQ(plate->Block.HolesRemoved, 1) << "occupied crossings get no second hole";
  EXPECT_TRUE(Has(Holes(), 0, 0));
  EXPECT_TRUE(Has(Holes(), -32 * 8, 0));
  EXPECT_EQ(StoredBlock(plate->PlateMacro).HolesNow, laidOut - 1);
}

TEST_F(HoleEditing, ARisingSegmentAddsAlongItsDiagonalAndTheMirrorIsTested) {
  // Clear a diagonal of three holes and their mirrors, then add the diagonal back with the mirror.
  plate->MirrorHorizontal = 1;
  // From the centre these are one, two and three times (16, 27.713), a line rising at 60 degrees.
  // With their mirrors six holes go.
  Steps(R"([{"request":"cursor","value":{"pick":[216,127.7128]}},
            {"request":"cursor","value":{"pick":[232,155.4256]}},
            {"request":"cursor","value":{"pick":[248,183.1384]}},
            {"request":"cursor","cancel":true}])");
  ASSERT_EQ(plate->DeleteHoles(), 1);
  ASSERT_EQ(plate->Block.HolesRemoved, 6);
  plate->HoleMode = 0;
  // The segment runs from (-10, -17.32) to (90, 155.89), also at 60 degrees. It crosses holes that
  // are still there, such as the one at the centre, so the equal total below proves that only the
  // gaps were filled.
  Steps(R"([{"request":"cursor","value":{"pick":[190,82.68]}},
            {"request":"cursor","value":{"pick":[290,255.89]}}])");
  ASSERT_EQ(plate->AddHoles(), 1);
  EXPECT_EQ(plate->Block.HolesRemoved, 0);
  EXPECT_EQ(Holes().size(), static_cast<std::size_t>(laidOut));
  for (const auto& [x, y] : Holes()) EXPECT_LT(std::hypot(x, y) + 12.7, 293);
}

TEST_F(HoleEditing, FiveDeletedAndFiveAddedLeaveNoPlaceToAdd) {
  Steps(R"([{"request":"cursor","value":{"pick":[200,100]}}, {"request":"cursor","value":{"pick":[232,100]}},
            {"request":"cursor","value":{"pick":[264,100]}}, {"request":"cursor","value":{"pick":[296,100]}},
            {"request":"cursor","value":{"pick":[328,100]}}, {"request":"cursor","cancel":true}])");
  ASSERT_EQ(plate->DeleteHoles(), 1);
  EXPECT_TRUE(plate->CanAdd());
  // The picks give back the five places along the middle row, with (264, 100) clicked twice: six
  // clicks, five holes.
  Steps(R"([{"request":"cursor","value":{"move":[1,1]}},
            {"request":"cursor","value":{"pick":[200,100]}}, {"request":"cursor","value":{"pick":[232,100]}},
            {"request":"cursor","value":{"pick":[264,100]}}, {"request":"cursor","value":{"pick":[264,100]}},
            {"request":"cursor","value":{"pick":[296,100]}}, {"request":"cursor","value":{"pick":[328,100]}},
            {"request":"cursor","cancel":true}])");
  ASSERT_EQ(plate->AddHoles(), 1);
  EXPECT_EQ(plate->Block.HolesNow, plate->Block.HolesLaidOut);
  EXPECT_FALSE(plate->CanAdd());
  EXPECT_EQ(Holes().size(), static_cast<std::size_t>(laidOut)) << "a second click on a hole adds nothing";
  EXPECT_TRUE(host::inspect::Groups().empty()) << "no phantom group is left behind";
  // With every place filled the call ends at once with its message, and no cursor answer is
  // needed.
  EXPECT_EQ(plate->AddHoles(), 0);
  EXPECT_TRUE(Shown("Нет мест для добавления"));
}

TEST_F(HoleEditing, AnEditedPlateIsFoundFromTheSelectionAndKeepsItsBlock) {
  plate->MirrorHorizontal = 1;
  Steps(R"([{"request":"cursor","value":{"pick":[250,130]}}, {"request":"cursor","cancel":true}])");
  ASSERT_EQ(plate->DeleteHoles(), 1);
  const PlateParams stored = plate->Block;
  ASSERT_TRUE(dt::SelectObject(plate->PlateMacro, true));
  // The constructor takes the plate from the selection and then clears the selection, so the plate
  // must be selected before this line.
  TSheetgrid edited(Folder());
  EXPECT_EQ(edited.CurrentPlate, plate->PlateMacro);
  // Opening a plate reads its numbers back through their texts: the surface keeps 5 digits.
  PlateParams expected = stored;
  expected.Surface = std::stod(edited.SurfaceText);
  EXPECT_EQ(edited.Block, expected);
  EXPECT_NEAR(edited.Block.Surface, stored.Surface, 0.01);
  EXPECT_EQ(edited.StepFromText, 1);
  EXPECT_TRUE(dt::SelectedObjects().empty());
  EXPECT_EQ(edited.RemovedText, "2");

  TSheetgrid fresh(Folder());
  // A count set by hand gets past the check for a plate without holes, so that the search for the
  // plate is what fails.
  fresh.Block.HolesLaidOut = 10;
  EXPECT_EQ(fresh.DeleteHoles(), 0) << "nothing selected and nothing drawn";
  EXPECT_TRUE(Shown("Не могу найти трубную решётку для редактирования"));
}

TEST_F(HoleEditing, NothingToDeleteIsSaid) {
  // A new plate has no holes laid out, and that is reported before any plate is looked for.
  TSheetgrid fresh(Folder());
  EXPECT_EQ(fresh.DeleteHoles(), 0);
  EXPECT_TRUE(Shown("Нет отверстий для удаления"));
}

}  // namespace
}  // namespace sheetgrid::testing
