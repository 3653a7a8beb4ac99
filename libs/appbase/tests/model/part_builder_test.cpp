#include "appbase/host/part_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "appbase_test_support.h"
#include "appbase/host/group_walker.h"
#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "hostapi/documents.h"
#include "hostapi/macro_parts.h"
#include "hostapi/objects.h"

namespace appbase {
namespace {

namespace part3d = dt::automation::part3d;

constexpr std::int32_t kReliefColour = 0x80FFFF;

// Draws one row of a relief as the lighting library does: the values along the row as the upper edge,
// closed below at -0.5; the sketch's x is minus the coordinate along the row (it is turned by -180).
class RowDrawer final : public CSketchDrawer {
 public:
  RowDrawer(std::vector<double> along, std::function<double(double)> value)
      : along_(std::move(along)), value_(std::move(value)) {}
  void Draw(const DocumentDriver& sketch) override {
    std::vector<std::pair<double, double>> points;
    for (const double c : along_) points.emplace_back(-c, value_(c));
    points.emplace_back(-along_.back(), -0.5);
    points.emplace_back(-along_.front(), -0.5);
    points.push_back(points.front());
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      sketch->DrawLine(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second, 1);
  }

 private:
  std::vector<double> along_;
  std::function<double(double)> value_;
};

// Finishing a sketch groups its curves into a library macro of the level, which goes to the host's buffer.
class LevelBuilder final : public CPartBuilder {
 public:
  explicit LevelBuilder(const std::string& file) : CPartBuilder("Author", "Comment", file, true, false, false, false) {}
  void DrawGroupHook(const DocumentDriver& sketch, SketchGroup& group) override {
    sketch->BeginMacro(0);
    sketch->DrawText(0, 0, 0, 3.5, 1, 0, "60");
    const dt::reference macro = sketch->EndText();
    sketch->AddToMacro(macro, group.group);
    const auto record = GetDraftonObject()->NewParamStruct(dt::automation::param::kUserParams);
    record->SetProperty(1, std::string("Isolux.dtw"));
    record->SetProperty(2, std::string("Level"));
    sketch->StoreUserParams(macro, *record, false, false, false);
    sketch->AddToGroup(group.group, macro);
    hooked = group.group != 0;
  }
  bool hooked = false;
};

const host::Part3D& PartOf(const CPartBuilder& builder) {
  const host::Document* doc = host::inspect::FindDocument(builder.Document()->Reference());
  EXPECT_TRUE(doc && doc->part);
  return *doc->part;
}

template <typename T>
const T& DataOf(const CPartBuilder& builder, int id) {
  const host::PartEntity* e = PartOf(builder).Find(id);
  EXPECT_NE(e, nullptr);
  return std::get<T>(e->data);
}

double Area(const std::vector<host::Pt>& ring) {
  double twice = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const host::Pt& a = ring[i];
    const host::Pt& b = ring[(i + 1) % ring.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

class PartBuilderTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    NewFragment();
    ASSERT_TRUE(BindHost());
    for (double v = -100; v <= 100; v += 25) grid_.push_back(v);
  }

  // Row sketches of the relief value(x, y) at x of the grid, on planes parallel to plane 3, lofted.
  std::vector<EntityDriver> Loft(CPartBuilder& builder, const std::function<double(double, double)>& value,
                                 EntityDriver& loft) {
    std::vector<EntityDriver> sketches;
    for (const double x : grid_) {
      RowDrawer drawer(grid_, [&](double y) { return value(x, y); });
      EXPECT_TRUE(builder.NewDrawnSketchOnOffset(sketches.emplace_back(), &drawer, -x, part3d::kPlaneYZ, -180));
    }
    builder.SetPendingLook(kReliefColour);
    EXPECT_EQ(builder.NewFeatureFromSketches(loft, sketches, static_cast<int>(sketches.size())), 1);
    return sketches;
  }

  std::vector<double> grid_;
};

TEST_F(PartBuilderTest, AnOffsetPlaneKeepsItsMagnitudeAndDirectionAndASketchOnItStandsThere) {
  CPartBuilder builder("Author", "Comment", (folder_ / "p.hpt").string(), true, false, false, false);
  EntityDriver plane;
  ASSERT_TRUE(builder.NewOffsetPlaneFrom(plane, -25, part3d::kPlaneYZ));
  const int planeId = static_cast<int>(PartOf(builder).entities.back().id);
  const auto& data = DataOf<host::PartPlane>(builder, planeId);
  EXPECT_EQ(data.offset, 25);
  EXPECT_FALSE(data.direction);
  EXPECT_TRUE(data.flag);
  EXPECT_EQ(data.from, part3d::kPlaneYZ);

  // Two square sketches, the second turned by 90 degrees, lofted: plane 3's normal is -X, so -25 is x = 25.
  struct Square final : CSketchDrawer {
    void Draw(const DocumentDriver& d) override {
      d->DrawLine(0, 0, 10, 0, 1);
      d->DrawLine(10, 0, 10, 10, 1);
      d->DrawLine(0, 10, 10, 10, 1);  // drawn the other way: chained all the same
      d->DrawLine(0, 10, 0, 0, 1);
    }
  } square;
  std::vector<EntityDriver> sketches(2);
  ASSERT_TRUE(builder.NewDrawnSketch(sketches[0], &square, plane, 0));
  EntityDriver base;
  ASSERT_TRUE(builder.GetDefaultEntity(base, part3d::kPlaneYZ));
  ASSERT_TRUE(builder.NewDrawnSketch(sketches[1], &square, base, 90));
  EntityDriver loft;
  ASSERT_EQ(builder.NewFeatureFromSketches(loft, sketches, 2), 1);
  const auto& profiles = DataOf<host::PartLoft>(builder, PartOf(builder).entities.back().id).profiles;
  ASSERT_EQ(profiles.size(), 2u);
  // Plane 3's axes are -Z and -Y: the sketch's (10, 0) is z = -10, and turned by 90 it is y = -10.
  const std::vector<host::Vec3> first{{25, 0, 0}, {25, 0, -10}, {25, -10, -10}, {25, -10, 0}};
  const std::vector<host::Vec3> second{{0, 0, 0}, {0, -10, 0}, {0, -10, 10}, {0, 0, 10}};
  EXPECT_EQ(profiles[0], first);
  EXPECT_EQ(profiles[1], second);

  // Moved to +40 it lies at x = -40, and a sketch on it follows when the loft is updated.
  ASSERT_TRUE(builder.SetOffsetPlaneFrom(plane, 40, part3d::kPlaneYZ));
  EXPECT_TRUE(DataOf<host::PartPlane>(builder, planeId).direction);
  ASSERT_TRUE(loft->Update());
  EXPECT_EQ(DataOf<host::PartLoft>(builder, PartOf(builder).entities.back().id).profiles[0][1],
            (host::Vec3{-40, 0, -10}));
}

TEST_F(PartBuilderTest, FeaturesRefuseEmptyOrUnequalSketchesAndTakeThePendingLookOnce) {
  CPartBuilder builder("Author", "Comment", "", true, false, false, false);
  const std::size_t entities = PartOf(builder).entities.size();
  std::vector<EntityDriver> sketches(2);
  EntityDriver loft;
  EXPECT_EQ(builder.NewFeatureFromSketches(loft, sketches, 2), 0);
  EXPECT_EQ(builder.NewFeatureFromSketches(loft, sketches, 0), 0);
  EXPECT_EQ(loft, nullptr);
  EXPECT_EQ(PartOf(builder).entities.size(), entities);

  // A triangle and a square make no loft; the pending name stays for the next feature then.
  struct Polygon final : CSketchDrawer {
    explicit Polygon(int n) : n(n) {}
    void Draw(const DocumentDriver& d) override {
      for (int i = 0; i < n; ++i) {
        const double a = 360.0 / n * i * M_PI / 180, b = 360.0 / n * (i + 1) * M_PI / 180;
        d->DrawLine(10 * std::cos(a), 10 * std::sin(a), 10 * std::cos(b), 10 * std::sin(b), 1);
      }
    }
    int n;
  } triangle(3), square(4);
  ASSERT_TRUE(builder.NewDrawnSketchOnOffset(sketches[0], &triangle, 0, part3d::kPlaneXY, 0));
  ASSERT_TRUE(builder.NewDrawnSketchOnOffset(sketches[1], &square, 50, part3d::kPlaneXY, 0));
  builder.SetPendingName("Relief");
  EXPECT_EQ(builder.NewFeatureFromSketches(loft, sketches, 2), 0);
  EXPECT_EQ(PartOf(builder).entities.back().name, "Relief");
  EXPECT_EQ(builder.PendingName(), "");

  // Consuming takes the name once; without consuming it stays; a value of -1 leaves the colour alone.
  builder.SetPendingName("Body");
  EntityDriver feature;
  ASSERT_TRUE(builder.NewFeatureFromSketch(feature, sketches[1], true));
  EXPECT_TRUE(builder.ApplyPendingLook(feature, false, true));
  EXPECT_EQ(feature->Name(), "Body");
  EXPECT_EQ(builder.PendingName(), "Body");
  EXPECT_EQ(feature->Appearance()->Colour(), -1);
  builder.SetPendingLook(0x00FF00);
  EXPECT_TRUE(builder.ApplyPendingLook(feature, true, false));
  EXPECT_EQ(feature->Appearance()->Colour(), -1);
  EXPECT_EQ(builder.PendingLook(), 0x00FF00);
  EXPECT_TRUE(builder.ApplyPendingLook(feature, true, true));
  EXPECT_EQ(feature->Appearance()->Colour(), 0x00FF00);
  EXPECT_EQ(builder.PendingLook(), kNoPendingLook);
  EXPECT_FALSE(builder.ApplyPendingLook(nullptr, true, true));
}

TEST_F(PartBuilderTest, ACutOfTheLoftedReliefGivesTheIsolineWhereItCrossesThatHeight) {
  LevelBuilder builder((folder_ / "Relief.hpt").string());
  EntityDriver loft;
  // A pyramid 100 - |x| - |y|: linear in each quarter, so the cut at 60 is the square |x| + |y| = 40 exactly.
  Loft(builder, [](double x, double y) { return 100 - std::fabs(x) - std::fabs(y); }, loft);
  const auto& profiles = DataOf<host::PartLoft>(builder, PartOf(builder).entities.back().id).profiles;
  ASSERT_EQ(profiles.size(), 9u);
  EXPECT_EQ(profiles[2][0], (host::Vec3{-50, -100 + 50, 100}));  // row x = -50, y = 100 along the row

  EntityDriver level, section;
  ASSERT_TRUE(builder.NewOffsetPlaneFrom(level, 60 * 0.99, part3d::kPlaneXZ));
  ASSERT_TRUE(builder.NewSection(section, level, false));
  ASSERT_TRUE(builder.SetOffsetPlaneFrom(level, 60, part3d::kPlaneXZ));
  auto faces = builder.Faces();
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0]->Colour(), kReliefColour);
  ASSERT_NE(faces[1]->Colour(), kReliefColour);
  EXPECT_EQ(faces[1]->EdgeCount(), 1);

  EntityDriver sketch;
  ASSERT_EQ(builder.NewSketchApplying(sketch, level, faces[1], true, 0), 1);
  const auto& curves = DataOf<host::PartSketch>(builder, PartOf(builder).entities.back().id).curves;
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_TRUE(curves[0].closed);
  ASSERT_EQ(curves[0].points.size(), 12u);  // where the square crosses the grid lines
  for (const host::Pt& p : curves[0].points) EXPECT_NEAR(std::fabs(p.x) + std::fabs(p.y), 40, 1e-9);
  EXPECT_NEAR(Area(curves[0].points), 3200, 1e-9);

  // Finishing the sketch hands its curves and the level's macro over through the buffer.
  ASSERT_TRUE(builder.RedrawSketchWithGroup(sketch, false));
  EXPECT_TRUE(builder.hooked);
  NewFragment();
  ASSERT_TRUE(AttachActiveDocument());
  const dt::reference pasted = GetDocument2D()->PasteBuffer();
  ASSERT_NE(pasted, 0);
  GetDocument2D()->FixGroup(pasted);
  int polylines = 0, macros = 0;
  dt::reference macro = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* c = std::get_if<host::CurveData>(&o.data)) polylines += c->points.size() == 12 && o.owner ? 1 : 0;
    if (const auto* m = std::get_if<host::MacroData>(&o.data)) {
      ++macros;
      macro = o.ref.value();
      ASSERT_TRUE(m->userParams);
      EXPECT_EQ(m->userParams->library, "Isolux.dtw");
    }
  }
  EXPECT_EQ(polylines, 1);  // the isoline, a part of the level's macro
  EXPECT_EQ(macros, 1);
  EXPECT_EQ(dt::MacroParts(macro).size(), 2u);
  const std::string svg = (folder_ / "isoline.svg").string();
  std::string error;
  ASSERT_TRUE(host::testing::RenderActiveDocument(svg, &error)) << error;
  std::stringstream text;
  text << std::ifstream(svg).rdbuf();
  EXPECT_NE(text.str().find("<path"), std::string::npos);

  // The cut follows its plane: at 90 the square is |x| + |y| = 10; above the top there is no section face.
  ASSERT_TRUE(builder.SetOffsetPlaneFrom(level, 90, part3d::kPlaneXZ));
  faces = builder.Faces();
  ASSERT_EQ(faces.size(), 2u);
  EntityDriver higher;
  ASSERT_EQ(builder.NewSketchApplying(higher, level, faces[1], true, 0), 1);
  for (const host::Pt& p : DataOf<host::PartSketch>(builder, PartOf(builder).entities.back().id).curves[0].points)
    EXPECT_NEAR(std::fabs(p.x) + std::fabs(p.y), 10, 1e-9);
  ASSERT_TRUE(builder.SetOffsetPlaneFrom(level, 100.5, part3d::kPlaneXZ));
  EXPECT_EQ(builder.Faces().size(), 1u);
}

TEST_F(PartBuilderTest, ACutThatRunsOffTheLoftGivesOpenCurvesFromTheFirstProfileToTheLast) {
  CPartBuilder builder("Author", "Comment", "", true, false, false, false);
  EntityDriver loft, level, section;
  // A ramp rising along the rows: the cut at 30 crosses the top at y = -70 and the high side wall.
  Loft(builder, [](double, double y) { return y + 100; }, loft);
  ASSERT_TRUE(builder.NewOffsetPlaneFrom(level, 30, part3d::kPlaneXZ));
  ASSERT_TRUE(builder.NewSection(section, level, true));
  auto faces = builder.Faces();
  ASSERT_EQ(faces.size(), 2u);
  EntityDriver sketch;
  ASSERT_EQ(builder.NewSketchApplying(sketch, level, faces[1], true, 0), 2);
  const auto& curves = DataOf<host::PartSketch>(builder, PartOf(builder).entities.back().id).curves;
  ASSERT_EQ(curves.size(), 2u);
  for (const auto& c : curves) {
    EXPECT_FALSE(c.closed);
    ASSERT_EQ(c.points.size(), 9u);  // one point on each row, first row to last
    EXPECT_EQ(c.points.front().x, -100);
    EXPECT_EQ(c.points.back().x, 100);
  }
  EXPECT_DOUBLE_EQ(curves[0].points[4].y, -70);
  EXPECT_DOUBLE_EQ(curves[1].points[4].y, 100);
}

TEST_F(PartBuilderTest, TheBufferPastesIntoASketchClearedFirstWhenAsked) {
  CPartBuilder builder("Author", "Comment", "", true, false, false, false);
  struct Line final : CSketchDrawer {
    void Draw(const DocumentDriver& d) override { d->DrawLine(0, 0, 5, 0, 1); }
  } line;
  EntityDriver sketch;
  ASSERT_TRUE(builder.NewDrawnSketchOnOffset(sketch, &line, 10, part3d::kPlaneXY, 0));
  const int id = PartOf(builder).entities.back().id;

  NewFragment();
  ASSERT_TRUE(AttachActiveDocument());
  const dt::reference upright = GetDocument2D()->DrawLine(0, 0, 0, 7, 1);
  CGroupWalker copier;
  dt::reference group = 0;
  ASSERT_TRUE(copier.CopyToBuffer(GetDocument2D(), group, upright));
  ASSERT_TRUE(builder.PasteIntoSketch(sketch, true, false));
  const auto& curves = DataOf<host::PartSketch>(builder, id).curves;
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].points, (std::vector<host::Pt>{{0, 0}, {0, 7}}));
  EXPECT_EQ(host::inspect::ActiveDocument()->ref.value(), GetDocument2D()->Reference());  // back where it was
}

TEST_F(PartBuilderTest, APartSavesAsHptAndIsFoundOpenByItsFileName) {
  const std::string file = (folder_ / "Dovozoze_Work_Surface.hpt").string();
  auto builder = std::make_unique<CPartBuilder>("Author", "Comment", file, true, false, false, false);
  EntityDriver loft, level, section;
  Loft(*builder, [](double x, double y) { return 100 - std::fabs(x) - std::fabs(y); }, loft);
  ASSERT_TRUE(builder->NewOffsetPlaneFrom(level, 60, part3d::kPlaneXZ));
  ASSERT_TRUE(builder->NewSection(section, level, false));
  const host::Part3D before = PartOf(*builder);
  const dt::reference ref = builder->Document()->Reference();

  EXPECT_EQ(FindOpen3DDocument(file, false), ref);
  EXPECT_EQ(FindOpen3DDocument(file + "x", false), 0);
  EXPECT_EQ(FindOpen3DDocument(file, true), 2);
  EXPECT_EQ(host::inspect::FindDocument(ref), nullptr);
  EXPECT_EQ(FindOpen3DDocument(file, false), 0);

  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  EXPECT_NE(text.str().find("\"section\""), std::string::npos);
  const auto reopened = GetDraftonObject()->NewDocument3D();
  ASSERT_TRUE(reopened->Open(file, true));
  const host::Document* doc = host::inspect::FindDocument(reopened->Reference());
  ASSERT_TRUE(doc && doc->part);
  EXPECT_EQ(*doc->part, before);
  EXPECT_EQ(reopened->FileName(), file);
  EXPECT_EQ(FindOpen3DDocument(file, false), reopened->Reference());

  // A drawing is no part: the 3D document object refuses it and leaves nothing open.
  const std::string drawing = (folder_ / "plan.hfr").string();
  ASSERT_TRUE(dt::SaveDocument(host::inspect::OpenDocuments().front()->ref.value(), drawing));
  const std::size_t open = host::inspect::OpenDocuments().size();
  EXPECT_FALSE(GetDraftonObject()->NewDocument3D()->Open(drawing, true));
  EXPECT_EQ(host::inspect::OpenDocuments().size(), open);
}

}  // namespace
}  // namespace appbase
