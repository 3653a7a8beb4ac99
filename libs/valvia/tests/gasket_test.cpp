/*
 * Drives CProk through drawing, base points, specification, row lookup and dialog, on a new sheet
 * for each test. Drawing checks run one view into a temporary group and count the objects by type,
 * while lookup checks call FitToPipeLine and read the record back. Specification values land in
 * services_ when FillSpcObject runs, so that call comes before ValueOf.
 */
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/fittings/gasket.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class Gasket : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Counts of what a view draws: arcs, circles, hatches.
  static std::array<int, 3> Counts(CElement& e, int view) {
    // The open group gathers what this one Draw adds, and deleting it at the end keeps one count
    // from reaching into the next.
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    std::array<int, 3> n{};
    for (dt::reference o : dt::GroupObjects(group)) {
      char buffer[256];
      const int type = dt::GetObjParam(o, buffer, sizeof buffer, 0);
      // Each comparison adds 0 or 1, so an object of another type, such as a line, leaves the
      // three counts as they are.
      n[0] += type == dt::ARC_OBJ, n[1] += type == dt::CIRCLE_OBJ, n[2] += type == dt::HATCH_OBJ;
    }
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

TEST_F(Gasket, VersionFiveIsRounded) {
  CProk prok;
  ASSERT_TRUE(prok.IsValid());
  prok.SetAxis(false);
  prok.Rec().type = 5;
  EXPECT_EQ(Counts(prok, 0), (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(Counts(prok, 1), (std::array<int, 3>{0, 4, 2})) << "four circles, hatched in two areas";
  EXPECT_EQ(Counts(prok, 3), (std::array<int, 3>{0, 4, 2}));
  EXPECT_EQ(Counts(prok, 2), (std::array<int, 3>{0, 4, 0}));
  // Type 1 keeps the two hatched areas in view 1 but has two circles in view 2 where type 5 has
  // four.
  prok.Rec().type = 1;
  EXPECT_EQ(Counts(prok, 1)[2], 2);
  EXPECT_EQ(Counts(prok, 2)[1], 2);
}

TEST_F(Gasket, TheTopViewKeepsBasePointTwo) {
  CProk prok;
  ASSERT_TRUE(prok.SetBasePoint(1));
  // Base point 1 is set before the view, because in view 2 CanBasePoint refuses it; changing the
  // view must not reset a point already chosen.
  ASSERT_TRUE(prok.SetView(2));
  EXPECT_EQ(prok.GetBasePoint(), 1);
  EXPECT_FALSE(prok.CanBasePoint(1));
  BasePosition p{};
  ASSERT_TRUE(prok.GetBasePos(1, p));
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(prok.GetMenuId(), 5621);
  PipeParams dock{};
  ASSERT_TRUE(prok.GetDockParams(1, dock, false));
  EXPECT_EQ(+dock.dn, 0) << "never fitted";
}

TEST_F(Gasket, SpecificationTakesTenTimesThePressureAndOneGasketsMass) {
  CProk prok;
  prok.Rec().pMax = 1.6f;
  prok.Rec().type = 5;
  ASSERT_TRUE(prok.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 2), "Г");
  // 1.6 times ten must print as 16, with no fraction left over from the float.
  EXPECT_EQ(ValueOf(5, 6), "16");
  EXPECT_EQ(ValueOf(5, 8), "ФУМ-В");
  EXPECT_EQ(services_.mass, "0.004");
}

TEST_F(Gasket, LookupTriesAgainWithoutTheVersionAndRestoresOnFailure) {
  CProk prok;
  prok.Rec().type = 1;
  // No version А of Dy 20 holds 4 MPa: the first row of any version that does.
  ASSERT_TRUE(prok.FitToPipeLine(20, 0, 4, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(prok.Rec().type, 3);
  EXPECT_EQ(+prok.Rec().pMax, 4);
  // By outer diameter the second try takes only a row whose pMax equals P.
  CProk outer;
  outer.Rec().type = 6;
  ASSERT_TRUE(outer.FitToPipeLine(0, 0, 1.6f, 0, 0, 50, 1, 1, 1));
  EXPECT_EQ(+outer.Rec().pMax, 1.6f);
  EXPECT_EQ(outer.Rec().type, 2);
  EXPECT_EQ(+outer.Rec().dn, 50);
  // The copy is taken after the successful lookup, so the failed one is compared with a full row
  // and not with the defaults.
  const ProkParams before = outer.Rec();
  EXPECT_FALSE(outer.FitToPipeLine(0, 0, 2, 0, 0, 50, 1, 1, 1)) << "no row of exactly 2 MPa";
  EXPECT_EQ(+outer.Rec().d, before.d) << "no diameter of one row with another's bore";
  EXPECT_EQ(+outer.Rec().pMax, before.pMax);
  EXPECT_EQ(+outer.Rec().dIn, before.dIn);
}

TEST_F(Gasket, TheDialogWorksOnACloneSharingTheTables) {
  auto made = CreateElement(28);
  auto& prok = static_cast<CProk&>(*made);
  {
    // The inner scope destroys the clone before ReadRow is tried on the original.
    const auto clone = prok.Clone();
    EXPECT_EQ(clone->Db(), prok.Db());
  }
  EXPECT_TRUE(prok.ReadRow("Dy=15")) << "the tables outlive the clone";
  Steps(json::array({{{"form", "TPr15180Dlg"}},
                     {{"choose", "pComboBox_Dy"}, {"item", "25"}},
                     {{"choose", "pComboBox_P"}, {"item", "1.6"}},
                     {{"click", "pSectionCheck"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(prok.Edit());
  EXPECT_EQ(+prok.Rec().dy, 25);
  // No step names a type or a view number: both are read back as results of the bore, the pressure
  // and the section check.
  EXPECT_EQ(prok.Rec().type, 2);
  EXPECT_EQ(prok.GetView(), 3);
}

}  // namespace
}  // namespace valvia::testing
