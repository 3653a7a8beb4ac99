/*
 * Covers the two end-of-line fittings, plugs and reducers: their table lookups, geometry, dialogs
 * and specification entries. Geometry is checked by drawing an element into a temporary group and
 * sorting the objects by kind, specification entries by searching what the service double has
 * collected. That collection grows from one fill to the next, so a test that fills twice and reads
 * values by number clears it in between. Elements made by command number are cast to their
 * concrete class before their records are used.
 */
#include <cmath>
#include <cstring>
#include <fstream>

#include "valvia/base/command_table.h"
#include "valvia/fittings/plug.h"
#include "valvia/fittings/reducer.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "valvia/fittings/fitting_table.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class PlugReducer : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  struct Drawn {
    std::vector<dt::LineSegParam> lines;
    int arcs = 0, hatches = 0, curves = 0, circles = 0;
  };
  // The group catches what Draw creates and is deleted after the tally, so one drawing does not
  // add to the counts of the next.
  static Drawn DrawOf(CElement& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    Drawn out;
    for (dt::reference o : dt::GroupObjects(group)) {
      dt::LineSegParam line{};
      // GetObjParam returns the object's kind, so one call both sorts the object and fills line;
      // the coordinates are used in the segment case alone.
      switch (dt::GetObjParam(o, &line, sizeof line, 0)) {
        case dt::LINESEG_OBJ:
          out.lines.push_back(line);
          break;
        case dt::ARC_OBJ:
          ++out.arcs;
          break;
        case dt::HATCH_OBJ:
          ++out.hatches;
          break;
        case dt::BEZIER_OBJ:
          ++out.curves;
          break;
        case dt::CIRCLE_OBJ:
          ++out.circles;
          break;
        default:
          break;
      }
    }
    dt::DeleteGroup(group);
    return out;
  }
  // Returns the first match, so an entry left from an earlier fill would hide a newer one. A dash
  // stands for no entry.
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
  bool Off(int column, int number) const {
    return std::find(services_.itemsOff.begin(), services_.itemsOff.end(), std::make_pair(column, number)) !=
           services_.itemsOff.end();
  }
};

TEST_F(PlugReducer, RowsWithMissingCellsAreSkipped) {
  const std::string file = (folder_ / "short.loa").string();
  {
    // The inner block closes the stream before the table is opened for reading. Binary mode keeps
    // the line ends exactly as written.
    std::ofstream out(file, std::ios::binary);
    out << "1 2 3\r\n4 5\r\n6 7 8\r\n";
  }
  const dt::reference db = dt::CreateDB("TXT_DB");
  ASSERT_TRUE(dt::ConnectDB(db, file));
  const dt::reference rel = dt::Relation(db);
  for (const char* c : {"a", "b", "c"}) dt::RFloat(c);
  dt::EndRelation();
  ASSERT_TRUE(dt::DoStatement(db, rel, ""));
  // The second line has two cells where three are asked for, so it is left out and rows[1] is the
  // file's third line.
  const auto rows = ReadRealRows(db, rel, "", 3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], 6);
  dt::DeleteDB(db);
}

TEST_F(PlugReducer, ThePlugCylinderIsFiveUpToBore100AndTenAbove) {
  CPlug plug;
  plug.SetAxis(false);
  // The two bores sit on either side of the step: 100 still gives 5, 101 already gives 10.
  for (const auto& [pass, height] : {std::pair{100.0f, 5.0}, std::pair{101.0f, 10.0}}) {
    plug.Rec().pass = pass;
    const Drawn d = DrawOf(plug, 0);
    // Without this flag the height check would pass unnoticed if no line of style 2 were drawn.
    bool thin = false;
    for (const auto& l : d.lines) {
      if (l.style == 2) {
        EXPECT_EQ(l.y1, height) << pass;
        thin = true;
      }
    }
    EXPECT_TRUE(thin);
    EXPECT_EQ(d.arcs, 3) << "crown and two knuckles";
  }
}

TEST_F(PlugReducer, AHeadWithoutShapeDrawsNoArcsAndNoNaN) {
  CPlug plug;
  plug.Rec().pass = 25, plug.Rec().di = 32, plug.Rec().s = 2;
  // The cylinder takes 5, leaving a head depth of 4. With the knuckle radius also 4, the crown
  // radius drops out of the tangency equation below and no crown fits.
  plug.Rec().h = 5 + 4;  // head depth equals the knuckle radius
  for (int view : {0, 1}) {
    const Drawn d = DrawOf(plug, view);
    if (view == 0) {
      EXPECT_EQ(d.arcs, 0);
    }
    // One NaN or infinity among the four coordinates makes the sum non-finite, so a single check
    // covers them all.
    for (const auto& l : d.lines) EXPECT_TRUE(std::isfinite(l.x1 + l.y1 + l.x2 + l.y2));
  }
  PlugHead head{};
  // The outer radius is 16, the depth 15 - 5 = 10 and the knuckle radius 4, so the knuckle's
  // centre is 12 from the axis. A crown tangent to it satisfies 12^2 + (10 - R)^2 = (R - 4)^2,
  // that is 228 = 12R, and R is 19.
  EXPECT_TRUE(ComputePlugHead(32, 15, 2, 5, head));
  EXPECT_NEAR(head.crownRadius, 19, 1e-9);
}

TEST_F(PlugReducer, AnOldPlugBlockTakesItsMediumFromTheFloatFlag) {
  for (const auto& [flag, medium] : {std::pair{0.5f, 0u}, std::pair{1.0f, 1u}}) {
    CPlug plug;
    PlugParams& r = plug.Rec();
    r.pass = 50, r.s = 3;
    r.m = 30;          // block 37: the old hatch angle
    r.hatchAngle = 4;  // block 41: the old hatch step
    r.hatchStep = flag;
    // The values move along by one field: 30 from m to hatchAngle, 4 from hatchAngle to hatchStep,
    // and the flag from hatchStep to medium. A field has to be read before its new value goes in.
    // The flag 0.5 must give 0, so it is not rounded up.
    plug.ConvertOldBlock();
    EXPECT_EQ(r.medium, medium);
    EXPECT_EQ(+r.hatchAngle, 30);
    EXPECT_EQ(+r.hatchStep, 4);
    EXPECT_EQ(+r.di, 57) << "the row is read again";
    EXPECT_EQ(+r.p, medium == 1 ? r.p2 : r.p1);
  }
}

TEST_F(PlugReducer, PlugLookupAndSpecification) {
  CPlug plug;
  ASSERT_TRUE(plug.IsValid());
  EXPECT_FALSE(plug.FitToPipeLine(44, 3, 10, 1, 0.5f, 0, 0, 1, 0)) << "no bore 44";
  EXPECT_EQ(plug.Rec().medium, 1u) << "the medium is kept even without a row";
  ASSERT_TRUE(plug.FitToPipeLine(0, 3, 1, 3, 0.5f, 58, 2, 1, 1));
  EXPECT_EQ(+plug.Rec().di, 57);
  // The fourth argument is the medium, and it decides which of the row's pressures becomes p.
  EXPECT_EQ(+plug.Rec().p, plug.Rec().p3);
  ASSERT_TRUE(plug.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 1), "Заглушка П");
  EXPECT_EQ(ValueOf(5, 2), "57");

  CPlug_01 plug01;
  services_.values.clear();
  ASSERT_TRUE(plug01.FillSpcObject());
  EXPECT_EQ(services_.mass, "-") << "the stored mass text as it is";
  EXPECT_EQ(ValueOf(5, 3), "1");
  plug01.Rec().n = 2;
  // Nothing is cleared before this second fill, since what follows looks at the items switched off
  // and not at the values.
  plug01.FillSpcObject();
  EXPECT_TRUE(Off(5, 3));
  EXPECT_TRUE(Off(5, 4));
  // By outer diameter: the row nearest to the bore, then to the wall.
  // By outer diameter the rows are ranked by |D - the bore argument|: 42.4 beats 45 and 48.3.
  ASSERT_TRUE(plug01.FitToPipeLine(40, 2.5f, 0, 0, 1, 46, 4, 1, 1));
  // All three diameters lie within 46 +/- 4, and 45 is the closest to 46. The bore argument 40
  // decides instead: 42.4 is 2.4 away from it, 45 is 5 and 48.3 is 8.3.
  EXPECT_EQ(+plug01.Rec().di, 42.4f);
  EXPECT_EQ(+plug01.Rec().pass, 32);
}

TEST_F(PlugReducer, ThePlugDialogDisablesAcidWhereTheSizeHasNoPressureForIt) {
  auto made = CreateElement(10);
  auto& plug = static_cast<CPlug&>(*made);
  plug.Rec().medium = 1;
  plug.Rec().pass = 40, plug.Rec().s = 2.5f;
  Steps(json::array({{{"form", "TPlugDlg"}},
                     {{"choose", "pPass"}, {"item", "25"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(plug.Edit());
  EXPECT_EQ(+plug.Rec().pass, 25);
  // The plug enters the dialog with medium 1. Choosing size 25 makes that medium unavailable, so
  // the dialog falls back to 0 and the pressure to p1.
  EXPECT_EQ(plug.Rec().medium, 0u) << "p2 is 0 for this size";
  EXPECT_EQ(+plug.Rec().p, plug.Rec().p1);
}

TEST_F(PlugReducer, ReducerBasePointsViewsAndMenus) {
  auto ecc = CreateElement(21);
  ASSERT_NE(ecc, nullptr);
  EXPECT_EQ(ecc->GetName(), "");
  ASSERT_TRUE(ecc->SetBasePoint(1));
  ASSERT_TRUE(ecc->SetView(6));
  // Changing the view resets the base point by itself when the chosen point does not exist there.
  EXPECT_EQ(ecc->GetBasePoint(), 0) << "the right view has no point 2";
  EXPECT_EQ(ecc->GetMenuId(), 4709);
  ecc->SetMode(kModePipeDock);
  ASSERT_TRUE(ecc->SetView(0));
  EXPECT_FALSE(ecc->SetView(6)) << "no right view inside a pipeline";
  ecc->SetMode(kModeNew);
  ASSERT_TRUE(ecc->SetView(2));
  BasePosition p{};
  ASSERT_TRUE(ecc->GetBasePos(0, p));
  EXPECT_EQ(p.y, 0) << "the top view is symmetric";
  EXPECT_FALSE(ecc->SetTrend(true));
  ASSERT_TRUE(ecc->SetView(0));
  ASSERT_TRUE(ecc->GetBasePos(0, p));
  // The offset between the two end axes is half the difference of the diameters, (45 - 32) / 2 =
  // 6.5; in the top view above it is not seen.
  EXPECT_EQ(p.y, (45.0 - 32.0) / 2);
  EXPECT_EQ(ecc->GetMenuId(), 4710);

  CReducer_01 ecc01(kEccentric);
  ASSERT_TRUE(ecc01.SetView(6));
  ASSERT_TRUE(ecc01.SetBasePoint(1));
  ASSERT_TRUE(ecc01.GetBasePos(1, p));
  EXPECT_EQ(p.x, 0);
  // For this class the offset in view 6 is negative: (21.3 - 26.9) / 2 = -2.8.
  EXPECT_NEAR(p.y, (21.3 - 26.9) / 2, 1e-6);
  EXPECT_EQ(ecc01.GetMenuId(), 6710);
  CReducer_01 conc01(kConcentric);
  ASSERT_TRUE(conc01.SetTrend(true)) << "allowed, though nothing shows";
  ASSERT_TRUE(conc01.SetBasePoint(1));
  ASSERT_TRUE(conc01.SetView(6));
  EXPECT_EQ(conc01.GetBasePoint(), 0);
  EXPECT_EQ(conc01.GetMenuId(), 6708);
}

TEST_F(PlugReducer, ReducerCutsHatchBothWallsBetweenProfileCurves) {
  // These four commands make reducers of both classes, and the counts must not depend on which one
  // it is.
  for (int command : {7, 21, 39, 40}) {
    auto e = CreateElement(command);
    e->SetAxis(false);
    const Drawn cut = DrawOf(*e, 1);
    EXPECT_EQ(cut.hatches, 2) << command;
    const Drawn side = DrawOf(*e, 6);
    EXPECT_EQ(side.circles, 3) << command;
  }
}

TEST_F(PlugReducer, ReducerLookupsAndSpecification) {
  CReducer conc(kConcentric);
  // By outer diameter, two rows at the same distance: the later one; the edge of the range counts.
  ASSERT_TRUE(conc.FitToPipeLine(0, 3, 10, 0, 0.1f, 57 + 2, 2, 1, 1));
  // The range is 59 +/- 2, so 57 lies exactly on its lower edge.
  EXPECT_EQ(+conc.Rec().dnLarge, 57);
  EXPECT_EQ(+conc.Rec().dySmall, 40) << "the last of three rows at the edge of the range";
  EXPECT_FALSE(conc.FitToPipeLine(33, 2, 10, 1, 0.5f, 0, 0, 1, 0));
  EXPECT_EQ(conc.Rec().medium, 1u);
  // The failed lookup above left medium 1 in the record. It is reset because item 2 depends on the
  // medium.
  conc.Rec().medium = 0;
  ASSERT_TRUE(conc.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 2), "-") << "no item 2 for a concentric reducer outside steam";

  CReducer_01 ecc(kEccentric);
  // Set before the lookup so that a row overwriting the radius would show.
  ecc.Rec().r1 = 7;
  ASSERT_TRUE(ecc.FitToPipeLine(40, 2.6f, 0, 0, 1, 48, 2, 1, 1));
  EXPECT_EQ(+ecc.Rec().d1, 48.3f);
  EXPECT_EQ(+ecc.Rec().r1, 7) << "the radii keep the dialog's values";
  services_.values.clear();
  ecc.Rec().n = 2;
  ecc.FillSpcObject();
  EXPECT_EQ(ValueOf(5, 3), "Э");
  EXPECT_TRUE(Off(5, 4));
  EXPECT_TRUE(Off(5, 5));
}

TEST_F(PlugReducer, TheReducerDialogChoosesBothEnds) {
  auto made = CreateElement(39);
  auto& red = static_cast<CReducer_01&>(*made);
  Steps(json::array({{{"form", "TReducerDlg_01"}},
                     {{"choose", "pComboBoxDuct1"}, {"item", "40"}},
                     {{"choose", "pD2"}, {"item", "42.4"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(red.Edit());
  EXPECT_EQ(+red.Rec().dy, 40);
  EXPECT_EQ(+red.Rec().dm, 32);
  EXPECT_EQ(+red.Rec().l, 64);
  // Choosing the large end in the dialog does set the radius, to 0.4 of its outer diameter: 0.4 *
  // 48.3 = 19.32. The lookup in the previous test leaves r1 alone.
  EXPECT_NEAR(red.Rec().r1, 0.4 * 48.3, 1e-4);
}

}  // namespace
}  // namespace valvia::testing
