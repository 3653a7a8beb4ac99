/*
 * Checks the bend COtvod_01: straight legs at 180 degrees, mass by version and angle, ranking in
 * the pipeline fit, and the dialog. Most tests fill the record's key fields first and then call
 * ReadRow, which must succeed before the derived legs and mass are read.
 */
#include <cmath>

#include "valvia/base/command_table.h"
#include "valvia/fittings/bend01.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class Bend01 : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Tells whether the specification item with this column and number was recorded as switched off.
  bool Off(int column, int number) const {
    return std::find(services_.itemsOff.begin(), services_.itemsOff.end(), std::make_pair(column, number)) !=
           services_.itemsOff.end();
  }
};

TEST_F(Bend01, ATall180DegreeBendGetsStraightLegs) {
  COtvod_01 bend;
  bend.Rec().pass = 50, bend.Rec().di = 60.3f, bend.Rec().n = 1, bend.Rec().s = 2.9f;
  bend.Rec().angle = 180;
  ASSERT_TRUE(bend.ReadRow());
  // The leg is what the height 110 leaves beyond the bend radius 76 and half the diameter, 60.3 /
  // 2 = 30.15, so 3.85.
  EXPECT_NEAR(Otvod01Legs(bend.Rec()), 110 - (76 + 30.15), 1e-4);
  BasePosition p{};
  ASSERT_TRUE(bend.GetBasePos(1, p));
  EXPECT_NEAR(p.x, 76, 1e-9);
  EXPECT_NEAR(p.y, 0, 1e-9);
  EXPECT_EQ(p.angle, -90);
  EXPECT_EQ(bend.MassText(), "0.98") << "version 1 at 180° takes m4";
  bend.Rec().pass = 700, bend.Rec().di = 711, bend.Rec().s = 10;
  ASSERT_TRUE(bend.ReadRow());
  EXPECT_EQ(Otvod01Legs(bend.Rec()), 0);
  EXPECT_EQ(bend.MassText(), "-") << "version 1 of a bore of 700 or more";
}

TEST_F(Bend01, VersionTwoAtSixtyDegrees) {
  COtvod_01 bend;
  bend.Rec().pass = 40, bend.Rec().di = 45, bend.Rec().n = 2, bend.Rec().s = 2.5f;
  bend.Rec().angle = 60;
  ASSERT_TRUE(bend.ReadRow());
  EXPECT_EQ(bend.MassText(), "0.16");
  ASSERT_TRUE(bend.FillSpcObject());
  EXPECT_EQ(services_.mass, "0.16");
  EXPECT_TRUE(Off(5, 5));
  EXPECT_TRUE(Off(5, 6));
}

TEST_F(Bend01, LookupRanksByDiameterThenWall) {
  COtvod_01 bend;
  ASSERT_TRUE(bend.FitToPipeLine(40, 2.7f, 0, 0, 0.5f, 0, 0, 1, 0));
  // The distances to the bore are 5 and 8.3, so the diameter decides before the wall is compared.
  // The unary plus hands the macro a value instead of a reference to the field.
  EXPECT_EQ(+bend.Rec().di, 45) << "45 lies nearer to the bore 40 than 48.3";
}

TEST_F(Bend01, VersionOneOffersNoSixtyDegrees) {
  auto made = CreateElement(36);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "Отвод крутоизогнутый ГОСТ 17375-2001");
  auto& bend = static_cast<COtvod_01&>(*made);
  // The element enters the dialog with an angle that version 1 does not offer; the steps then
  // choose 180, and that has to reach the record.
  bend.Rec().angle = 60;
  Steps(json::array({{{"form", "TOtvodDlg_01"}},
                     {{"choose", "pPass"}, {"item", "50"}},
                     {{"choose", "pAng"}, {"item", "180"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(bend.Edit());
  EXPECT_EQ(bend.Rec().angle, 180);
  EXPECT_EQ(+bend.Rec().pass, 50);
}

}  // namespace
}  // namespace valvia::testing
