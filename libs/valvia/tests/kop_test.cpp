/*
 * Tests the CKop valve: its stored block, the fragments its full views insert, its simplified
 * views, lookup, specification and dialog. Views are judged by how many objects they add, not by
 * their geometry. A row found by FitToPipeLine supplies the fragment name, to which view and axis
 * add an ending, so the file tests begin with a lookup.
 */
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/objects.h"
#include "platform/codepage.h"
#include "test_support.h"
#include "valvia/valves/fragment_file.h"
#include "valvia/valves/kop.h"

namespace valvia::testing {
namespace {

class Kop : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Counts objects of every kind, including those that come from an inserted fragment.
  static std::size_t Drawn(CKop& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    const std::size_t n = dt::GroupObjects(group).size();
    dt::DeleteGroup(group);
    return n;
  }
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(Kop, ANewValveHasTheOtherClassDefaultsAndAZeroedTail) {
  const auto made = CreateElement(cmd::kKop);
  auto* kop = dynamic_cast<CKop*>(made.get());
  ASSERT_NE(kop, nullptr);
  EXPECT_TRUE(kop->IsValid());
  const auto block = kop->Block();
  ASSERT_EQ(block.size(), 82u);
  // Texts are read from the block by offset, which tests the stored layout itself: the name has 16
  // bytes from 9 and the file 20 from 45, so the zeroed tail starts at 45 + 20 = 65.
  EXPECT_EQ(platform::GetFixedCp1251(reinterpret_cast<const char*>(block.data() + 9), 16), "19с63нж");
  EXPECT_EQ(platform::GetFixedCp1251(reinterpret_cast<const char*>(block.data() + 45), 20), "КОПФ50_4");
  for (std::size_t i = 65; i < 82; ++i) EXPECT_EQ(block[i], 0) << i;
  EXPECT_EQ(kop->GetSpcSection(), 4);
  EXPECT_EQ(kop->GetMenuId(), 5701);
}

TEST_F(Kop, FullViewsInsertTheRowsFragmentAndTheAxisChoosesTheFile) {
  CKop kop;
  ASSERT_TRUE(kop.FitToPipeLine(50, 3, 10, 0, 1, 57, 1, 1, 0));
  ASSERT_EQ(kop.FragmentName(0), "КОПФ50_16_ГВО.hfr");
  EXPECT_EQ(kop.FragmentName(4), "КОПФ50_16_ВСО.hfr");
  // Measured while the axis is still on, as the later count is compared with it.
  const std::size_t withAxis = Drawn(kop, 0);
  EXPECT_GT(withAxis, 10u);
  kop.SetAxis(false);
  ASSERT_FALSE(kop.GetAxis());
  EXPECT_EQ(kop.FragmentName(4), "КОПФ50_16_ВС.hfr");
  EXPECT_EQ(Drawn(kop, 0), withAxis - 2) << "the axis lines live in the О file";
  EXPECT_GT(Drawn(kop, 4), 5u);
  // A missing fragment draws nothing.
  platform::PutFixedCp1251(kop.Rec().file, sizeof kop.Rec().file, "КОПФ999");
  EXPECT_EQ(Drawn(kop, 0), 0u);
}

TEST_F(Kop, StoredFileNamesNeverLeaveTheFragmentFolder) {
  for (const char* name : {"../КОПФ/КОПФ50_4", "..", "a/b", "a\\b", "", "c:x", "x\ty"})
    EXPECT_EQ(LibraryFragmentPath("КОПФ", name, "_ГВ.hfr"), "") << name;
  // An ordinary name must still give a path; otherwise the checks above would pass for a function
  // that refuses everything.
  EXPECT_NE(LibraryFragmentPath("КОПФ", "КОПФ50_4", "_ГВ.hfr"), "");
}

TEST_F(Kop, SimplifiedViewsLookupAndSpecification) {
  CKop kop;
  EXPECT_EQ(Drawn(kop, 1), 7u + 1u) << "six lines, the hatch and the axis";
  EXPECT_EQ(Drawn(kop, 5), 3u);
  // A refused lookup must leave the bore at 50, the value the new valve had.
  EXPECT_FALSE(kop.FitToPipeLine(50, 3, 20, 0, 1, 57, 1, 1, 0));
  EXPECT_FLOAT_EQ(kop.Rec().dy, 50);
  ASSERT_TRUE(kop.FitToPipeLine(80, 3, 2, 0, 1, 89, 1, 1, 0));
  EXPECT_GT(kop.Rec().dn, 80);
  ASSERT_TRUE(kop.FillSpcObject());
  // Pressure 2 was asked for, but the row taken is a stronger one. The text gives it in кгс/см2,
  // of which about ten make one MPa.
  EXPECT_EQ(ValueOf(5, 1), "Затвор обратный Ду 80 Ру 40 кгс/см2 19с63нж");
  EXPECT_EQ(services_.mass, "14");
}

TEST_F(Kop, TheDialogSwitchesDy200AtP16ToP4AndReadsByName) {
  CKop kop;
  ASSERT_TRUE(kop.FitToPipeLine(50, 3, 10, 0, 1, 57, 1, 1, 0));
  // Only the bore is chosen here, so the change of pressure to 4 has to follow from that choice.
  Steps({{{"form", "TKlapanDlg"}},
         {{"choose", "pComboBox_Dy"}, {"item", "200"}},
         {{"click", "pButtonOk"}}});
  ASSERT_TRUE(kop.Edit());
  EXPECT_FLOAT_EQ(kop.Rec().p, 4);
  EXPECT_FLOAT_EQ(kop.Rec().l, 400);
  EXPECT_FALSE(kop.GetTrend());

  // The same valve now stands at Dy 200, so the bore goes back to 50 before a name from that bore
  // is picked.
  Steps({{{"form", "TKlapanDlg"}},
         {{"choose", "pComboBox_Dy"}, {"item", "50"}},
         {{"choose", "nameCombo"}, {"item", "19с53нж"}},
         {{"click", "pButtonOk"}}});
  ASSERT_TRUE(kop.Edit());
  EXPECT_EQ(platform::GetFixedCp1251(kop.Rec().name, 16), "19с53нж");
  EXPECT_FLOAT_EQ(kop.Rec().m, 8.5f) << "the row read by the quoted name";
}

}  // namespace
}  // namespace valvia::testing
