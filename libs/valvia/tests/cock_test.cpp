#include <cstring>

#include "base/command_table.h"
#include "base/resource_ids.h"
#include "hostapi/objects.h"
#include "test_support.h"
#include "valves/cock.h"

namespace valvia::testing {
namespace {

class Cock : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(Cock, ANewValveIsLineZeroDy50Manual) {
  const auto made = CreateElement(cmd::kCock);
  auto* cock = dynamic_cast<CCock*>(made.get());
  ASSERT_NE(cock, nullptr);
  EXPECT_TRUE(cock->IsValid());
  const CockParams& r = cock->Rec();
  EXPECT_EQ(r.line, 0);
  EXPECT_FLOAT_EQ(r.dy, 50);
  EXPECT_FLOAT_EQ(r.p, 4);
  EXPECT_FLOAT_EQ(r.h, 204);
  EXPECT_EQ(r.drive, kCockManual);
  const auto block = cock->Block();
  ASSERT_EQ(block.size(), 63u);
  std::int32_t reserved = 0;
  std::memcpy(&reserved, block.data() + 53, 4);
  EXPECT_EQ(reserved, 1);
  EXPECT_EQ(block[57], 1);
  EXPECT_EQ(cock->GetMenuId(), 4950);
  EXPECT_FALSE(cock->CanView(1));
}

TEST_F(Cock, AKeyWithoutAnOutlinePlacesAnEmptyElementWithItsPointsDockAndSpecification) {
  CCock cock;
  cock.Rec().dy = 65;  // line 0, manual: no outline
  const dt::reference group = dt::NewGroup(1);
  cock.Draw(0);
  dt::EndGroup();
  EXPECT_TRUE(dt::GroupObjects(group).empty());
  dt::DeleteGroup(group);
  BasePosition p{};
  ASSERT_TRUE(cock.GetBasePos(1, p));
  EXPECT_DOUBLE_EQ(p.x, 100);
  PipeParams dock{};
  ASSERT_TRUE(cock.GetDockParams(1, dock, false));
  EXPECT_FLOAT_EQ(dock.dy, 65);
  EXPECT_FLOAT_EQ(dock.dn, 60);
  ASSERT_TRUE(cock.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 3), "65");
  EXPECT_EQ(ValueOf(5, 5), "4");
  EXPECT_EQ(ValueOf(5, 7), "26-07-1023-92");
  cock.Rec().line = 9;  // outside 0-5: line 0
  cock.FillSpcObject();
  EXPECT_EQ(services_.values.back().text, "26-07-1023-92");
}

TEST_F(Cock, ALookupTriesTheCurrentLineThenEveryLineInTurn) {
  CCock cock;
  cock.Rec().line = 1;
  ASSERT_TRUE(cock.FitToPipeLine(50, 3, 6, 0, 1, 57, 1, 1, 0));
  EXPECT_EQ(cock.Rec().line, 2) << "line 0 has no Dy 50 at 6 MPa or more";
  EXPECT_FLOAT_EQ(cock.Rec().p, 8);
  EXPECT_EQ(cock.Rec().drive, kCockManual);
  EXPECT_FALSE(cock.Db()) << "the table is closed on every way out";
  // No bore for the outer diameter: nothing changes.
  EXPECT_FALSE(cock.FitToPipeLine(50, 3, 1, 0, 1, 1.5f, 0.1f, 1, 1));
  EXPECT_EQ(cock.Rec().line, 2);
  EXPECT_FLOAT_EQ(cock.Rec().dy, 50);
  // No line has the row: Dy and the line are restored.
  EXPECT_FALSE(cock.FitToPipeLine(50, 3, 99, 0, 1, 57, 1, 1, 0));
  EXPECT_EQ(cock.Rec().line, 2);
}

TEST_F(Cock, TheDialogFollowsTheLinesDefaultDrive) {
  CCock cock;
  Steps({{{"form", "TCockDlg"}},
         {{"choose", "pComboBox_TU"}, {"item", "26-07-1466-92"}},
         {{"snapshot", "line 4"}},
         {{"choose", "pComboBox_TU"}, {"item", "26-07-1023-92"}},
         {{"click", "pButtonOk"}}});
  ASSERT_TRUE(cock.Edit());
  EXPECT_EQ(cock.Rec().line, 0);
  EXPECT_EQ(cock.Rec().drive, kCockPneumatic) << "drive 2 stays checked";
  EXPECT_FLOAT_EQ(cock.Rec().dy, 150) << "the nearest pneumatic bore of line 0 to line 4's 1000";
  EXPECT_FLOAT_EQ(cock.Rec().h, 540);
  EXPECT_TRUE(cock.GetAxis());
}

}  // namespace
}  // namespace valvia::testing
