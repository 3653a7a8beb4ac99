/*
 * Checks the nut without its dialog: sizes read from the installed tables, designation, matching
 * to a diameter, drawing and hot points. Create gives the defaults and Recalc fills in the sizes
 * for the current kind, diameter and pitch, so tests that write fields of Part directly call
 * Recalc before they look at table values. Drawing tests store the macro in the document first and
 * then inspect its segments.
 */
#include <string>

#include <gtest/gtest.h>

#include "boltset/core/nut.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"
#include "test_support.h"

namespace boltset {
namespace {

class NutTest : public testing::ThingTest {
 protected:
  TGayka& Nut(std::uint8_t kind = kNut2041) {
    // The nut made by an earlier call is destroyed here, so a reference returned by that call must
    // not be used any more.
    nut_ = std::make_unique<TGayka>(kind);
    nut_->Create();
    nut_->Recalc();
    return *nut_;
  }
  std::unique_ptr<TGayka> nut_;
};

TEST_F(NutTest, NewNutStartsWithTheFirstCoarseDiameter) {
  auto thing = CreateThing(cmd::kNut2041);
  auto& n = static_cast<TGayka&>(*thing);
  EXPECT_EQ(n.Part().kind, kNut2041);
  EXPECT_EQ(n.TableFile(), "_2041.loa");
  EXPECT_EQ(n.Part().d, 12.0);
  EXPECT_EQ(n.Part().pitch, 1.75);
  EXPECT_EQ(n.View(), kViewMain);
  EXPECT_EQ(n.Common().drawAxis, 1);
  EXPECT_EQ(n.Part().hatchAngle, 45.0);
  EXPECT_EQ(n.Part().hatchStep, 3.0);
  EXPECT_EQ(n.GetMenuId(), ids::kNutMenu);
  // AngleOff alone switches the menu; no Recalc is needed.
  n.AngleOff = 1;
  EXPECT_EQ(n.GetMenuId(), ids::kNutMenuNoAngle);
}

TEST_F(NutTest, FinePitchOffersOnlyFineDiametersAndItsMass) {
  TGayka& n = Nut();
  const auto coarse = n.Diameters();
  // The mass is taken at 20 because this diameter is offered with both pitches; after the switch
  // only the pitch and the mass column differ.
  n.SetDiameter(20);
  const double coarseMass = n.Part().mass;
  n.Part().finePitch = 1;
  n.Recalc();
  EXPECT_LT(n.Diameters().size(), coarse.size());
  EXPECT_EQ(n.Diameters().front(), "16");
  EXPECT_EQ(n.Part().d, 20.0);
  EXPECT_EQ(n.Part().pitch, 1.5);
  EXPECT_NE(n.Part().mass, coarseMass);  // column 9
  n.Part().d = 12;  // not offered with a fine thread
  n.Recalc();
  // Recalc replaces a diameter missing from the current list by the first one listed.
  EXPECT_EQ(n.Part().d, 16.0);
}

// For this kind the grade is 6Н from 48 upwards and 7Н below. At M12 the other two kinds differ:
// 2038 gives 6Н, while 9064 gives 7Н and puts an А before the М.
TEST_F(NutTest, GradeChangesAtFortyEight) {
  TGayka& n = Nut();
  n.SetDiameter(48);
  EXPECT_EQ(n.Designation(), "Гайка  М48.00.6Н ОСТ 26-2041-96");
  // 47.99 is in no table; it is written without Recalc, which would replace it, to test the text
  // just below the limit.
  n.Part().d = 47.99;
  EXPECT_EQ(n.Designation(), "Гайка  М47.99.7Н ОСТ 26-2041-96");
  n.SetDiameter(36);
  n.Part().finePitch = 1;
  n.Recalc();
  EXPECT_EQ(n.Designation(), "Гайка  М36.00x3.00.7Н ОСТ 26-2041-96");
  EXPECT_EQ(Nut(kNut2038).Designation(), "Гайка  М12.00.6Н ОСТ 26-2038-96");
  EXPECT_EQ(Nut(kNut9064).Designation(), "Гайка АМ12.00.7Н ГОСТ 9064-75");
}

TEST_F(NutTest, GostNutsReadTheirOwnTable) {
  TGayka& n = Nut(kNut9064);
  EXPECT_EQ(n.TableFile(), "_9064.loa");
  n.SetDiameter(42);
  EXPECT_EQ(n.Part().height, 42.0);
  EXPECT_GT(n.Part().mass, 0.0);
  n.Part().finePitch = 1;
  // 42 is in the fine list too, so Recalc keeps it and reads its pitch of 3.
  n.Recalc();
  EXPECT_EQ(n.Diameters(), (std::vector<std::string>{"36", "42", "48"}));
  EXPECT_EQ(n.Part().pitch, 3.0);
}

TEST_F(NutTest, NearestDiameterTakesTheFirstWithinLessThanTwo) {
  TGayka& n = Nut();
  n.SetDiameter(24);
  struct Case {
    double x, d;
    int taken;
  };
  // 20, 22, 24 listed: 21.8 takes 20 although 22 is nearer; exactly 2 away is too far.
  for (const Case& c : {Case{23, 22, 1}, Case{21.8, 20, 1}, Case{39, 20, 0}, Case{18, 20, 0}}) {
    // A refused value returns 0 and leaves the diameter alone: for 39 and 18 the nut still has the
    // 20 taken for 21.8.
    EXPECT_EQ(n.SetNearestDiameter(c.x), c.taken) << c.x;
    EXPECT_EQ(n.Part().d, c.d) << c.x;
  }
}

// An M24 nut shares the pitch 3 with an M27 base, but not the diameter.
TEST_F(NutTest, MatchesSizeNeedsDiameterAndPitch) {
  TGayka& n = Nut();
  n.SetDiameter(24);
  EXPECT_TRUE(n.MatchesSize(24, 3.0));
  EXPECT_FALSE(n.MatchesSize(27, 3.0));
  EXPECT_FALSE(n.MatchesSize(24, 2.0));
}

TEST_F(NutTest, InnerPartDrawsTheSectionAsFrontViewWithoutAxis) {
  TGayka& n = Nut();
  n.SetDiameter(20);
  n.SetView(kViewSection);
  const dt::reference section = DrawStored(n);
  EXPECT_EQ(testing::CountStyle(section, dt::kStyleAxis), 1);
  // An inner part is drawn in the main view whatever view was set, and the drawing changes the
  // nut's own view. View is therefore read after DrawStored.
  n.Common().innerPart = 1;
  const dt::reference inner = DrawStored(n);
  EXPECT_EQ(n.View(), kViewMain);
  EXPECT_EQ(testing::CountStyle(inner, dt::kStyleAxis), 0);
  const testing::Extent e = testing::SegmentExtent(inner);
  EXPECT_NEAR(e.minX, 0.0, 1e-9);
  EXPECT_NEAR(e.maxX, n.Part().height, 1e-9);
}

// Point 1 lies at the height along x and point 2 at half the diameter along y, 20 / 2 = 10. Index
// 3 has no point and returns 0.
TEST_F(NutTest, HotPoints) {
  TGayka& n = Nut();
  n.SetDiameter(20);
  HotPointRecord r;
  ASSERT_EQ(n.GetHotPoint(r, 1), 1);
  EXPECT_EQ(r.x, n.Part().height);
  ASSERT_EQ(n.GetHotPoint(r, 2), 1);
  EXPECT_EQ(r.y, 10.0);
  EXPECT_EQ(n.GetHotPoint(r, 3), 0);
  const char* text = nullptr;
  n.GetHotPointText(2, text);
  EXPECT_STREQ(text, "Dr = 20.00 мм\ns = 30.00 мм");
}

TEST_F(NutTest, MissingTableIsReportedAndKeepsTheSizes) {
  // This replaces the installed folder set by the fixture. Recalc then returns 0, and d stays at
  // the 0 left by Create.
  SetLibraryDirForTests((folder_ / "nowhere").string());
  TGayka n;
  n.Create();
  EXPECT_EQ(n.Recalc(), 0);
  EXPECT_TRUE(Traced("Не найден файл базы данных_2041.loa"));
  EXPECT_EQ(n.Part().d, 0.0);
  EXPECT_TRUE(n.Diameters().empty());
}

}  // namespace
}  // namespace boltset
