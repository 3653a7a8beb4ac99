#include "roda/grids/coord_mesh.h"

#include <cmath>

#include "roda/base/ids.h"
#include "roda/geometry/plan_point.h"
#include "roda_test_support.h"
#include "host/hot_point_editing.h"
#include "host/testing/library_run.h"
#include "host/macro_editing.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace roda {
namespace {

class GridTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
    GetVoreApp().context.settings.viewScale = 1;
  }
  struct Drawn {
    std::vector<host::SegmentData> lines;
    std::vector<host::CircleData> circles;
    std::vector<host::ArcData> arcs;
    std::vector<host::TextData> texts;
  };
  // Draws the grid at the local origin and answers what it holds, by kind.
  static Drawn DrawGrid(CCoordMesh& grid) {
    const auto before = host::inspect::ActiveDocument()->objects.size();
    appbase::GetDocument2D()->FixGroup(grid.Draw(false, false, 0));
    Drawn d;
    const auto& objects = host::inspect::ActiveDocument()->objects;
    for (std::size_t i = before; i < objects.size(); ++i) {
      const auto& o = objects[i];
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) d.lines.push_back(*s);
      if (const auto* c = std::get_if<host::CircleData>(&o.data)) d.circles.push_back(*c);
      if (const auto* a = std::get_if<host::ArcData>(&o.data)) d.arcs.push_back(*a);
      if (const auto* t = std::get_if<host::TextData>(&o.data)) d.texts.push_back(*t);
    }
    return d;
  }
  static std::vector<CMeshStep> Rows(std::initializer_list<double> steps) {
    std::vector<CMeshStep> rows;
    for (double s : steps) rows.emplace_back().Set("", s);
    return rows;
  }
  static void ExpectLine(const host::SegmentData& l, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(l.a.x, x1, 1e-9);
    EXPECT_NEAR(l.a.y, y1, 1e-9);
    EXPECT_NEAR(l.b.x, x2, 1e-9);
    EXPECT_NEAR(l.b.y, y2, 1e-9);
  }
};

TEST_F(GridTest, TheDefaultStraightGridKeepsItsMarkersOffTheLinesByLeaders) {
  CCoordMesh grid(testing::LibraryContext());
  const Drawn d = DrawGrid(grid);
  // Longitudinal first: line, then marker circle and leader; then the transverse axis.
  ASSERT_EQ(d.lines.size(), 4u);
  ExpectLine(d.lines[0], -1988, 0, 2000, 0);
  ExpectLine(d.lines[1], -1988, 0, -1996, 0);
  ExpectLine(d.lines[2], 0, -1988, 0, 2000);
  ExpectLine(d.lines[3], 0, -1988, 0, -1996);
  ASSERT_EQ(d.circles.size(), 2u);
  EXPECT_EQ(d.circles[0].c.x, -2000);
  EXPECT_EQ(d.circles[0].r, 4);
  EXPECT_EQ(d.circles[1].c.y, -2000);
  EXPECT_TRUE(d.texts.empty());  // no names

  // Without a break the leaders keep 1 mm; at scale 0.01 every paper size grows a hundredfold.
  grid.Mesh().markerBreak = 0;
  GetVoreApp().context.settings.viewScale = 0.01;
  const Drawn scaled = DrawGrid(grid);
  ASSERT_EQ(scaled.lines.size(), 4u);
  ExpectLine(scaled.lines[0], -1500, 0, 2000, 0);
  ExpectLine(scaled.lines[1], -1500, 0, -1600, 0);
  EXPECT_EQ(scaled.circles[0].r, 400);
}

TEST_F(GridTest, MarkersTooCloseAreMovedApartAndCentredOnTheAxes) {
  struct Case {
    bool longitudinal;
    std::vector<CMeshStep> rows;
    int mode;
    std::vector<double> centres;  // across the group's axes
  } cases[] = {
      {true, Rows({0, 5}), 0, {-2.5, 7.5}},
      {false, Rows({0, 6000, 6005}), 1, {-2.5, 5997.5, 6007.5}},
      {true, Rows({0, 6000}), 0, {0, 6000}},  // room enough: no shifts
  };
  for (const Case& c : cases) {
    CCoordMesh grid(testing::LibraryContext());
    CCoordMeshData& g = grid.Mesh();
    (c.longitudinal ? g.steps2 : g.steps1) = c.rows;
    (c.longitudinal ? g.show2 : g.show1) = 0;
    (c.longitudinal ? g.markerMode1 : g.markerMode2) = c.mode;
    const Drawn d = DrawGrid(grid);
    ASSERT_EQ(d.circles.size(), c.centres.size());
    for (std::size_t i = 0; i < c.centres.size(); ++i) {
      EXPECT_NEAR(c.longitudinal ? d.circles[i].c.y : d.circles[i].c.x, c.centres[i], 1e-9) << i;
      EXPECT_NEAR(c.longitudinal ? d.circles[i].c.x : d.circles[i].c.y, c.mode == 0 ? -2000 : 2000, 1e-9);
    }
  }
  // The first case's leaders run obliquely from the line ends to the circles.
  CCoordMesh grid(testing::LibraryContext());
  grid.Mesh().steps2 = Rows({0, 5});
  grid.Mesh().show2 = 0;
  const Drawn d = DrawGrid(grid);
  ASSERT_EQ(d.lines.size(), 4u);
  EXPECT_NE(d.lines[1].a.y, d.lines[1].b.y);
  EXPECT_NE(d.lines[3].a.y, d.lines[3].b.y);
}

TEST_F(GridTest, AnInvalidMarkerRadiusDropsThatGroupsMarkersButNotItsLineEnds) {
  CCoordMesh grid(testing::LibraryContext());
  grid.Mesh().markerRadius1 = 7;
  const Drawn d = DrawGrid(grid);
  ASSERT_EQ(d.circles.size(), 1u);  // the transverse marker alone
  EXPECT_EQ(d.circles[0].c.y, -2000);
  ASSERT_EQ(d.lines.size(), 3u);
  ExpectLine(d.lines[0], -1985, 0, 2000, 0);  // still cut for a leader of 7 + 8
}

TEST_F(GridTest, ATinyExtentDrawsAnEmptyGrid) {
  for (double e : {0.0005, 0.0}) {
    CCoordMesh grid(testing::LibraryContext());
    grid.Mesh().extent2 = e;
    const Drawn d = DrawGrid(grid);
    EXPECT_TRUE(d.lines.empty() && d.circles.empty() && d.arcs.empty()) << e;
  }
}

TEST_F(GridTest, AConcentricGridDrawsRadialAxesAndArcsWithTheirMarkers) {
  CCoordMesh grid(testing::LibraryContext());
  grid.command = kCmdConcentricGrid;
  CCoordMeshData& g = grid.Mesh();
  g.NormaliseConcentric();  // radial markers at the end; arcs 0 ("-") and 10; from -10 to 180 degrees
  g.steps2 = Rows({0, 90});
  g.extent1 = 100;
  g.extent3 = 20;
  g.steps1[1].step = 100;
  Drawn d = DrawGrid(grid);
  ASSERT_EQ(d.lines.size(), 3u);  // two radial axes, one leader of the arc's start marker
  ExpectLine(d.lines[0], 0, 0, 116, 0);
  EXPECT_NEAR(d.lines[1].b.y, 116, 1e-9);
  ASSERT_EQ(d.arcs.size(), 1u);  // the centre row has no arc
  EXPECT_EQ(d.arcs[0].r, 100);
  EXPECT_EQ(d.arcs[0].a1, -10);
  EXPECT_EQ(d.arcs[0].a2, 180);
  ASSERT_EQ(d.circles.size(), 3u);
  EXPECT_NEAR(d.circles[0].c.x, 120, 1e-9);
  EXPECT_NEAR(d.circles[1].c.y, 120, 1e-9);
  // The arc's marker stands a tangent of break + radius beyond the arc's start.
  const double phi = std::atan(12.0 / 100.0), rm = 100 / std::cos(phi), a = -10 * kDegree - phi;
  EXPECT_NEAR(d.circles[2].c.x, rm * std::cos(a), 1e-9);
  EXPECT_NEAR(d.circles[2].c.y, rm * std::sin(a), 1e-9);

  // No break: no leaders, the arc trimmed at its marker; radial markers at the start are none.
  g.markerBreak = 0;
  g.markerMode1 = 0;
  d = DrawGrid(grid);
  ASSERT_EQ(d.lines.size(), 2u);
  ExpectLine(d.lines[0], 0, 0, 120, 0);
  ASSERT_EQ(d.arcs.size(), 1u);
  EXPECT_NEAR(d.arcs[0].a1, -10 + std::atan(0.04) * kRadian, 1e-9);
  ASSERT_EQ(d.circles.size(), 1u);
  EXPECT_NEAR(d.circles[0].c.x, 100 * std::cos(-10 * kDegree), 1e-9);

  // Without markers every arc runs full length (the centre row's arc of radius 0 the host leaves out).
  g.markerMode2 = 3;
  d = DrawGrid(grid);
  ASSERT_EQ(d.arcs.size(), 1u);
  EXPECT_EQ(d.arcs[0].a1, -10);
  EXPECT_TRUE(d.circles.empty());
}

TEST_F(GridTest, HotPointsOfBothKindsAndAConcentricGridWithoutArcs) {
  CCoordMesh straight(testing::LibraryContext());
  HotPointRecord p;
  ASSERT_TRUE(straight.GetHotPoint(&p, 0));
  EXPECT_STREQ(p.name, "dx");
  EXPECT_EQ(p.x, -2000);
  ASSERT_TRUE(straight.GetHotPoint(&p, 5));
  EXPECT_STREQ(p.name, "an");
  EXPECT_EQ(p.x, 1000);
  EXPECT_FALSE(straight.GetHotPoint(&p, 6));
  EXPECT_FALSE(straight.GetHotPoint(nullptr, 0));

  CCoordMesh concentric(testing::LibraryContext());
  concentric.command = kCmdConcentricGrid;
  concentric.Mesh().NormaliseConcentric();
  ASSERT_TRUE(concentric.GetHotPoint(&p, 4));
  EXPECT_STREQ(p.name, "a");
  EXPECT_NEAR(p.x, 10 * std::cos(180 * kDegree), 1e-9);
  ASSERT_TRUE(concentric.GetHotPoint(&p, 2));
  EXPECT_EQ(p.x, 4000);
  // A stored block may hold no arcs: the points on the last arc are not offered, the others are.
  concentric.Mesh().steps1.clear();
  EXPECT_FALSE(concentric.GetHotPoint(&p, 3));
  EXPECT_FALSE(concentric.GetHotPoint(&p, 4));
  EXPECT_TRUE(concentric.GetHotPoint(&p, 2));
  EXPECT_TRUE(DrawGrid(concentric).arcs.empty());

  // Without an object under edit, nothing moves and no hint is given.
  const double to[2] = {10, 10};
  EXPECT_FALSE(straight.SetHotPoint(to, 1));
  const char* hint = nullptr;
  EXPECT_FALSE(straight.GetHotPointHint(1, &hint));
}

}  // namespace
}  // namespace roda

namespace roda {
namespace {

class GridCommandTest : public testing::RodaTest {
 protected:
  // The one grid of the drawing (a hot-point move replaces its object).
  static dt::reference TheGrid() {
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (std::holds_alternative<host::MacroData>(o.data)) return o.ref.value();
    }
    return 0;
  }
};

// The installed library, which exports the callbacks the host's processes find by name.
TEST_F(GridCommandTest, OneCommandPlacesOneGridThatItsHotPointsStretch) {
  NewSheet();
  platform::SetFolder(platform::kLibsFolder, testing::InstalledRoot() + "/libs");
  const std::string file = testing::InstalledRoot() + "/libs/Roda/Roda.dtw";
  const auto library = host::testing::Library::Load(file);
  ui::TheDriver().SetStrict(true);
  ui::TheDriver().Load(nlohmann::json::parse(R"([
      {"form": "CDialogMeshAxe"}, {"choose": "#1066", "item": "Создать по точке и длине"}, {"click": "#1"},
      {"request": "cursor", "value": {"pick": [100, 50]}}])"));
  library->Run(kCmdGrid);
  ASSERT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  ASSERT_EQ(All<host::MacroData>().size(), 1u);
  dt::reference grid = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (std::holds_alternative<host::MacroData>(o.data)) grid = o.ref.value();
  }
  const auto points = host::HotPointsOf(grid);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[1].hint, "x");
  EXPECT_EQ(points[1].x, 2000);  // in the grid's own frame

  // Its hint through the host's library object.
  platform::Module module(file);
  const auto entry = module.Function<dt::LibObjInterfaceEntryFn>(dt::kLibObjInterfaceEntry);
  ASSERT_NE(entry, nullptr);
  std::string hint;
  host::EditMacro(grid, [&] {
    dt::ILibHPObject* object = nullptr;
    entry(dt::kLibObjectHotPoints, kCmdGrid, &object);
    ASSERT_NE(object, nullptr);
    char text[dt::kHotPointHintSize] = {};
    EXPECT_EQ(object->GetHotPointHint(1, text), 1);
    hint = text;
    object->Release();
  });
  EXPECT_EQ(hint, "L = 2000.00");
  // "x" stretches the longitudinal axes: their line ends where it was dropped.
  ASSERT_TRUE(host::DragHotPoint(grid, 1, 1100, 50));
  const std::vector<host::MacroData> macros = All<host::MacroData>();
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(macros[0].placement.x, 100);
  double longest = 0;
  for (const auto& l : All<host::SegmentData>()) longest = std::max(longest, std::max(l.a.x, l.b.x));
  EXPECT_NEAR(longest, 1100, 1e-9);
  // The next grid command opens with the placed grid's parameters.
  EXPECT_EQ(GetVoreApp().context.settings.meshDefaults.inputType, 0);
  platform::SetFolder(platform::kLibsFolder, "");
}

TEST_F(GridCommandTest, TheArcsOfAConcentricGridAreOpenedByTheirHotPoints) {
  NewSheet();
  platform::SetFolder(platform::kLibsFolder, testing::InstalledRoot() + "/libs");
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Roda/Roda.dtw");
  ui::TheDriver().Load(nlohmann::json::parse(R"([
      {"form": "CDialogMeshConc"}, {"choose": "#1066", "item": "Создать по точке и длине"}, {"click": "#1"},
      {"request": "cursor", "value": {"pick": [100, 50]}}])"));
  library->Run(kCmdConcentricGrid);
  dt::reference grid = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (std::holds_alternative<host::MacroData>(o.data)) grid = o.ref.value();
  }
  ASSERT_NE(grid, 0);
  ASSERT_EQ(host::HotPointsOf(grid).size(), 5u);
  // "da" dragged below the centre opens the arcs' start to -90 degrees; "a" above it ends them at 90.
  ASSERT_TRUE(host::DragHotPoint(grid, 3, 100, 40));
  ASSERT_TRUE(host::DragHotPoint(TheGrid(), 4, 100, 60));
  const auto arcs = All<host::ArcData>();
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].a1, -90, 1e-9);  // whole: its marker stands beyond, on a leader
  EXPECT_NEAR(arcs[0].a2, 90, 1e-9);
  platform::SetFolder(platform::kLibsFolder, "");
}

}  // namespace
}  // namespace roda
