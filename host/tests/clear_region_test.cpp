#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fragment_fixture.h"
#include "sheet_fixture.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "host/region/document_clear.h"

namespace {

// The square from (x0, y0) to (x1, y1) as an outline group of four segments.
dt::reference Square(double x0, double y0, double x1, double y1) {
  const dt::reference g = dt::NewGroup(1);
  dt::LineSeg(x0, y0, x1, y0, 1);
  dt::LineSeg(x1, y0, x1, y1, 1);
  dt::LineSeg(x1, y1, x0, y1, 1);
  dt::LineSeg(x0, y1, x0, y0, 1);
  dt::EndGroup();
  return g;
}

class ClearRegion : public FragmentFixture {
 protected:

  template <class Data>
  static std::vector<const Data*> Parts(dt::reference macro) {
    std::vector<const Data*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.owner.value() == macro && std::holds_alternative<Data>(o.data)) out.push_back(&std::get<Data>(o.data));
    }
    return out;
  }
};

TEST_F(ClearRegion, CutsSegmentsArcsCirclesAndHatchesInsideTheOutline) {
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  dt::LineSeg(-10, 0, 10, 0, 2);        // split in two
  dt::LineSeg(-10, 5, 10, 5, 1);        // far away: untouched
  dt::Circle(0, 0, 1, 1);               // inside: gone
  dt::ArcByAngle(0, 0, 4, 0, 180, 1, 1);  // the top half circle: crosses the square twice? no: outside
  dt::Circle(2, 0, 1, 1);               // half inside: an arc is left
  dt::Hatch(0, 45, 3, 0, 0, 0);
  dt::LineSeg(-6, -1, 6, -1, 1);
  dt::LineSeg(6, -1, 6, 1, 1);
  dt::LineSeg(6, 1, -6, 1, 1);
  dt::LineSeg(-6, 1, -6, -1, 1);
  dt::EndObj();
  const dt::reference macro = dt::EndObj();
  dt::EndGroup();
  const dt::reference outline = Square(-2, -2, 2, 2);

  ASSERT_TRUE(dt::OpenMacro(macro));
  ASSERT_TRUE(dt::ClearRegion(group, outline, dt::kClearInside));
  dt::EndObj();
  dt::DeleteGroup(outline);
  dt::StoreTmpGroup(group);

  std::vector<std::pair<double, double>> axis;
  for (const auto& s : dt::SegmentsOf(macro)) {
    if (s.param.y1 == 0 && s.param.y2 == 0) axis.emplace_back(std::min(s.param.x1, s.param.x2), std::max(s.param.x1, s.param.x2));
    EXPECT_EQ(s.param.style, s.param.y1 == 5 ? 1 : 2);
  }
  std::sort(axis.begin(), axis.end());
  ASSERT_EQ(axis.size(), 2u);
  EXPECT_NEAR(axis[0].first, -10, 1e-6);
  EXPECT_NEAR(axis[0].second, -2, 1e-6);
  EXPECT_NEAR(axis[1].first, 2, 1e-6);
  EXPECT_NEAR(axis[1].second, 10, 1e-6);
  EXPECT_EQ(dt::SegmentsOf(macro).size(), 3u);
  EXPECT_TRUE(Parts<host::CircleData>(macro).empty());
  // The arc of radius 4 stays whole; of the circle at (2, 0) the part right of x = 2 is left.
  const auto arcs = Parts<host::ArcData>(macro);
  ASSERT_EQ(arcs.size(), 2u);
  const host::ArcData* cut = arcs[0]->r == 1 ? arcs[0] : arcs[1];
  EXPECT_NEAR(cut->a1, 270, 1e-3);
  EXPECT_NEAR(cut->a2, 90, 1e-3);
  // The hatch keeps what lies outside the square.
  const auto hatches = Parts<host::HatchData>(macro);
  ASSERT_EQ(hatches.size(), 1u);
  double minInsideX = 1e9;
  for (const auto& piece : hatches[0]->boundary) {
    for (const auto& p : {piece.segment.a, piece.segment.b}) {
      if (std::abs(p.x) < 6 - 1e-9) minInsideX = std::min(minInsideX, std::abs(p.x));
    }
  }
  EXPECT_NEAR(minInsideX, 2, 1e-6);
  EXPECT_EQ(host::inspect::FindObject(macro)->type, dt::MACRO_OBJ);
}

// Mode 0 keeps the inside.
TEST_F(ClearRegion, KeepingTheInsideDropsWhatLiesOutside) {
  const dt::reference group = dt::NewGroup(1);
  const dt::reference across = dt::LineSeg(-10, 0, 10, 0, 1);
  const dt::reference inside = dt::LineSeg(-1, 1, 1, 1, 1);
  const dt::reference outside = dt::LineSeg(-10, 5, 10, 5, 1);
  dt::EndGroup();
  const dt::reference outline = Square(-2, -2, 2, 2);
  ASSERT_TRUE(dt::ClearRegion(group, outline, 0));
  EXPECT_FALSE(host::inspect::FindObject(outside));
  ASSERT_TRUE(host::inspect::FindObject(inside));
  const auto* cut = std::get_if<host::SegmentData>(&host::inspect::FindObject(across)->data);
  ASSERT_TRUE(cut);
  EXPECT_NEAR(std::min(cut->a.x, cut->b.x), -2, 1e-6);
  EXPECT_NEAR(std::max(cut->a.x, cut->b.x), 2, 1e-6);
  EXPECT_EQ(dt::GroupObjects(group).size(), 2u);
}

TEST_F(ClearRegion, KeepingTheInsideTrimsToTheOutlineAndDropsWhatLiesOutside) {
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  dt::LineSeg(-10, 0, 10, 0, 2);   // trimmed to -2..2
  dt::LineSeg(-10, 5, 10, 5, 1);   // outside: gone
  dt::Circle(0, 0, 1, 1);          // inside: whole
  dt::Circle(2, 0, 1, 1);          // half inside: the left arc is left
  const dt::reference macro = dt::EndObj();
  dt::LineSeg(20, 20, 30, 30, 1);  // a top-level object far away: gone too
  dt::EndGroup();
  const dt::reference outline = Square(-2, -2, 2, 2);

  ASSERT_TRUE(dt::ClearRegion(group, outline, dt::kKeepInside));
  dt::DeleteGroup(outline);
  dt::StoreTmpGroup(group);

  const auto segments = dt::SegmentsOf(macro);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(std::min(segments[0].param.x1, segments[0].param.x2), -2, 1e-6);
  EXPECT_NEAR(std::max(segments[0].param.x1, segments[0].param.x2), 2, 1e-6);
  EXPECT_EQ(Parts<host::CircleData>(macro).size(), 1u);
  const auto arcs = Parts<host::ArcData>(macro);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0]->a1, 90, 1e-3);
  EXPECT_NEAR(arcs[0]->a2, 270, 1e-3);
  std::size_t tops = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) tops += o.owner.value() == 0 && o.type == dt::LINESEG_OBJ;
  EXPECT_EQ(tops, 0u);
}

TEST_F(ClearRegion, AnOpenOutlineEnclosesNothingAndBadArgumentsFail) {
  const dt::reference group = dt::NewGroup(1);
  dt::LineSeg(-10, 0, 10, 0, 1);
  dt::EndGroup();
  const dt::reference open = dt::NewGroup(1);
  dt::LineSeg(-2, -2, 2, 2, 1);
  dt::LineSeg(2, 2, -2, 2, 1);
  dt::EndGroup();
  EXPECT_TRUE(dt::ClearRegion(group, open, dt::kClearInside));
  EXPECT_EQ(dt::GroupObjects(group).size(), 1u);
  EXPECT_TRUE(dt::ClearRegion(group, open, dt::kKeepInside));
  EXPECT_EQ(dt::GroupObjects(group).size(), 1u);
  EXPECT_FALSE(dt::ClearRegion(group, open, 2));
  EXPECT_FALSE(dt::ClearRegion(0, open, dt::kClearInside));
  EXPECT_FALSE(dt::ClearRegion(group, 0, dt::kClearInside));
}

// The members clear of the outline's box are passed over before any region is made: a group of them
// alone stays as it is, and a member that only the curve's bulge reaches, beyond its points' box, is
// still cut.
TEST_F(ClearRegion, MembersClearOfTheOutlineStayAndTheCurvesBulgeStillCuts) {
  const auto segment = [](dt::reference ref) { return std::get<host::SegmentData>(host::inspect::FindObject(ref)->data); };
  const dt::reference far = dt::NewGroup(1);
  const dt::reference below = dt::LineSeg(20, -1, 30, -1, 1);
  dt::Circle(25, 25, 2, 1);
  dt::EndGroup();
  // A smooth closed curve through the corners of a square bulges beyond them.
  const dt::reference curve = dt::NewGroup(1);
  ASSERT_TRUE(dt::Bezier(1, 1));
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) dt::Point(x, y, 1);
  ASSERT_NE(dt::EndObj(), 0);
  dt::EndGroup();
  EXPECT_TRUE(dt::ClearRegion(far, curve, dt::kClearInside));
  EXPECT_EQ(dt::GroupObjects(far).size(), 2u);
  EXPECT_EQ(segment(below).a.x, 20);

  const dt::reference bulge = dt::NewGroup(1);
  const dt::reference across = dt::LineSeg(10.1, 5, 30, 5, 1);  // starts inside the bulge, right of every point
  dt::EndGroup();
  EXPECT_TRUE(dt::ClearRegion(bulge, curve, dt::kClearInside));
  ASSERT_EQ(dt::GroupObjects(bulge).size(), 1u);
  EXPECT_GT(std::min(segment(across).a.x, segment(across).b.x), 11) << "the part inside the bulge is gone";
}

TEST_F(ClearRegion, NurbsAreClampedToTheirEndsAndJoinAHatchBoundary) {
  ASSERT_TRUE(dt::Nurbs(3, 0, 1));
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 2.0}, {3.0, 2.0}, {4.0, 0.0}}) dt::NurbsPoint(x, y, 1.0);
  const dt::reference curve = dt::EndObj();
  const auto* data = std::get_if<host::CurveData>(&host::inspect::FindObject(curve)->data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->points.front(), (host::Pt{0, 0}));
  EXPECT_EQ(data->points.back(), (host::Pt{4, 0}));
  EXPECT_NEAR(data->points[data->points.size() / 2].y, 1.5, 1e-9);  // the Bezier of degree 3 at t = 1/2
  dt::Hatch(0, 45, 3, 0, 0, 0);
  dt::LineSeg(4, 0, 0, 0, 1);
  ASSERT_TRUE(dt::Nurbs(3, 0, 1));
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 2.0}, {3.0, 2.0}, {4.0, 0.0}}) dt::NurbsPoint(x, y, 1.0);
  EXPECT_EQ(dt::EndObj(), 1);
  const dt::reference hatch = dt::EndObj();
  const auto& h = std::get<host::HatchData>(host::inspect::FindObject(hatch)->data);
  EXPECT_GT(h.boundary.size(), 10u);
}

// A sheet of a main view and a detail at 1:2 at (250, 150), turned 30 degrees: a region drawn in the
// detail cuts what lies under it there.
class ClearRegionInViews : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    main_ = dt::CurrentView();
    dt::ViewRecord v;
    dt::ZeroRecord(v);
    v.x = 250;
    v.y = 150;
    v.scale = 0.5;
    v.angle = 30;
    v.state = 1;
    detail_ = dt::CreateSheetView(v);
    ASSERT_NE(detail_, 0);
  }
  // The segment's x extent, or nothing when it is gone.
  static std::optional<std::pair<double, double>> Span(dt::reference segment) {
    const host::Object* o = host::inspect::FindObject(segment);
    if (!o) return std::nullopt;
    const auto& s = std::get<host::SegmentData>(o->data);
    return std::pair{std::min(s.a.x, s.b.x), std::max(s.a.x, s.b.x)};
  }
  // The segments of the view lying on y = 0 of it, by their x extents.
  static std::vector<std::pair<double, double>> OnAxis(dt::reference view) {
    std::vector<std::pair<double, double>> spans;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* s = std::get_if<host::SegmentData>(&o.data);
      if (s && o.view.value() == view && std::abs(s->a.y) < 1e-6 && std::abs(s->b.y) < 1e-6)
        spans.emplace_back(std::min(s->a.x, s->b.x), std::max(s->a.x, s->b.x));
    }
    std::sort(spans.begin(), spans.end());
    return spans;
  }
  dt::reference main_ = 0, detail_ = 0;
};

TEST_F(ClearRegionInViews, TheWholeDrawingIsCutOnlyInTheViewTheOutlineLiesIn) {
  // The same line at the same numbers of both views; the outline drawn in the detail.
  ASSERT_TRUE(dt::MakeViewCurrent(main_));
  const dt::reference mainLine = dt::LineSeg(-10, 0, 10, 0, 1);
  ASSERT_TRUE(dt::MakeViewCurrent(detail_));
  dt::LineSeg(-10, 0, 10, 0, 1);
  const dt::reference outline = Square(-2, -2, 2, 2);
  // The main view current while the library clears (it redraws an element of the detail).
  ASSERT_TRUE(dt::MakeViewCurrent(main_));
  ASSERT_TRUE(dt::ClearRegionOfDocument(outline, dt::kClearInside));
  EXPECT_EQ(Span(mainLine), (std::pair<double, double>{-10, 10})) << "the main view's line stays whole";
  const auto cut = OnAxis(detail_);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_NEAR(cut[0].second, -2, 1e-6);
  EXPECT_NEAR(cut[1].first, 2, 1e-6);
}

TEST_F(ClearRegionInViews, AGroupOfSeveralViewsIsCutWhereTheRegionLiesOnTheSheet) {
  // The detail's square of side 4 at its origin is (250, 150) on the sheet, 2 mm round it turned 30
  // degrees; a main view line through that point along the detail's x axis loses 2 mm each way.
  ASSERT_TRUE(dt::MakeViewCurrent(main_));
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const dt::reference group = dt::NewGroup(1);
  const dt::reference across = dt::LineSeg(250 - 20 * c, 150 - 20 * s, 250 + 20 * c, 150 + 20 * s, 1);
  const dt::reference clear = dt::LineSeg(0, 0, 10, 0, 1);
  dt::EndGroup();
  ASSERT_TRUE(dt::MakeViewCurrent(detail_));
  const dt::reference outline = Square(-2, -2, 2, 2);
  ASSERT_TRUE(dt::ClearRegion(group, outline, dt::kClearInside));
  dt::StoreTmpGroup(group);
  EXPECT_EQ(Span(clear), (std::pair<double, double>{0, 10}));
  std::vector<double> ends;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* seg = std::get_if<host::SegmentData>(&o.data);
    if (!seg || o.ref.value() == clear || o.view.value() != main_) continue;
    for (const host::Pt p : {seg->a, seg->b}) ends.push_back((p.x - 250) * c + (p.y - 150) * s);
  }
  std::sort(ends.begin(), ends.end());
  ASSERT_EQ(ends.size(), 4u) << "the line through the region split in two: " << across;
  EXPECT_NEAR(ends[0], -20, 1e-6);
  EXPECT_NEAR(ends[1], -1, 1e-6) << "the region is 1 mm round the point on the sheet";
  EXPECT_NEAR(ends[2], 1, 1e-6);
  EXPECT_NEAR(ends[3], 20, 1e-6);
}

}  // namespace
