/*
 * Covers both tee elements: CTee, created by command 11, and CTee_01, created by command 38. The
 * tests cover reading an old block back from a macro, the dialog's choice of a table row, base
 * points and menus, specification texts, fillets, and the branch end a tee adds to a pipeline.
 * Expected rows are parsed from the installed table file itself, so the dialog is checked against
 * the data it offers. Drawn arcs are read back from a group, and specification output from the
 * fake services, which keep collecting until a test clears them.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "valvia/base/command_table.h"
#include "valvia/base/number_text.h"
#include "valvia/fittings/tee.h"
#include "hostapi/objects.h"
#include "valvia/pipeline/pipeline.h"
#include "tables/loa_parser.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using nlohmann::json;

class Tee : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // The radii of the arcs an element draws in a view.
  static std::vector<double> ArcRadii(CElement& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    std::vector<double> radii;
    for (dt::reference o : dt::GroupObjects(group)) {
      dt::ArcParam arc{};
      if (dt::GetObjParam(o, &arc, sizeof arc, 0) == dt::ARC_OBJ) radii.push_back(arc.rad);
    }
    dt::DeleteGroup(group);
    return radii;
  }
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
  // The fake records items switched off and ignores those switched on, so false also means the
  // item was never mentioned.
  bool Off(int column, int number) const {
    return std::find(services_.itemsOff.begin(), services_.itemsOff.end(), std::make_pair(column, number)) !=
           services_.itemsOff.end();
  }
};

TEST_F(Tee, TheOlderTeeStaysEditableFromItsCommand) {
  const auto made = CreateElement(11);
  ASSERT_NE(dynamic_cast<CTee*>(made.get()), nullptr);
  EXPECT_EQ(made->GetName(), "") << "no menu lists command 11";
  EXPECT_NE(dynamic_cast<CTee_01*>(CreateElement(38).get()), nullptr);

  // A version-2 block of command 11 whose old view code is 4.
  CTee tee;
  // An old block is made from a current one: the tee is placed, its header bytes are patched and
  // the result is written back to the macro for a second tee to read.
  tee.SetCommand(11);
  ASSERT_TRUE(tee.SetBasePoint(2));
  ASSERT_NE(tee.Place(0, 0, 0), 0);
  std::vector<std::uint8_t> block = tee.Block();
  block[6] = 4;  // view
  block[7] = 2;  // base point
  block[8] = 2;  // version
  // The flags take two bytes at offset 4. With all of them clear, the converted block must still
  // read as axis on and trend off.
  std::uint16_t flags = 0;
  std::memcpy(block.data() + 4, &flags, sizeof flags);
  ASSERT_TRUE(dt::SetMacroParam(tee.MacroObject(), block.data(), static_cast<int>(block.size()), "", "", 11));
  CTee read;
  read.SetCommand(11);
  ASSERT_TRUE(read.ReadFromObject(tee.MacroObject()));
  // Reading converts the header: view 4 becomes 2, base point 2 becomes 0, and the version is
  // raised to 3.
  EXPECT_EQ(read.GetView(), 2);
  EXPECT_EQ(read.GetBasePoint(), 0);
  EXPECT_TRUE(read.GetAxis());
  EXPECT_FALSE(read.GetTrend());
  EXPECT_EQ(read.Header().version, 3);
}

// The shipped rows of the older tee's table, as numbers.
std::vector<std::vector<double>> TeeRows() {
  std::ifstream in(InstalledLibrary() + "/Load/17376.loa", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  tables::LoaError error;
  const auto table = tables::ParseLoa(bytes.str(), &error);
  std::vector<std::vector<double>> rows;
  // A table that can't be parsed gives no rows; the caller has to rule that out, or its loop would
  // pass without checking anything.
  if (!table) return rows;
  for (std::size_t r = 0; r < table->RowCount(); ++r) {
    std::vector<double> v;
    // Cells that don't start with a number become 0, which keeps the column numbers aligned with
    // the file.
    for (std::size_t c = 0; c < table->CellCount(r); ++c) v.push_back(std::atof(std::string(table->Cell(r, c)).c_str()));
    rows.push_back(v);
  }
  return rows;
}

TEST_F(Tee, EveryRunBoreChosenAloneTakesTheRowTheFormShows) {
  const auto rows = TeeRows();
  ASSERT_FALSE(rows.empty());
  // The set drops repeated bores, so the dialog runs once for each run bore.
  std::set<double> bores;
  for (const auto& row : rows) bores.insert(row[0]);
  for (const double dy : bores) {
    SCOPED_TRACE(dy);
    // A new tee for each bore starts from the defaults, and the script changes nothing but the run
    // bore. The form itself has to bring the branch, wall and pressure to a row that exists.
    CTee tee;
    Steps(json::array({{{"form", "TTeeDlg"}}, {{"choose", "pComboBoxDuct1"}, {"item", DoubleToStr(dy)}},
                       {{"click", "pButtonOk"}}}));
    ASSERT_TRUE(tee.Edit());
    const TeeParams& r = tee.Rec();
    EXPECT_EQ(r.dyRun, dy);
    // The record is one whole row of its bores, pressure and wall: sizes and mass alike.
    const int pressure = r.medium == 1 ? 9 : r.medium == 3 ? 10 : 8;
    bool found = false;
    for (const auto& row : rows) {
      // Wall and pressure are compared with a tolerance because the record's values may be rounded
      // differently from the doubles parsed here.
      if (row[0] != r.dyRun || row[1] != r.dyBranch || std::fabs(row[6] - r.s) > 1e-4 ||
          std::fabs(row[pressure] - r.p) > 1e-4)
        continue;
      // The search goes on after a match, so if several rows share these keys, all of them must
      // agree with the record.
      found = true;
      EXPECT_FLOAT_EQ(r.dnRun, row[2]);
      EXPECT_FLOAT_EQ(r.dnBranch, row[3]);
      EXPECT_FLOAT_EQ(r.l, row[4]);
      EXPECT_FLOAT_EQ(r.h, row[5]);
      EXPECT_FLOAT_EQ(r.m, row[11]);
    }
    EXPECT_TRUE(found) << "no row Dy " << r.dyRun << " dy " << r.dyBranch << " s " << r.s << " P " << r.p;
  }
}

TEST_F(Tee, BasePointsViewsAndMenus) {
  CTee tee;
  EXPECT_EQ(tee.GetMenuId(), 4801);
  ASSERT_TRUE(tee.SetBasePoint(1));
  EXPECT_EQ(tee.GetMenuId(), 4802);
  EXPECT_FALSE(tee.SetTrend(true)) << "no change of direction at the branch";
  // The branch is still the base point here, so the change of view has to move it to 0.
  ASSERT_TRUE(tee.SetView(2));
  EXPECT_EQ(tee.GetBasePoint(), 0) << "the top view has no branch end";
  EXPECT_EQ(tee.GetMenuId(), 4803);
  EXPECT_FALSE(tee.SetTrend(true));
  BasePosition p;
  EXPECT_FALSE(tee.GetBasePos(1, p));
  ASSERT_TRUE(tee.SetView(0));
  ASSERT_TRUE(tee.GetBasePos(1, p));
  EXPECT_EQ(p.x, 40);
  EXPECT_EQ(p.y, 40);
  EXPECT_EQ(p.angle, 90);
  CTee_01 tee01;
  EXPECT_EQ(tee01.GetMenuId(), 6501);
  EXPECT_EQ(tee01.GetBlockSize(), 67);
}

TEST_F(Tee, SpecificationTexts) {
  {
    CTee tee;
    tee.Rec().medium = 3;
    tee.Rec().m = 0;
    ASSERT_TRUE(tee.FillSpcObject());
    EXPECT_EQ(ValueOf(5, 1), "Тройник П");
    EXPECT_EQ(ValueOf(5, 2), "45");
    EXPECT_TRUE(Off(5, 5));
    // The older tee leaves the mass text out at 0, while CTee_01 below writes "0".
    EXPECT_EQ(services_.mass, "") << "no mass text for a mass of 0";
  }
  // ValueOf answers the first match and Off searches the whole list, so entries left by the older
  // tee would hide what the next one writes.
  services_.values.clear();
  services_.itemsOff.clear();
  {
    CTee_01 tee;
    tee.Rec().m = 0;
    ASSERT_TRUE(tee.FillSpcObject());
    EXPECT_EQ(ValueOf(5, 3), "1");
    EXPECT_EQ(ValueOf(5, 5), "21.3");
    // With the default walls, parts 8 to 11 stay out of the designation; the different wall s2
    // further down brings part 8 back.
    for (int part = 8; part <= 11; ++part) EXPECT_TRUE(Off(5, part)) << part;
    EXPECT_EQ(services_.mass, "0");
  }
  // The last block asks just about items switched off, so the values can stay.
  services_.itemsOff.clear();
  {
    CTee_01 tee;
    tee.Rec().s2 = 2.5f;
    tee.Rec().n = 2;
    tee.FillSpcObject();
    EXPECT_FALSE(Off(5, 8)) << "the walls differ";
    EXPECT_TRUE(Off(5, 3)) << "execution 2";
  }
}

TEST_F(Tee, TheNewTeeDrawsFilletsOfFiveWithoutARadius) {
  CTee_01 tee;
  // The unary plus hands the macro a plain value instead of a reference into the record.
  ASSERT_EQ(+tee.Rec().r, 0);
  const auto radii = ArcRadii(tee, 0);
  ASSERT_EQ(radii.size(), 2u);
  EXPECT_EQ(radii[0], 5);
  tee.Rec().r = 8;
  EXPECT_EQ(ArcRadii(tee, 0)[0], 8);
}

TEST_F(Tee, ATeeInAPipeLineAddsItsBranchEnd) {
  CPipeLine line;
  // Medium and pressure are set on the line before the tee is added; the branch's dock point must
  // carry both further down.
  line.Record().params.medium = 3;
  line.Record().params.p = 1.6f;
  ASSERT_EQ(line.AddElement(38), 1);
  // The cast relies on command 38 creating a CTee_01, which the first test checks with
  // dynamic_cast.
  auto& tee = static_cast<CTee_01&>(*line.Element());
  EXPECT_EQ(+tee.Rec().dy, 50);
  EXPECT_EQ(+tee.Rec().dn, 57) << "of the rows of Dy 50, the one whose D is nearest to 50";
  // The branch gets sizes of its own before the points are registered, so that a point filled from
  // the run, with 50 and 57, would be noticed.
  tee.Rec().dm = 32, tee.Rec().dn1 = 38, tee.Rec().s2 = 2.5f;
  ASSERT_TRUE(line.RegisterDockPoints(0, 0, 0, false));
  ASSERT_EQ(line.Points().Count(), 3u);
  // Of the three points the branch is the middle one, at l along the run and h above it, pointing
  // up. Its bore, diameter and wall come from dm, dn1 and s2.
  const DockPoint& branch = line.Points()[1];
  EXPECT_NEAR(branch.x, tee.Rec().l, 1e-9);
  EXPECT_NEAR(branch.y, tee.Rec().h, 1e-9);
  EXPECT_EQ(branch.angle, 90);
  EXPECT_EQ(+branch.params.dy, 32);
  EXPECT_EQ(+branch.params.dn, 38);
  EXPECT_EQ(+branch.params.s, 2.5f);
  EXPECT_EQ(+branch.params.p, 1.6f);
  EXPECT_EQ(+branch.params.medium, 3u);
  EXPECT_EQ(+branch.params.sTolerance, 5);
  EXPECT_EQ(+branch.params.dnTolerance, 2);
}

}  // namespace
}  // namespace valvia::testing
