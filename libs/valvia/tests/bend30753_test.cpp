/*
 * Exercises one bend type from its record to its outputs: mass text, specification number, leg
 * length, wall lookup and dialog. Fields of the record are set first and ReadRow then loads what
 * depends on them. The fixture gives the tests a new sheet and finds values that FillSpcObject
 * handed to the services.
 */
#include "valvia/base/command_table.h"
#include "valvia/fittings/bend30753.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class Bend2D : public ConfiguredTest {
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

TEST_F(Bend2D, MassTextsAndTheStandardNumber) {
  COtvod30753_01 bend;
  ASSERT_TRUE(bend.IsValid());
  bend.Rec().pass = 50, bend.Rec().n = 2, bend.Rec().di = 57, bend.Rec().s = 4;
  bend.Rec().angle = 45;
  ASSERT_TRUE(bend.ReadRow());
  EXPECT_EQ(bend.MassText(), "0.21");
  // The mass follows the angle, so the row is read again: 45 is a quarter of 180, and 0.21 a
  // quarter of 0.84.
  bend.Rec().angle = 180;
  ASSERT_TRUE(bend.ReadRow());
  EXPECT_EQ(bend.MassText(), "0.84");
  ASSERT_TRUE(bend.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 11), "30753");
}

TEST_F(Bend2D, LegsForAnyBoreWhoseHeightExceedsTheTorus) {
  COtvod30753_01 bend;
  bend.Rec().pass = 80, bend.Rec().n = 1, bend.Rec().di = 88.9f, bend.Rec().s = 5.6f, bend.Rec().angle = 180;
  ASSERT_TRUE(bend.ReadRow());
  // Worked out, 121 - (76 + 88.9 / 2) = 0.55.
  EXPECT_NEAR(Otvod30753Legs(bend.Rec()), 121 - (76 + 44.45), 1e-4);
  // Fitting without an exact wall: the nearest wall, the later of equals.
  ASSERT_TRUE(bend.FitToPipeLine(40, 3.55f, 0, 0, 0.1f, 0, 0, 1, 0));
  EXPECT_EQ(+bend.Rec().s, 3.5f);
}

TEST_F(Bend2D, VersionOneOffersNinetyAndOneEighty) {
  auto made = CreateElement(41);
  ASSERT_NE(made, nullptr);
  auto& bend = static_cast<COtvod30753_01&>(*made);
  bend.Rec().angle = 45;
  Steps(json::array({{{"form", "TOtvodDlg30753_01"}}, {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(bend.Edit());
  EXPECT_EQ(bend.Rec().angle, 45) << "the record keeps its angle while the list shows 90";
}

}  // namespace
}  // namespace valvia::testing
