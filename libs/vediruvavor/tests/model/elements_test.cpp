/*
 * Checks the ventilation elements against a host document held in memory: geometry, stored blocks,
 * catalogue fits, sketches and the connection array. The fixture gives each test a fresh document
 * and a folder of its own, and the Duct helper builds a straight duct whose ends are already
 * computed. Drawing is judged by counting the objects in the active document, storage by placing
 * an element and reading it back. Host and document are global state, so they are reset before and
 * after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>
#include <memory>

#include "vediruvavor/elements/conn_array.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/elements/geometry3d.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

using vent::CElemData;
using vent::ParamTest;

// A duct whose catalogue is a list file of the test's own.
class TableDuct : public vent::CConstRect {
 public:
  // Path handed out as the catalogue. While it is empty the duct reports that it has no list file.
  std::string file;

 protected:
  // The path is assigned even when the answer is false, so the result and not the string tells
  // whether there is a list.
  bool ListFile(std::string& path) const override {
    path = file;
    return !file.empty();
  }
};

class ElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    // Process id and test name together keep the folders of tests running at the same time apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("vent-elements-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    dt::DocumentRecord r;
    // Zeroed first, so that the fields not set below hold no leftover values.
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    // The tests read the active document's object list without a null check, so a failed creation
    // has to stop here.
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override {
    host::inspect::Reset();
    std::filesystem::remove_all(folder_);
  }
  // Writes the rows as a catalogue file and returns its path. The name is fixed, so a second call
  // in one test replaces the earlier table. The stream is a temporary that closes at the end of
  // its statement, which puts the rows on disk before the path is used.
  std::string Table(const std::string& rows) {
    const auto path = folder_ / "Test.l01";
    std::ofstream(path) << rows;
    return path.string();
  }
  static std::size_t Objects() { return host::inspect::ActiveDocument()->objects.size(); }

  // A duct of A x B and length L, in plan, anchored at `anchor`, at (x, y) turned by angle.
  static std::unique_ptr<vent::CConstRect> Duct(double a, double b, double l, double x = 0, double y = 0,
                                                double angle = 0, int anchor = 1) {
    auto d = std::make_unique<vent::CConstRect>();
    d->data.conn1.width = a;
    d->data.conn1.height = b;
    d->data.length = l;
    d->data.anchor = static_cast<std::int16_t>(anchor);
    d->data.x = x;
    d->data.y = y;
    d->data.angle = angle;
    // Has to follow the assignments, because the connection points are derived from size, length,
    // anchor and placement. A test that changes the axis afterwards and needs its ends must repeat
    // this call and SetAxisCodes.
    d->UpdateGeometry(-1);
    d->SetAxisCodes();
    return d;
  }

  std::filesystem::path folder_;
};

TEST_F(ElementsTest, InsulationTravelsInTheFractionsOfTheStoredSection) {
  CElemData d = vent::EmptyElemData();
  d.conn1.width = 500;
  d.conn1.height = 400;
  // The thickness 50 travels as 50/1000 in the fraction of the width and the kind 3 as 3/100 in
  // that of the height: 500 becomes 500.05, here with a negative sign, and 400 becomes 400.03.
  // Reading back must drop both sign and fraction from the sizes.
  const vent::CElemMacro m = vent::PackMacro(d, 0, 0, true, {50.0f, 3});
  EXPECT_FLOAT_EQ(m.width, -500.05f);
  EXPECT_FLOAT_EQ(m.height, 400.03f);
  CElemData back = vent::EmptyElemData();
  const vent::Insulation ins = vent::UnpackMacro(m, back);
  EXPECT_EQ(back.conn1.width, 500);
  EXPECT_EQ(back.conn1.height, 400);
  EXPECT_EQ(ins.kind, 3);
  // Not exactly 50: floats near 500 are 1/32768 apart, so the nearest to 500.05 is 500.04998779,
  // and its fraction times 1000 gives 49.98779.
  EXPECT_NEAR(ins.thickness, 49.98779, 1e-4);
  // Without insulation a stored 499.6 reads back as 500.
  d.conn1.width = 499.6;
  // The fraction is reserved for insulation, so a size has to be rounded to whole units. Cutting
  // 499.6 off would give 499.
  vent::UnpackMacro(vent::PackMacro(d, 0, 0, false, {}), back);
  EXPECT_EQ(back.conn1.width, 500);
  // A damaged block: a size that is no number reads as 0, without an insulation kind.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
    // Each side is damaged in turn on a fresh copy: the bad side reads 0, the other keeps its
    // value, and the insulation kind is dropped in both cases, since it needs both fractions to be
    // believed.
    vent::CElemMacro damaged = m;
    damaged.height = bad;
    EXPECT_EQ(vent::UnpackMacro(damaged, back).kind, 0);
    EXPECT_EQ(back.conn1.width, 500);
    EXPECT_EQ(back.conn1.height, 0);
    damaged = m;
    damaged.width = bad;
    EXPECT_EQ(vent::UnpackMacro(damaged, back).kind, 0);
    EXPECT_EQ(back.conn1.width, 0);
    EXPECT_EQ(back.conn1.height, 400);
  }
}

TEST_F(ElementsTest, SectionsFollowTheOrientationAndVariantsReadAsStored) {
  CElemData d = vent::EmptyElemData();
  // With orientation 1 the section 500 x 300 is exchanged to 300 x 500.
  d.orientation = 1;
  d.conn1 = {500, 300, 0, 0, 0, 0, 0};
  vent::NormalizeSection(d, d.conn1);
  EXPECT_EQ(d.conn1.width, 300);
  // A height of 0.05 already counts as no height, so the width of 500 stays although it is the
  // larger side.
  d.conn2 = {500, 0.05, 0, 0, 0, 0, 0};
  vent::NormalizeSection(d, d.conn2);
  EXPECT_EQ(d.conn2.width, 500);  // round: never exchanged
  d.variant = 21;
  EXPECT_EQ(vent::Variant(d), 1);
  // The same stored 21 reads as 1 with a height and as 0 without one, so the section must be set
  // before the variant is asked for.
  d.conn1.height = 0;
  EXPECT_EQ(vent::Variant(d), 0);
}

TEST_F(ElementsTest, ADuctAnchoredAtItsSecondEndLiesBehindTheBasePoint) {
  // With anchor 2 the second connection sits on the base point. The first then lies a full length
  // back at -1000 and the axis point halfway at -500.
  const auto d = Duct(500, 400, 1000, 0, 0, 0, 2);
  EXPECT_DOUBLE_EQ(d->data.conn2.x, 0);
  EXPECT_NEAR(d->data.conn1.x, -1000, 1e-9);
  EXPECT_NEAR(d->data.axisX, -500, 1e-9);
  EXPECT_EQ(d->data.buildResult, 2);
  // Placed at (100, 50) turned by 90 degrees the points turn with it.
  const auto t = Duct(500, 400, 1000, 100, 50, 90, 1);
  EXPECT_NEAR(t->data.conn2.x, 100, 1e-9);
  EXPECT_NEAR(t->data.conn2.y, 1050, 1e-9);
  EXPECT_NEAR(t->data.conn2.direction, 90, 1e-9);
}

TEST_F(ElementsTest, AVerticalDuctDrawsItsSectionAndTheSmallCircle) {
  auto d = Duct(500, 400, 1000);
  d->data.axis = 1;
  // DrawShape needs an open macro around it. Its lines and circles are still listed singly in the
  // document, which is why they can be counted by type below.
  dt::Macro(0);
  EXPECT_EQ(d->DrawShape(0), 2);
  dt::EndObj();
  int lines = 0, circles = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    lines += o.type == dt::LINESEG_OBJ;
    circles += o.type == dt::CIRCLE_OBJ;
  }
  EXPECT_EQ(lines, 6);
  EXPECT_EQ(circles, 1);
}

TEST_F(ElementsTest, AreaMassAndMenuOfADuct) {
  auto d = Duct(500, 400, 1000);
  d->data.thickness = 0.7f;
  d->data.density = 7.85f;
  // The girth 2 x (0.5 + 0.4) m over 1 m gives 1.8 square metres. Times 0.7 mm and a density of
  // 7.85 that is 9.891 for one metre.
  d->AreaAndMass(d->data);
  EXPECT_NEAR(d->data.area, 1.8, 1e-6);
  EXPECT_NEAR(d->data.massPerMetre, 9.891, 1e-3);
  EXPECT_FLOAT_EQ(d->data.coefficient, 0.1f);
  // The menu depends on section and system: 850 for the oblong duct, 849 for a square one, and 847
  // for the square one once the system has elements.
  d->SetRequestMenu();
  EXPECT_EQ(d->menu, 850);
  auto square = Duct(400, 400, 1000);
  square->SetRequestMenu();
  EXPECT_EQ(square->menu, 849);
  square->systemHasElements = true;
  square->SetRequestMenu();
  EXPECT_EQ(square->menu, 847);
  // A square section keeps its angle when turned a quarter; an oblong one turns.
  EXPECT_EQ(square->AlignAngle(0, 90), 0);
  EXPECT_EQ(Duct(400, 200, 10)->AlignAngle(0, 90), 90);
  // Half a turn brings an oblong section onto itself, so the old angle 0 is kept here as well.
  EXPECT_EQ(d->AlignAngle(0, 180), 0);
}

TEST_F(ElementsTest, TheCatalogueFitTakesTheFirstRowWithinTheTolerance) {
  TableDuct d;
  d.data.conn1.width = 500;
  d.data.conn1.height = 400;
  // The first row misses the width by 2, more than the tolerance of 1.5, while the second is off
  // by 1 on both sides and is taken. A successful fit overwrites the requested 500 x 400 with the
  // row's 499 x 401.
  d.file = Table("1 498 400 2500 7 0.7 0 0\n2 499 401 2500 8 0.7 0 0\n");
  ASSERT_EQ(d.FitCatalogRow(1), 1);
  EXPECT_EQ(d.data.conn1.width, 499);
  EXPECT_EQ(d.data.conn1.height, 401);
  EXPECT_EQ(d.data.rowCode, 8);
  EXPECT_FLOAT_EQ(d.data.rowT, 0.7f);
  EXPECT_EQ(d.data.hasRowMass, 0);
  // No list file, or no row: nothing fits and the sizes stay.
  d.data.conn1.width = 300;
  EXPECT_EQ(d.FitCatalogRow(1), 0);
  EXPECT_EQ(d.data.conn1.width, 300);
  // ListFile still reports a list for this path, so here the fit itself has to cope with a file
  // that cannot be opened.
  d.file = (folder_ / "none.l01").string();
  EXPECT_EQ(d.FitCatalogRow(1), 0);
}

TEST_F(ElementsTest, AFitAtAnInsertIsRefusedWhenTheInsertIsFarLargerAndTheToleranceReturns) {
  TableDuct d;
  d.data.conn1.width = 500;
  d.data.conn1.height = 300;
  // The row is 30 larger than the duct on both sides, so it is out of reach of a first fit within
  // 19 and needs a wider one.
  d.file = Table("1 530 330 2500 1 0.7 0 0\n");
  ParamTest insert{};
  insert.type = 16;
  insert.a = 600;
  insert.b = 400;
  EXPECT_EQ(d.FitCatalogAtConnection(insert, 1, 500, 300), 0);
  // The fit widens the tolerance stored in the element while it searches. It must be put back even
  // after a refusal, or later fits would accept rows that are far off.
  EXPECT_FLOAT_EQ(d.sizeTolerance, 1.5f);
  // At 600 x 300 the height rule keeps it.
  d.data.conn1.width = 500;
  d.data.conn1.height = 300;
  insert.b = 300;
  EXPECT_EQ(d.FitCatalogAtConnection(insert, 1, 500, 300), 1);
  // A first fit within 19 leaves the usual tolerance for the fits after it.
  d.file = Table("1 510 310 2500 1 0.7 0 0\n");
  d.data.conn1.width = 500;
  d.data.conn1.height = 300;
  EXPECT_EQ(d.FitCatalogAtConnection(insert, 1, 500, 300), 1);
  EXPECT_FLOAT_EQ(d.sizeTolerance, 1.5f);
}

TEST_F(ElementsTest, ObliqueProjectionAndPointsAlongASegment) {
  double X = 0, Y = 0;
  // The y axis is drawn at 45 degrees without shortening: 10 x cos 45 = 7.0711 in both directions.
  vent::Project3D(X, Y, 0, 10, 0);
  EXPECT_NEAR(X, 7.0711, 1e-4);
  EXPECT_NEAR(Y, 7.0711, 1e-4);
  double x = 9, y = 9, z = 9;
  // Two equal points give no direction. The start point has to come back in place of a division by
  // the zero length, and the starting 9s show that the outputs really are written.
  vent::PointAlong3D(1, 2, 3, 1, 2, 3, 5, x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
  // The distance is not limited to the segment: 15 along a segment of 10 runs past its end.
  vent::PointAlong3D(0, 0, 0, 10, 0, 0, 15, x, y, z);
  EXPECT_EQ(x, 15);
}

TEST_F(ElementsTest, PointsAlongSegmentsIn3D) {
  const vent::P3 a{1, 2, 3}, b{4, 6, 3};
  // From a to b is (3, 4, 0), which is 5 long, so an offset of 5 from a lands exactly on b.
  const vent::P3 q = vent::OffsetAlong3D(a, b, a, 5);
  EXPECT_NEAR(q.x, 4, 1e-9);
  EXPECT_NEAR(q.y, 6, 1e-9);
  // A vertical segment has no direction in plan. The point must still rise by 30 and keep its x
  // and y.
  const vent::P3 up = vent::PolarAlong3D({5, 5, 0}, {5, 5, 100}, 30);
  EXPECT_NEAR(up.x, 5, 1e-9);
  EXPECT_NEAR(up.y, 5, 1e-9);
  EXPECT_NEAR(up.z, 30, 1e-9);
  vent::DrawArrow3D({0, 0, 10}, {0, 0, 0}, {10, 0, 0}, 0.5);
  EXPECT_EQ(Objects(), 3u);
}

TEST_F(ElementsTest, SharedOutlines) {
  EXPECT_EQ(vent::DrawGuardedLine(0, 0, 0.05, 0, 1), 0);
  EXPECT_EQ(Objects(), 0u);
  vent::DrawSegmentOutline(0, 0, 100, 0, 20, false, false, true, true, 1);
  EXPECT_EQ(Objects(), 2u);
  vent::DrawBrokenDuct(0, 0, 1000, 100, true);
  double nearest = 1e9;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // Half the width of 100 puts the long sides at y = 50 and -50. Among their ends the one
    // nearest the middle at 500 is the edge of the gap; the outer ends at 0 and 1000 are left out.
    if (const auto* s = std::get_if<host::SegmentData>(&o.data); s && s->a.y == s->b.y && std::fabs(s->a.y) == 50) {
      for (double x : {s->a.x, s->b.x})
        if (x > 0 && x < 1000) nearest = std::min(nearest, std::fabs(x - 500));
    }
  }
  EXPECT_NEAR(nearest, 30, 1e-9);  // the gap runs from 470 to 530
  // The points lie beyond the pair that gives the line, so the endless line is tested and not the
  // segment. A deviation of 0.05 passes, one of 1 does not.
  EXPECT_TRUE(vent::PointsOnLine({10, 0}, {20, 0.05}, {0, 0}, {1, 0}));
  EXPECT_FALSE(vent::PointsOnLine({10, 0}, {20, 1}, {0, 0}, {1, 0}));
}

TEST_F(ElementsTest, TheDialogsSketchScalesTheLargerSideAndLabelsTheDimensions) {
  auto d = Duct(500, 400, 0);
  // The sketch scales the record it is given, here the duct's own data, so whoever needs the real
  // sizes afterwards has to pass a copy. The larger side 500 becomes 25, and the length 0 is taken
  // as 0.1 before the same scaling, which gives 0.005.
  const std::int32_t group = d->DrawSketch(d->data);
  ASSERT_NE(group, 0);
  EXPECT_EQ(Objects(), 0u);  // a temporary group: nothing enters the document
  EXPECT_NEAR(d->data.conn1.width, 25, 1e-5);
  EXPECT_NEAR(d->data.length, 0.1 * 25 / 500, 1e-6);
  const auto objects = dt::GroupObjects(group);
  EXPECT_GE(objects.size(), 10u);
  // The caller owns the temporary group and has to delete it.
  dt::DeleteGroup(group);
  // A dimension is one macro object; a two-character text of 1s moves less than one without.
  const dt::reference dim = vent::DrawDimension(true, "10", 0, 0, 0, 100, -10, 5, false);
  EXPECT_EQ(dt::ObjectType(dim), dt::MACRO_OBJ);
  EXPECT_EQ(vent::DrawSectionDim(*d, 1, 0.005, true, 1, "A", false), 0);
}

// The connections of placed elements, given as records (no host objects).
struct RecordSource : vent::ElementSource {
  int TypeOf(std::int32_t) override { return 1; }
  bool Params(int, std::int32_t, int, CElemData&) override { return false; }
};

TEST_F(ElementsTest, TheArrayKeepsOnlyTheFreeEndsOfASystem) {
  // Passed to the array by address, so it is declared first and outlives it.
  RecordSource none;
  vent::CArrVent array(vent::CArrVent::kDefaultTolerance, &none);
  // The ducts run from 0 to 1000 and from 1000 to 2000. The two ends meeting at 1000 cancel each
  // other, which leaves the free ends at 0 and 2000.
  array.AddElement(1, 11, Duct(500, 400, 1000, 0, 0)->data);
  array.AddElement(1, 12, Duct(500, 400, 1000, 1000, 0)->data);
  ASSERT_EQ(array.Count(), 2);
  EXPECT_NEAR(array.Records()[0].x, 0, 1e-9);
  EXPECT_NEAR(array.Records()[1].x, 2000, 1e-9);
  EXPECT_TRUE(array.hasRectDucts);
  EXPECT_FALSE(array.hasRoundDucts);
  // The search covers the radius given wherever the point lies.
  ParamTest found{};
  // (1996, 3) is exactly 5 away from the end at (2000, 0), so a point on the radius still counts.
  // From 1990 the distance is 10 and nothing is found.
  EXPECT_TRUE(array.FindNear(1996, 3, 5, found));
  EXPECT_EQ(found.object, 12);
  EXPECT_FALSE(array.FindNear(1990, 0, 5, found));

  // The points lie at (0, 0), (0.5, 0) and (0, 0.9). The second and third each match the first, so
  // none of the three is left over.
  std::vector<ParamTest> three(3);
  three[1].x = 0.5;
  three[2].y = 0.9;
  vent::CArrVent::KeepUnmatched(three, array);
  EXPECT_EQ(array.Count(), 0);
}

TEST_F(ElementsTest, RiserEndsAreKeptWithinTheToleranceAndMarked) {
  RecordSource none;
  auto riser = Duct(500, 400, 1000);
  riser->data.axis = 1;
  // Duct computed the ends for the old axis, so geometry and axis codes have to be derived again,
  // in this order.
  riser->UpdateGeometry(-1);
  riser->SetAxisCodes();
  vent::CArrVent strict(0.5f, &none);
  strict.AddElement(1, 1, riser->data);
  // The tolerance alone decides here: at 0.5 neither end of the riser is kept, at 1.1 both are.
  EXPECT_EQ(strict.Count(), 0);
  vent::CArrVent loose(1.1f, &none);
  loose.AddElement(1, 1, riser->data);
  ASSERT_EQ(loose.Count(), 2);
  const std::size_t before = Objects();
  loose.ShowRisers();
  int macros = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) macros += o.type == dt::MACRO_OBJ;
  // One macro for each kept end. The document is new and held no macro before.
  EXPECT_EQ(macros, 2);
  EXPECT_GT(Objects(), before);
}

TEST_F(ElementsTest, APlacedDuctIsReadBackAsItsOwnTypeAndForeignBlocksAreNot) {
  auto d = Duct(500, 400, 1000);
  d->data.thickness = 0.7f;
  d->data.density = 7.85f;
  const std::int32_t object = d->PlaceFinal(100, 200, 90);
  ASSERT_NE(object, 0);
  EXPECT_EQ(vent::VentObjectType(object), 1);
  // The stored block of a duct is 100 bytes. Changing that size changes how documents already
  // saved are read.
  EXPECT_EQ(dt::GetMacroParamSize(object), 100);
  CElemData back = vent::EmptyElemData();
  ASSERT_EQ(vent::ElementParamsOfObject(1, object, back, 1), 1);
  EXPECT_NEAR(back.conn1.x, 100, 1e-6);
  EXPECT_NEAR(back.conn1.y, 200, 1e-6);
  // Placed at (100, 200) and turned by 90 degrees, the length of 1000 runs upwards, so the second
  // end lies at y = 1200.
  EXPECT_NEAR(back.conn2.y, 1200, 1e-6);
  EXPECT_EQ(back.conn1.width, 500);
  EXPECT_FLOAT_EQ(back.thickness, 0.7f);
  // A collection of the document finds its two free ends.
  vent::CArrVent array;
  ASSERT_TRUE(array.Collect(0, 1, false));
  EXPECT_EQ(array.Count(), 2);

  // Another library's macro, and a short block of ours.
  dt::Macro(0);
  dt::LineSeg(0, 0, 1, 1, 1);
  const std::int32_t foreign = dt::EndObj();
  // This block has the size of a duct's, so the library name beside it has to be what gets it
  // refused.
  const char block[100] = {};
  dt::SetMacroParam(foreign, block, sizeof block, "Other\\Other.dtw", "x", 1);
  EXPECT_EQ(vent::VentObjectType(foreign), 0);
  vent::CConstRect reader;
  EXPECT_FALSE(reader.ReadStored(foreign));
  dt::Macro(0);
  dt::LineSeg(0, 0, 1, 1, 1);
  const std::int32_t shortOne = dt::EndObj();
  // Under our own library name 40 bytes are accepted although a duct writes 100. The length, which
  // the block does not supply, then reads as 0.
  dt::SetMacroParam(shortOne, block, 40, vent::kLibraryFile, "x", 1);
  EXPECT_TRUE(reader.ReadStored(shortOne));
  EXPECT_EQ(reader.data.length, 0);

  // Drawn anew over the placed duct, the outline becomes its parts.
  std::size_t parts = 0;
  // Counts the parts that name the placed duct as their owner.
  for (const auto& o : host::inspect::ActiveDocument()->objects) parts += o.owner.value() == object;
  // The same placement as given to PlaceFinal above, so the new outline falls on the old one.
  d->data.x = 100, d->data.y = 200, d->data.angle = 90;
  ASSERT_TRUE(d->RedrawOverObject(object));
  std::size_t after = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) after += o.owner.value() == object;
  // The old parts stay and as many new ones join them under the same owner, so the duct keeps its
  // object number.
  EXPECT_EQ(after, parts * 2);
}

}  // namespace
