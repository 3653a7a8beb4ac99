/*
 * Tests the straight round duct: its creation by type, the fit to a catalogue table, which
 * connections it accepts, its area and mass, and its drawn geometry. Calculations are read from
 * the record passed in or from the element's own data block, while drawings are judged by counting
 * objects in the active document. The fixture therefore creates a document for every test and a
 * temporary folder for the table files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

using vent::ParamTest;

// Stands in for the catalogue lookup: the fit reads whatever path the test puts in file, and an
// empty path means that there is no table.
class TableCir : public vent::CConstCir {
 public:
  std::string file;

 protected:
  bool ListFile(std::string& path) const override {
    path = file;
    return !file.empty();
  }
};

class RoundDuctTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    folder_ = std::filesystem::temp_directory_path() /
              ("vent-round-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override {
    host::inspect::Reset();
    std::filesystem::remove_all(folder_);
  }
  std::string Table(const std::string& rows) {
    const auto path = folder_ / "Test.l06";
    // The stream is a temporary that closes at the end of this statement, so the rows are on disk
    // before the path is returned. A second call in the same test overwrites the file.
    std::ofstream(path) << rows;
    return path.string();
  }
  static int Count(int type) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == type;
    return n;
  }
  std::filesystem::path folder_;
};

TEST_F(RoundDuctTest, TheFactoryMakesTheRoundDuct) {
  std::unique_ptr<vent::CElement> e(vent::CreateElementByType(vent::types::kRoundDuct));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->type, 6);
  EXPECT_TRUE(e->RoundSection());
  EXPECT_EQ(e->name, "Прямой воздуховод круглого сечения");
  // Without sizes it starts round.
  e->ApplyFallbackSizes();
  // Roundness is carried by the height: a value below kRoundBelow marks a round section, and the
  // width is then the diameter.
  EXPECT_LT(e->data.conn1.height, vent::kRoundBelow);
}

TEST_F(RoundDuctTest, TheFitTakesTheFirstDiameterStrictlyWithinTheTolerance) {
  TableCir d;
  // For a wanted 400 the first row is 1.5 away and is refused, the second is 1 away and is taken.
  // The exact 400 in the third row is not reached, because the first match in file order wins over
  // the nearest.
  d.file = Table("/* d */\n1 398.5 2500 11 0.6 0 0\n2 399 2500 12 0.6 0 0\n3 400 2500 13 0.6 0 0\n");
  d.data.conn1.width = 400;
  ASSERT_EQ(d.FitCatalogRow(0), 1);
  EXPECT_EQ(d.data.conn1.width, 399);  // 398.5 is exactly the tolerance away: no match
  EXPECT_EQ(d.data.conn2.width, 399);
  EXPECT_EQ(d.data.rowCode, 12);
  EXPECT_FLOAT_EQ(d.data.rowT, 0.6f);
  // Nothing near, or no table: 0 and the block unchanged.
  d.data.conn1.width = 500;
  // Cleared so that the 12 left by the successful fit cannot be mistaken for a result of the
  // failing one.
  d.data.rowCode = 0;
  EXPECT_EQ(d.FitCatalogRow(0), 0);
  EXPECT_EQ(d.data.conn1.width, 500);
  EXPECT_EQ(d.data.rowCode, 0);
  d.file.clear();
  EXPECT_EQ(d.FitCatalogRow(0), 0);
  // A path to a file that does not exist gives the same answer as having no table at all.
  d.file = (folder_ / "none.l06").string();
  EXPECT_EQ(d.FitCatalogRow(0), 0);
}

TEST_F(RoundDuctTest, OnlyRoundConnectionsOfNoFanButTheDuctFansAreAccepted) {
  vent::CConstCir d;
  struct Case {
    int type;
    double b;
    bool accepted;
  };
  // Types 15, 23 and 25 are refused even with a round end, while 24 and 26 pass. The two cases of
  // type 6 fail on height alone, and 0.1 is already too high to count as round.
  for (const Case& c : {Case{1, 0, true}, Case{15, 0, false}, Case{23, 0, false}, Case{25, 0, false},
                        Case{24, 0, true}, Case{26, 0, true}, Case{6, 0.1, false}, Case{6, 300, false}}) {
    ParamTest p{};
    p.type = c.type;
    p.a = 400;
    p.b = c.b;
    EXPECT_EQ(d.ConnectionAccepted(p), c.accepted) << c.type << " " << c.b;
  }
}

TEST_F(RoundDuctTest, AreaAndMassUseTheCircumference) {
  vent::CConstCir d;
  vent::CElemData r = vent::EmptyElemData();
  r.conn1.width = 400;
  r.length = 1000;
  r.thickness = 0.6f;
  r.density = 7.85f;
  d.AreaAndMass(r);
  // 400 x 3.1416 x 1000 square millimetres is about 1.2566 square metres. Times 0.6 and 7.85, over
  // a length of 1 metre, that gives about 5.919 per metre.
  EXPECT_NEAR(r.area, 400 * 3.1416 * 1000 * 1e-6, 1e-6);
  EXPECT_NEAR(r.massPerMetre, r.area * 0.6 * 7.85 / 1.0, 1e-4);
  EXPECT_FLOAT_EQ(r.coefficient, 0.1f);
  // At a length of 0.1 the area is still computed, but the mass per metre is set to 0 instead of
  // being divided by a tiny length.
  r.length = 0.1;
  d.AreaAndMass(r);
  EXPECT_GT(r.area, 0);
  EXPECT_EQ(r.massPerMetre, 0);
}

TEST_F(RoundDuctTest, GeometryKeepsTheSectionRoundAndConnectionThreeOnTheAxisPoint) {
  vent::CConstCir d;
  d.data.conn1.width = 400;
  d.data.length = 1000;
  d.data.anchor = 2;
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  // The call still fills in the connections. With anchor 2 the second end sits at the origin, so
  // the first lies one length back, at x = -1000.
  EXPECT_EQ(d.DrawShape(-1), 2);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);  // a negative view draws nothing
  EXPECT_DOUBLE_EQ(d.data.conn2.x, 0);
  EXPECT_NEAR(d.data.conn1.x, -1000, 1e-9);
  EXPECT_EQ(d.data.conn2.width, 400);
  EXPECT_DOUBLE_EQ(d.data.conn3.x, d.data.axisX);
  EXPECT_DOUBLE_EQ(d.data.conn3.y, d.data.axisY);
  EXPECT_DOUBLE_EQ(d.data.conn3.z, d.data.axisZ);
  // Seen along its axis: the circle and its two centre lines.
  d.data.axis = 1;
  dt::Macro(0);
  d.DrawShape(0);
  dt::EndObj();
  EXPECT_EQ(Count(dt::CIRCLE_OBJ), 1);
  EXPECT_EQ(Count(dt::LINESEG_OBJ), 2);
}

TEST_F(RoundDuctTest, TheSketchOfALongDuctIsBrokenAtTwoAndAHalfDiameters) {
  vent::CConstCir d;
  vent::CElemData r = vent::EmptyElemData();
  r.conn1.width = 400;
  r.length = 5000;
  const std::int32_t group = d.DrawSketch(r);
  EXPECT_NE(group, 0);
  EXPECT_NEAR(d.data.conn2.x, 2.5 * 25, 1e-9);  // scaled to the sketch size 25
  // 600 is 1.5 diameters, below the limit of 2.5, so the sketch keeps its true proportion: 600 x
  // 25 / 400 = 37.5. The 5000 before would have given 312.5 and was cut to 62.5.
  r.length = 600;
  d.DrawSketch(r);
  EXPECT_NEAR(d.data.conn2.x, 600 * 25.0 / 400, 1e-9);
}

}  // namespace
