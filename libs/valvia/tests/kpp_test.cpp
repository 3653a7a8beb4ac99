/*
 * Tests the CKpp valve: its stored block, row lookup, base points, axes, fragment folders and
 * dialog. Lines draws a view into a temporary group and returns its segments, with the number of
 * all objects on request. Geometry is checked on the simplified view, whereas for the full view,
 * inserted from a fragment, only the counts are compared.
 */
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/objects.h"
#include "platform/codepage.h"
#include "test_support.h"
#include "valvia/valves/kpp.h"

namespace valvia::testing {
namespace {

class Kpp : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // The optional count takes in every object, while the returned list holds line segments alone.
  static std::vector<dt::LineSegParam> Lines(CKpp& e, int view, std::size_t* count = nullptr) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    std::vector<dt::LineSegParam> lines;
    const auto objects = dt::GroupObjects(group);
    if (count) *count = objects.size();
    for (dt::reference o : objects) {
      dt::LineSegParam line{};
      // The returned type decides whether the record is used; objects of other types are passed
      // over.
      if (dt::GetObjParam(o, &line, sizeof line, 0) == dt::LINESEG_OBJ) lines.push_back(line);
    }
    dt::DeleteGroup(group);
    return lines;
  }
};

TEST_F(Kpp, ANewValveHasThePy16DefaultsInA78ByteBlock) {
  const auto made = CreateElement(cmd::kKpp);
  auto* kpp = dynamic_cast<CKpp*>(made.get());
  ASSERT_NE(kpp, nullptr);
  EXPECT_TRUE(kpp->IsValid());
  const auto block = kpp->Block();
  ASSERT_EQ(block.size(), 78u);
  EXPECT_EQ(platform::GetFixedCp1251(reinterpret_cast<const char*>(block.data() + 9), 20), "СППКР-50-16");
  // The zeroed tail is the last 17 bytes, 61 to 77.
  for (std::size_t i = 61; i < 78; ++i) EXPECT_EQ(block[i], 0) << i;
  EXPECT_EQ(kpp->GetSpcSection(), 4);
}

TEST_F(Kpp, ARowsFirstTwoUnnamedRealsChangePlaces) {
  CKpp kpp;
  ASSERT_TRUE(kpp.FitToPipeLine(50, 3, 10, 0, 1, 57, 1, 1, 0));
  // l and m are checked together because exchanging them would give 29 and 130.
  EXPECT_FLOAT_EQ(kpp.Rec().l, 130);
  EXPECT_FLOAT_EQ(kpp.Rec().m, 29);
  EXPECT_GT(kpp.Rec().dn, 50);
  // The refused pressure must not disturb the row, as the base point below is still expected at
  // its l of 130.
  EXPECT_FALSE(kpp.FitToPipeLine(50, 3, 200, 0, 1, 57, 1, 1, 0));
  ASSERT_TRUE(kpp.SetBasePoint(1));
  BasePosition p{};
  ASSERT_TRUE(kpp.GetBasePos(1, p));
  EXPECT_DOUBLE_EQ(p.x, 130);
  EXPECT_DOUBLE_EQ(p.y, 155);
  ASSERT_TRUE(kpp.SetView(4));
  // The position is asked for again because it depends on the view: point 1 moves from x 130 to 0.
  ASSERT_TRUE(kpp.GetBasePos(1, p));
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_EQ(kpp.GetMenuId(), 6802);
}

TEST_F(Kpp, TheSimplifiedMainViewsAxesAndTheFragmentFolders) {
  CKpp kpp;
  const auto lines = Lines(kpp, 1);
  bool across = false, up = false;
  for (const auto& l : lines) {
    // The axes run past the body, here from -90 to 133 at height 155 and upwards from -3 to 598.
    // Exact comparison works because whole numbers of this size have no rounding error.
    across |= l.style == 3 && l.x1 == -80 - 10 && l.x2 == 130 + 3 && l.y1 == 155;
    up |= l.style == 3 && l.y1 == -3 && l.y2 == 595 + 3;
  }
  EXPECT_TRUE(across);
  EXPECT_TRUE(up);
  EXPECT_EQ(kpp.FragmentFolder(), "КППФ/kppAxis");
  EXPECT_EQ(kpp.FragmentName(6), "СППКР-50-16(ВСП).hfr");
  std::size_t withAxis = 0, without = 0;
  // Only the count is wanted, so the returned lines are dropped.
  Lines(kpp, 0, &withAxis);
  kpp.SetAxis(false);
  EXPECT_EQ(kpp.FragmentFolder(), "КППФ/kpp");
  Lines(kpp, 0, &without);
  EXPECT_GT(without, 10u);
  // With the axis on, another folder supplies the fragment, and its file holds two more objects.
  EXPECT_EQ(withAxis, without + 2);
}

TEST_F(Kpp, TheDialogLimitsThePressureOfLargeBores) {
  CKpp kpp;
  // A pressure far above what the dialog allows at Dy 200 is put in by hand, so choosing that bore
  // has to bring it down to 16.
  kpp.Rec().py = 160;
  Steps({{{"form", "TKppDlg"}}, {{"choose", "pComboBox_Dy"}, {"item", "200"}}, {{"click", "pButtonOk"}}});
  ASSERT_TRUE(kpp.Edit());
  EXPECT_FLOAT_EQ(kpp.Rec().dy, 200);
  EXPECT_FLOAT_EQ(kpp.Rec().py, 16);
  // The name follows both the bore and the lowered pressure.
  EXPECT_EQ(platform::GetFixedCp1251(kpp.Rec().name, 20), "СППКР-200-16");
  Steps({{{"form", "TKppDlg"}},
         {{"choose", "pComboBox_Dy"}, {"item", "50"}},
         {{"choose", "nameCombo"}, {"item", "СППК4Р-50-16"}},
         {{"click", "pButtonOk"}}});
  ASSERT_TRUE(kpp.Edit());
  EXPECT_FLOAT_EQ(kpp.Rec().m, 30) << "the row read by the quoted name";
}

}  // namespace
}  // namespace valvia::testing
