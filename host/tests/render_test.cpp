#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/render/dimension_text.h"
#include "host/render/layout.h"
#include "host/render/raster_bands.h"
#include "host/render/render.h"
#include "host/render/spline.h"
#include "host/render/title_block.h"
#include "hostapi/view_params.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using render::DisplayItem;
using render::DisplayList;
using render::Path;
using render::PathOp;
using render::Stroke;
using render::TextRun;

constexpr double kEps = 1e-9;

Document Sheet(int format, int orientation) {
  Document doc;
  doc.ref = DocumentRef{1};
  doc.type = dt::kDocSheetStandard;
  dt::ZeroRecord(doc.sheet);
  doc.sheet.format.standard = {static_cast<std::uint8_t>(format), 1, static_cast<std::uint8_t>(orientation)};
  doc.views.push_back(View{ViewRef{2}, 0, 0, 0, 1, 0, 1, ""});
  return doc;
}

dt::reference AddView(Document& doc, dt::reference ref, int number, double x, double y, double scale,
                      double angle, const std::string& name) {
  doc.views.push_back(View{ViewRef{ref}, number, x, y, scale, angle, 1, name});
  return ref;
}

dt::reference Add(Document& doc, dt::reference view, Payload data, int style = 1, int type = 0) {
  Object o;
  o.ref = ObjectRef{static_cast<dt::reference>(1000 + doc.objects.size())};
  o.type = type;
  o.style = style;
  o.view = ViewRef{view};
  o.data = std::move(data);
  return doc.objects.Append(std::move(o)).ref.value();
}

std::vector<const DisplayItem*> ItemsOf(const DisplayList& list, dt::reference object) {
  std::vector<const DisplayItem*> out;
  for (const auto& item : list.items) {
    if (item.object == object) out.push_back(&item);
  }
  return out;
}

template <typename T>
std::vector<const T*> ShapesOf(const DisplayList& list, dt::reference object) {
  std::vector<const T*> out;
  for (const auto* item : ItemsOf(list, object)) {
    if (const T* t = std::get_if<T>(&item->shape)) out.push_back(t);
  }
  return out;
}

std::string AllText(const DisplayList& list, dt::reference object) {
  std::string text;
  for (const auto* t : ShapesOf<TextRun>(list, object)) text += t->text;
  return text;
}

// The box a horizontal text run covers.
struct Box {
  double x0, y0, x1, y1;
};
Box BoxOf(const TextRun& t) { return {t.p.x, t.p.y, t.p.x + t.width, t.p.y + t.height}; }
bool Inside(const Box& inner, double x, double y, double w, double h) {
  return inner.x0 >= x - kEps && inner.y0 >= y - kEps && inner.x1 <= x + w + kEps && inner.y1 <= y + h + kEps;
}

DimensionData Dim(DimKind kind, double value) {
  DimensionData d;
  d.kind = kind;
  d.value = value;
  return d;
}

TEST(DimensionTextTest, ComposesWhatTheHostShows) {
  auto with = [](DimensionData d, auto change) {
    change(d);
    return d;
  };
  const Item times{"", dt::kSymbolTimes, 0};
  struct Case {
    DimensionData dim;
    int precision;
    const char* text;
  };
  const std::vector<Case> cases = {
      {Dim(DimKind::kLinear, 100), 1, "100,0"},
      {Dim(DimKind::kLinear, 3.14159), 2, "3,14"},
      {Dim(DimKind::kLinear, 12.46), 0, "12"},
      {Dim(DimKind::kLinear, -0.00001), 1, "0,0"},
      {Dim(DimKind::kRadial, 12.5), 1, "12,5"},  // no "R" from the host
      {Dim(DimKind::kAngular, 45), 1, "45,0\u00B0"},
      {with(Dim(DimKind::kDiametral, 50), [](auto& d) { d.text.diameterSign = true; }), 1, "\u230050,0"},
      {with(Dim(DimKind::kLinear, 60), [&](auto& d) { d.text.items = {{"3", 0, 0}, times, {"20=", 0, 0}}; }), 1,
       "3\u00D720=60,0"},
      {with(Dim(DimKind::kLinear, 60),
            [](auto& d) {
              d.text.userText = true;
              d.text.items = {{"R12,5", 0, 0}};
              d.text.suffix = {{"", dt::kSymbolRough, 0}};
            }),
       1, "R12,5*"},
      {with(Dim(DimKind::kLinear, 7),
            [](auto& d) {
              d.text.userText = true;
              d.text.diameterSign = true;
              d.text.items = {{"8", 0, 0}};
            }),
       3, "\u23008"},
      {with(Dim(DimKind::kAngular, 30),
            [](auto& d) {
              d.text.userText = true;
              d.text.items = {{"30,5&1", 0, 0}};
            }),
       1, "30,5\u00B0"},
      {with(Dim(DimKind::kLinear, 7),
            [](auto& d) {
              d.text.userText = true;
              d.text.items = {{"&12", 0, 0}};
            }),
       1, "&12"},
  };
  for (const auto& c : cases) EXPECT_EQ(render::DimensionText(c.dim, c.precision), c.text) << c.text;
}

TEST(TitleBlockTest, CellsLieInsideTheBlockWithoutOverlapping) {
  const auto cells = render::StampCells();
  for (const auto& c : cells) {
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= render::kTitleBlockWidth &&
                c.y + c.h <= render::kTitleBlockHeight)
        << c.number;
    for (const auto& o : cells) {
      if (&o == &c) continue;
      const bool apart = c.x + c.w <= o.x || o.x + o.w <= c.x || c.y + c.h <= o.y || o.y + o.h <= c.y;
      EXPECT_TRUE(apart) << c.number << " overlaps " << o.number;
    }
  }
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 110}) EXPECT_NE(render::FindStampCell(n), nullptr) << n;
}

TEST(DisplayListTest, SheetStampTextsSitInTheirCells) {
  Document doc = Sheet(3, 1);  // A3 landscape: 420 x 297
  doc.stamp = {{1, "Патрубок цилиндрический с очень длинным наименованием изделия"},
               {2, "АБВГ.123456.001"},
               {6, "1:2,5"},
               {8, "1"},
               {110, "Иванов"}};
  const DisplayList list = render::BuildDisplayList(doc, {});
  EXPECT_EQ(list.x0, 0);
  EXPECT_EQ(list.x1, 420);
  EXPECT_EQ(list.y1, 297);
  const Pt o = render::TitleBlockOrigin(420);
  EXPECT_EQ(o.x, 230);
  EXPECT_EQ(o.y, 5);
  for (const auto& [number, text] : doc.stamp) {
    const render::StampCell* cell = render::FindStampCell(number);
    ASSERT_NE(cell, nullptr);
    std::string shown;
    for (const auto& item : list.items) {
      const auto* run = std::get_if<TextRun>(&item.shape);
      if (!run || item.stampCell != number) continue;
      shown += run->text;
      EXPECT_TRUE(Inside(BoxOf(*run), o.x + cell->x, o.y + cell->y, cell->w, cell->h)) << number;
    }
    EXPECT_EQ(shown, text) << number;
  }
}

TEST(DisplayListTest, ObjectsLandWhereTheirViewPutsThem) {
  Document doc = Sheet(3, 1);
  const auto main = AddView(doc, 3, 1, 100, 50, 0.5, 0, "Главный вид");
  const auto turned = AddView(doc, 4, 2, 200, 100, 2, 90, "Вид сверху");
  const auto inMain = Add(doc, main, SegmentData{{0, 0}, {20, 10}});
  const auto inTurned = Add(doc, turned, SegmentData{{0, 0}, {10, 0}});
  const auto inSystem = Add(doc, 2, SegmentData{{1, 2}, {3, 4}});
  const auto arc = Add(doc, turned, ArcData{{0, 0}, 5, 10, 80, -1});
  const DisplayList list = render::BuildDisplayList(doc, {});

  auto ends = [&](dt::reference ref) {
    const auto strokes = ShapesOf<Stroke>(list, ref);
    EXPECT_EQ(strokes.size(), 1u);
    return std::make_pair(strokes[0]->path.ops.front().p, strokes[0]->path.ops.back().p);
  };
  auto [a, b] = ends(inMain);
  EXPECT_NEAR(a.x, 100, kEps);
  EXPECT_NEAR(a.y, 50, kEps);
  EXPECT_NEAR(b.x, 110, kEps);
  EXPECT_NEAR(b.y, 55, kEps);
  std::tie(a, b) = ends(inTurned);
  EXPECT_NEAR(b.x, 200, kEps);
  EXPECT_NEAR(b.y, 120, kEps);
  std::tie(a, b) = ends(inSystem);
  EXPECT_NEAR(a.x, 1, kEps);
  EXPECT_NEAR(b.y, 4, kEps);
  EXPECT_EQ(ShapesOf<Stroke>(list, inMain)[0]->pen.width, 0.5);

  const PathOp& op = ShapesOf<Stroke>(list, arc)[0]->path.ops[0];
  EXPECT_EQ(op.kind, PathOp::kArc);
  EXPECT_FALSE(op.ccw);
  EXPECT_NEAR(op.r, 10, kEps);
  EXPECT_NEAR(op.a1, 100, kEps);
  EXPECT_NEAR(op.a2, 170, kEps);

  // Whatever state its view has, an object is drawn where the view puts it.
  for (const int state : {dt::kViewActive, dt::kViewBeside, dt::kViewSetAside, dt::kViewCurrent}) {
    doc.views[2].state = state;
    const DisplayList again = render::BuildDisplayList(doc, {});
    ASSERT_EQ(ShapesOf<Stroke>(again, inTurned).size(), 1u) << "state " << state;
    EXPECT_NEAR(ShapesOf<Stroke>(again, inTurned)[0]->path.ops.back().p.y, 120, kEps) << "state " << state;
  }
}

// Its angles are directions seen from the centre, measured from the first axis.
TEST(DisplayListTest, EllipticArcRunsBetweenTheDirectionsItsRecordGives) {
  Document doc = Sheet(3, 1);
  const auto ccw = Add(doc, 2, EllipseArcData{{101, 177.3}, 20, 14, 360, 158, 22, 1});
  const auto cw = Add(doc, 2, EllipseArcData{{0, 0}, 10, 5, 90, 0, -90, -1});
  const DisplayList list = render::BuildDisplayList(doc, {});
  const auto& ops = ShapesOf<Stroke>(list, ccw).at(0)->path.ops;
  EXPECT_NEAR(ops.front().p.x, 83.68, 0.01);
  EXPECT_NEAR(ops.front().p.y, 184.3, 0.01);
  EXPECT_NEAR(ops.back().p.x, 118.32, 0.01);
  EXPECT_NEAR(ops.back().p.y, 184.3, 0.01);
  double lowest = 1e9;
  for (const PathOp& op : ops) lowest = std::min(lowest, op.p.y);
  EXPECT_NEAR(lowest, 177.3 - 14, 0.05) << "counter-clockwise from 158 to 22 passes below the centre";
  // First axis along +y: from the end of the first axis clockwise a quarter, to (5, 0).
  const auto& turned = ShapesOf<Stroke>(list, cw).at(0)->path.ops;
  EXPECT_NEAR(turned.front().p.x, 0, kEps);
  EXPECT_NEAR(turned.front().p.y, 10, kEps);
  EXPECT_NEAR(turned.back().p.x, 5, kEps);
  EXPECT_NEAR(turned.back().p.y, 0, kEps);
  EXPECT_GT(turned[turned.size() / 2].p.x, 0) << "clockwise through the first quadrant";
}

TEST(DisplayListTest, LinearDimensionShowsItsValueAboveItsLine) {
  Document doc = Sheet(3, 1);
  const auto view = AddView(doc, 3, 1, 100, 50, 0.5, 0, "");
  DimensionData d = Dim(DimKind::kLinear, 40);
  d.p1 = {0, 0};
  d.p2 = {40, 0};
  d.dy = -10;  // sheet mm below the points
  const auto inside = Add(doc, view, d, 2);
  d.arrows = {2, 2, true, 2};  // outside arrows, text beyond the right end
  const auto outside = Add(doc, view, d, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});

  const auto texts = ShapesOf<TextRun>(list, inside);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "40,0");
  EXPECT_NEAR(texts[0]->p.x + texts[0]->width / 2, 110, 1e-6);  // centred between 100 and 120
  EXPECT_GT(texts[0]->p.y, 40);                                 // above the line at y = 40
  EXPECT_LT(texts[0]->p.y, 43);
  // Two extension lines, the dimension line and two arrow heads.
  EXPECT_EQ(ShapesOf<Stroke>(list, inside).size(), 3u);
  EXPECT_EQ(ShapesOf<render::Fill>(list, inside).size(), 2u);

  const auto beyond = ShapesOf<TextRun>(list, outside);
  ASSERT_EQ(beyond.size(), 1u);
  EXPECT_GT(beyond[0]->p.x, 120 + 5);  // past the outside arrow
}

// Where a linear dimension's placement puts its text: 1 beyond the left end, 2 beyond the right, 3 there
// under the line; a running dimension (an arrow at one end only, its base bare or dotted) has its 2 and
// 3 beyond its arrowed end.
TEST(DisplayListTest, LinearDimensionPlacementsPutTheTextBesideAnEnd) {
  struct Case {
    int first, second, placement;
    int end;     // 0 the middle, -1 beyond x 100, 1 beyond x 140
    bool under;  // the text under the line at y 40
  };
  for (const Case& c : {Case{1, 1, 0, 0, false}, Case{2, 2, 1, -1, false}, Case{2, 2, 2, 1, false},
                        Case{1, 1, 3, 1, true}, Case{4, 1, 2, 1, false}, Case{0, 1, 3, 1, true},
                        Case{1, 4, 2, -1, false}, Case{1, 0, 3, -1, true}}) {
    Document doc = Sheet(3, 1);
    const auto view = AddView(doc, 3, 1, 100, 50, 0.5, 0, "");
    DimensionData d = Dim(DimKind::kLinear, 40);
    d.p1 = {0, 0};
    d.p2 = {80, 0};
    d.dy = -10;
    d.arrows = {c.first, c.second, false, c.placement};
    const auto dim = Add(doc, view, d, 2);
    const auto texts = ShapesOf<TextRun>(render::BuildDisplayList(doc, {}), dim);
    ASSERT_EQ(texts.size(), 1u);
    const TextRun& t = *texts[0];
    const std::string what = std::to_string(c.first) + "/" + std::to_string(c.second) + " placement " +
                             std::to_string(c.placement);
    if (c.end == 0) EXPECT_NEAR(t.p.x + t.width / 2, 120, 1e-6) << what;
    if (c.end < 0) EXPECT_LT(t.p.x + t.width, 100) << what;
    if (c.end > 0) EXPECT_GT(t.p.x, 140) << what;
    if (c.under) EXPECT_LT(t.p.y + t.height, 40) << what;
    else EXPECT_GT(t.p.y, 40) << what;
  }
}

// A dimension's second text goes under its line, the value above it (here on a shelf to the right).
TEST(DisplayListTest, TextBelowTheLineHangsUnderIt) {
  Document doc = Sheet(3, 1);
  DimensionData d = Dim(DimKind::kDiametral, 25.4);
  d.centre = {100, 100};
  d.radius = 12.7;
  d.angle = 0;
  d.arrows = {1, 1, false, 2};
  d.text.diameterSign = true;
  d.text.suffix = {{"H11", 0, 0}};
  d.text.below = {{"186 отв.", 0, 0}};
  const auto dim = Add(doc, 0, d, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});
  const auto texts = ShapesOf<TextRun>(list, dim);
  const TextRun* value = nullptr;
  const TextRun* below = nullptr;
  for (const TextRun* t : texts) (t->text.find("отв.") != std::string::npos ? below : value) = t;
  ASSERT_NE(value, nullptr);
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(below->text, "186 отв.");
  EXPECT_GT(value->p.y, 100);  // over the dimension line at y = 100
  EXPECT_LT(below->p.y, 100);  // under it
  EXPECT_NEAR(below->p.x + below->width / 2, value->p.x + value->width / 2, 1e-6);
}

// A dimension text that would print over one placed before (or over a leader's text) slides along its
// own line to the nearest free spot; the dimension's values and line stay.
TEST(DisplayListTest, ADimensionTextMovesAlongItsLineToAFreeSpot) {
  Document doc = Sheet(3, 1);
  DimensionData d = Dim(DimKind::kLinear, 40);
  d.p1 = {100, 100};
  d.p2 = {140, 100};
  d.dy = -10;
  const auto first = Add(doc, 0, d, 2);
  const auto second = Add(doc, 0, d, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});
  const TextRun& a = *ShapesOf<TextRun>(list, first).at(0);
  const TextRun& b = *ShapesOf<TextRun>(list, second).at(0);
  EXPECT_NEAR(a.p.x + a.width / 2, 120, 1e-6);  // the first keeps the middle
  EXPECT_NEAR(b.p.y, a.p.y, 1e-9);              // the second stays on its line
  EXPECT_GE(std::fabs((b.p.x + b.width / 2) - 120), b.width);  // beside the first, not over it
}

TEST(DisplayListTest, EveryDimensionKindReadsItsValue) {
  Document doc = Sheet(3, 1);
  DimensionData angular = Dim(DimKind::kAngular, 90);
  angular.centre = {200, 150};
  angular.p1 = {210, 150};
  angular.p2 = {200, 160};
  angular.ang2 = 90;
  angular.radius = 20;
  DimensionData radial = Dim(DimKind::kRadial, 15);
  radial.centre = {100, 100};
  radial.radius = 15;
  radial.angle = 45;
  radial.text = {true, false, {{"R15", 0, 0}}, {}, {}};
  DimensionData diametral = Dim(DimKind::kDiametral, 30);
  diametral.centre = {100, 100};
  diametral.radius = 15;
  diametral.text.diameterSign = true;
  DimensionData arc = Dim(DimKind::kArc, 31.4);
  arc.centre = {300, 100};
  arc.p1 = {320, 100};
  arc.p2 = {300, 120};
  arc.radius = 20;
  arc.ang2 = 90;
  arc.dx = 10;
  const auto a = Add(doc, 0, angular, 2);
  const auto r = Add(doc, 0, radial, 2);
  const auto dd = Add(doc, 0, diametral, 2);
  const auto l = Add(doc, 0, arc, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});
  EXPECT_EQ(AllText(list, a), "90,0\u00B0");
  EXPECT_EQ(AllText(list, r), "R15");
  EXPECT_EQ(AllText(list, dd), "\u230030,0");
  EXPECT_EQ(AllText(list, l), "31,4");
  // The angular text sits outside its arc, near the bisector.
  const TextRun& t = *ShapesOf<TextRun>(list, a)[0];
  const double cx = t.p.x + std::cos(t.angle * M_PI / 180) * t.width / 2;
  const double cy = t.p.y + std::sin(t.angle * M_PI / 180) * t.width / 2;
  EXPECT_GT(std::hypot(cx - 200, cy - 150), 20);
  EXPECT_NEAR(std::atan2(cy - 150, cx - 200) * 180 / M_PI, 45, 10);
}

// Straight strokes of an object: the extension lines of an angular dimension.
int StraightStrokes(const DisplayList& list, dt::reference object) {
  int n = 0;
  for (const auto* s : ShapesOf<Stroke>(list, object))
    for (const auto& op : s->path.ops) n += op.kind == PathOp::kLine;
  return n;
}

TEST(DisplayListTest, AnAngularSideEndingOnItsArcHasNoExtensionWhateverTheRounding) {
  // The host puts a side's point on the arc; a turn or a mirror of the dimension leaves it a
  // rounding off, inside or outside.
  const double kRounding = 3e-13;
  auto count = [](double r1, double r2) {
    Document doc = Sheet(3, 1);
    DimensionData d = Dim(DimKind::kAngular, 90);
    d.centre = {200, 150};
    d.radius = 20;
    d.ang2 = 90;
    d.p1 = {200 + r1, 150};
    d.p2 = {200, 150 + r2};
    const auto ref = Add(doc, 0, d, 2);
    return StraightStrokes(render::BuildDisplayList(doc, {}), ref);
  };
  const int onArc = count(20, 20);
  for (auto [r1, r2] : {std::pair{20 - kRounding, 20 + kRounding}, {20 + kRounding, 20 - kRounding}})
    EXPECT_EQ(count(r1, r2), onArc) << r1 << " " << r2;
  EXPECT_EQ(count(10, 20), onArc + 1);  // a shorter side is drawn out to the arc
  EXPECT_EQ(count(30, 20), onArc);      // a longer one already meets it
}

TEST(DisplayListTest, TechnicalRequirementsGoAboveTheTitleBlockOrIntoTheirPlace) {
  Document doc = Sheet(3, 1);
  doc.technicalDemand = TechnicalDemandData{ObjectRef{50}, {Line{{{"1. *Размеры для справок.", 0, 0}}, 4096}}, {}};
  DisplayList list = render::BuildDisplayList(doc, {});
  auto runs = ShapesOf<TextRun>(list, 50);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]->text, "1. *Размеры для справок.");
  EXPECT_GE(runs[0]->p.y, 60);  // the title block ends at 5 + 55
  EXPECT_GE(runs[0]->p.x, 230);

  doc.technicalDemand->placement = {{Pt{410, 70}, Pt{230, 80}}};
  list = render::BuildDisplayList(doc, {});
  runs = ShapesOf<TextRun>(list, 50);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(runs[0]->p.x, 230, kEps);
  EXPECT_TRUE(Inside(BoxOf(*runs[0]), 230, 70, 180, 10));

  // More lines than the place holds grow upwards, never into the title block.
  doc.technicalDemand->lines.assign(6, Line{{{"Строка", 0, 0}}, 4096});
  list = render::BuildDisplayList(doc, {});
  for (const auto* run : ShapesOf<TextRun>(list, 50)) EXPECT_GE(run->p.y, 70 - kEps);
}

TEST(DisplayListTest, HatchIsClippedToItsBoundaryWithLinesAtItsStep) {
  Document doc = Sheet(3, 1);
  HatchData h;
  h.angle = 0;
  h.step = 3;
  h.origin = {0, 0};
  for (auto [a, b] : {std::pair<Pt, Pt>{{0, 0}, {30, 0}}, {{30, 0}, {30, 20}}, {{30, 20}, {0, 20}}, {{0, 20}, {0, 0}}}) {
    BoundaryPiece piece;
    piece.segment = {a, b};
    h.boundary.push_back(piece);
  }
  const auto ref = Add(doc, 0, h, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});
  const auto items = ItemsOf(list, ref);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<render::Clip>(items[0]->shape));
  EXPECT_TRUE(std::holds_alternative<render::Unclip>(items[2]->shape));
  const auto& ops = std::get<Stroke>(items[1]->shape).path.ops;
  std::vector<double> ys;
  for (const auto& op : ops) {
    if (op.kind == PathOp::kMove) ys.push_back(op.p.y);
  }
  // 3, 6, ... 18 across the rectangle: the line at 0 runs along its edge, with the hatch on one side
  // only, and is not drawn.
  ASSERT_EQ(ys.size(), 6u);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    EXPECT_NEAR(ys[i], 3.0 * static_cast<double>(i + 1), 1e-9);
    EXPECT_NEAR(std::abs(ops[2 * i + 1].p.x - ops[2 * i].p.x), 30, 1e-9);
  }

  // A step far too fine for the area is widened instead of making millions of lines.
  h.step = 1e-9;
  doc.objects.back().data = h;
  const DisplayList fine = render::BuildDisplayList(doc, {});
  EXPECT_LE(std::get<Stroke>(ItemsOf(fine, ref)[1]->shape).path.ops.size(), 2u * 20001);
}

TEST(DisplayListTest, AHatchBoundaryOfLooseSegmentsStillCloses) {
  Document doc = Sheet(3, 1);
  HatchData h;
  h.angle = 0;
  h.step = 3;
  // One rectangle, its sides given out of order and some of them turned round.
  for (auto [a, b] : {std::pair<Pt, Pt>{{0, 0}, {30, 0}}, {{0, 20}, {0, 0}}, {{30, 20}, {30, 0}}, {{0, 20}, {30, 20}}}) {
    BoundaryPiece piece;
    piece.segment = {a, b};
    h.boundary.push_back(piece);
  }
  const auto ref = Add(doc, 0, h, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});
  const auto items = ItemsOf(list, ref);
  ASSERT_EQ(items.size(), 3u);
  int moves = 0;
  for (const auto& op : std::get<render::Clip>(items[0]->shape).path.ops) moves += op.kind == PathOp::kMove ? 1 : 0;
  EXPECT_EQ(moves, 1) << "one closed outline, not four pieces";
}

// Every point a path hands the painters, arcs by their circle's box.
template <typename F>
void ForEachPoint(const Path& path, F f) {
  for (const auto& op : path.ops) {
    if (op.kind == PathOp::kArc) {
      f(Pt{op.centre.x + op.r, op.centre.y + op.r});
      f(Pt{op.centre.x - op.r, op.centre.y - op.r});
    } else if (op.kind != PathOp::kClose) {
      f(op.p);
    }
  }
}

// Geometry far off the sheet is cut to the page before a painter sees it: a circle of radius 10^50
// round the sheet shows nothing, an arc of radius 10^7 shows only its piece across the sheet (as
// lines that follow it), a hatch with its origin 10^50 away still has its lines at its step, and a
// boundary far away makes no lines at all. Everything renders in bounded time.
TEST(DisplayListTest, GeometryFarOffTheSheetIsCutToThePage) {
  Document doc = Sheet(3, 1);  // A3 landscape: 420 x 297
  const auto huge = Add(doc, 0, CircleData{{200, 150}, 1e50});
  const auto big = Add(doc, 0, ArcData{{200, 150 - 1e7}, 1e7 + 50, 80, 100, 1});
  HatchData h;
  h.angle = 0;
  h.step = 3;
  h.origin = {1e50, -1e50};
  for (auto [a, b] : {std::pair<Pt, Pt>{{0, 0}, {30, 0}}, {{30, 0}, {30, 20}}, {{30, 20}, {0, 20}}, {{0, 20}, {0, 0}}}) {
    BoundaryPiece piece;
    piece.segment = {a, b};
    h.boundary.push_back(piece);
  }
  const auto hatch = Add(doc, 0, h, 2);
  BoundaryPiece ring;
  ring.kind = BoundaryPiece::kCircle;
  ring.circle = {{1e40, 1e40}, 1e30};
  h.boundary = {ring};
  h.step = 1e-30;
  const auto farHatch = Add(doc, 0, h, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});

  EXPECT_TRUE(ItemsOf(list, huge).empty());
  EXPECT_TRUE(ShapesOf<Stroke>(list, farHatch).empty());
  const auto arc = ShapesOf<Stroke>(list, big);
  ASSERT_EQ(arc.size(), 1u);
  EXPECT_LE(arc[0]->path.ops.size(), 4098u);
  ForEachPoint(arc[0]->path, [](Pt p) {
    EXPECT_TRUE(p.x >= -20 - kEps && p.x <= 440 + kEps && p.y >= -20 - kEps && p.y <= 317 + kEps) << p.x << " " << p.y;
    EXPECT_NEAR(std::hypot(p.x - 200, p.y - (150 - 1e7)), 1e7 + 50, 0.02);
  });
  const auto lines = ShapesOf<Stroke>(list, hatch);
  ASSERT_EQ(lines.size(), 1u);
  std::vector<double> ys;
  for (const auto& op : lines[0]->path.ops) {
    if (op.kind == PathOp::kMove) ys.push_back(op.p.y);
  }
  ASSERT_GE(ys.size(), 6u);
  for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 3.0, 1e-6);
}

// Read for what a drawing holds, the list keeps what lies off the sheet as far as the pages asked
// round it; a picture keeps the page.
TEST(DisplayListTest, PagesAskedRoundTheSheetKeepWhatLiesOffIt) {
  Document doc = Sheet(3, 1);  // A3 landscape: 420 x 297
  const auto off = Add(doc, 0, SegmentData{{600, 100}, {700, 100}});
  const auto farOff = Add(doc, 0, SegmentData{{2000, 100}, {2100, 100}});
  EXPECT_TRUE(ItemsOf(render::BuildDisplayList(doc, {}), off).empty());
  RenderOptions around;
  around.pagesAround = 1;
  const DisplayList list = render::BuildDisplayList(doc, around);
  ASSERT_EQ(ShapesOf<Stroke>(list, off).size(), 1u);
  EXPECT_NEAR(ShapesOf<Stroke>(list, off)[0]->path.ops.back().p.x, 700, kEps);
  EXPECT_TRUE(ItemsOf(list, farOff).empty());
}

TEST(DisplayListTest, AuxiliaryLinesAreCutToThePage) {
  Document doc = Sheet(4, 0);  // A4 portrait: 210 x 297
  const auto ref = Add(doc, 0, AuxLineData{{100, 100}, 45}, 2);
  const DisplayList list = render::BuildDisplayList(doc, {});
  const auto strokes = ShapesOf<Stroke>(list, ref);
  ASSERT_EQ(strokes.size(), 1u);
  const Pt a = strokes[0]->path.ops[0].p, b = strokes[0]->path.ops[1].p;
  EXPECT_NEAR(a.x, 0, 1e-9);
  EXPECT_NEAR(a.y, 0, 1e-9);
  EXPECT_NEAR(b.x, 210, 1e-9);
  EXPECT_NEAR(b.y, 210, 1e-9);
}

TEST(DisplayListTest, FragmentPageIsItsObjectsWithAMargin) {
  Document doc;
  doc.type = dt::kDocFragment;
  Add(doc, 0, SegmentData{{0, 0}, {50, 20}});
  Add(doc, 0, CircleData{{50, 20}, 5});
  const DisplayList list = render::BuildDisplayList(doc, {});
  EXPECT_NEAR(list.x0, -10, 1e-9);
  EXPECT_NEAR(list.y0, -10, 1e-9);
  EXPECT_NEAR(list.x1, 65, 1e-9);
  EXPECT_NEAR(list.y1, 35, 1e-9);
  for (const auto& item : list.items) EXPECT_NE(item.object, 0);  // no frame, no title block
}

TEST(DisplayListTest, TextsKeepCyrillicAndDrawTheDevelopmentSign) {
  Document doc = Sheet(3, 1);
  TextData t;
  t.p = {50, 200};
  t.height = 5;
  t.lines = {Line{{{"A", 0, 0}, {"", dt::kSymbolTurned, 0}}, 0}, Line{{{"Развертка", 0, 0}}, 0}};
  const auto ref = Add(doc, 0, t);
  const DisplayList list = render::BuildDisplayList(doc, {});
  const auto runs = ShapesOf<TextRun>(list, ref);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]->text, "A");
  EXPECT_EQ(runs[1]->text, "Развертка");
  EXPECT_NEAR(runs[0]->p.y, 200, kEps);
  EXPECT_NEAR(runs[1]->p.y, 200 - 5 * 1.6, kEps);  // the next line down
  EXPECT_FALSE(ShapesOf<Stroke>(list, ref).empty());  // the sign's circle
}

// x{a|b}y: the group stands between x and y, a over a bar over b, each centred on the wider.
TEST(DisplayListTest, ATwoLevelGroupStandsLikeAFractionBetweenItsNeighbours) {
  Document doc = Sheet(3, 1);
  const Item open{"", 0, 0, kStackOpen}, lower{"", 0, 0, kStackLower}, close{"", 0, 0, kStackClose};
  TextData t;
  t.p = {50, 200};
  t.height = 5;
  t.lines = {Line{{{"x", 0, 0}, open, {"aaaa", 0, 0}, lower, {"b", 0, 0}, close, {"y", 0, 0}}, 0}};
  const auto ref = Add(doc, 0, t);
  const DisplayList list = render::BuildDisplayList(doc, {});
  const auto runs = ShapesOf<TextRun>(list, ref);
  ASSERT_EQ(runs.size(), 4u);
  const TextRun &x = *runs[0], &a = *runs[1], &b = *runs[2], &y = *runs[3];
  EXPECT_EQ(a.text + b.text + y.text, "aaaaby");
  EXPECT_NEAR(x.p.y, 200, kEps);
  EXPECT_NEAR(y.p.y, 200, kEps);
  EXPECT_GT(a.p.y, 200 + 2.0) << "the upper level stands above the bar";
  EXPECT_LT(b.p.y + 5, 200 + 2.0) << "the lower level hangs below it";
  EXPECT_NEAR(a.p.x + a.width / 2, b.p.x + b.width / 2, 1e-6) << "both centred";
  EXPECT_GE(a.p.x, x.p.x + x.width);
  EXPECT_GE(y.p.x, a.p.x + a.width) << "y follows the wider level, not both";
  EXPECT_LT(y.p.x, a.p.x + a.width + b.width);
  const auto bars = ShapesOf<Stroke>(list, ref);
  ASSERT_EQ(bars.size(), 1u);

  // a|b|c: a over the group of b over c; a text without a lower level stands on the line.
  t.lines = {Line{{open, {"a", 0, 0}, lower, open, {"b", 0, 0}, lower, {"c", 0, 0}, close, close}, 0},
             Line{{open, {"d", 0, 0}, close, {"e", 0, 0}}, 0}};
  const auto nested = Add(doc, 0, t);
  const DisplayList again = render::BuildDisplayList(doc, {});
  const auto levels = ShapesOf<TextRun>(again, nested);
  ASSERT_EQ(levels.size(), 5u);
  EXPECT_GT(levels[0]->p.y, levels[1]->p.y);
  EXPECT_GT(levels[1]->p.y, levels[2]->p.y);
  EXPECT_EQ(ShapesOf<Stroke>(again, nested).size(), 2u);
  EXPECT_EQ(levels[3]->text + levels[4]->text, "de");
  EXPECT_NEAR(levels[3]->p.y, levels[4]->p.y, kEps);
  EXPECT_NEAR(levels[4]->p.x, levels[3]->p.x + levels[3]->width, 1e-6);
  EXPECT_LT(levels[3]->p.y + 5, levels[2]->p.y) << "the next line starts below the lowest level";
}

TEST(SplineTest, PassesThroughItsPointsSmoothly) {
  const std::vector<Pt> pts = {{0, 0}, {10, 5}, {20, 0}, {30, 8}};
  const Path open = render::SplineThrough(pts, false);
  ASSERT_EQ(open.ops.size(), 4u);  // move + three pieces
  for (std::size_t i = 1; i < pts.size(); ++i) {
    EXPECT_EQ(open.ops[i].p, pts[i]);
    if (i + 1 < pts.size()) {
      // The tangent is continuous: c2 of this piece, the point and c1 of the next are in line.
      const Pt in = {pts[i].x - open.ops[i].c2.x, pts[i].y - open.ops[i].c2.y};
      const Pt out = {open.ops[i + 1].c1.x - pts[i].x, open.ops[i + 1].c1.y - pts[i].y};
      EXPECT_NEAR(in.x * out.y - in.y * out.x, 0, 1e-9);
      EXPECT_GT(in.x * out.x + in.y * out.y, 0);
    }
  }
  // Closed: the seam is smooth too and the last piece returns to the start.
  const Path closed = render::SplineThrough(pts, true);
  ASSERT_EQ(closed.ops.size(), 6u);  // move, four pieces, close
  EXPECT_EQ(closed.ops[4].p, pts[0]);
  const Pt in = {pts[0].x - closed.ops[4].c2.x, pts[0].y - closed.ops[4].c2.y};
  const Pt out = {closed.ops[1].c1.x - pts[0].x, closed.ops[1].c1.y - pts[0].y};
  EXPECT_NEAR(in.x * out.y - in.y * out.x, 0, 1e-9);

  // Points on a line give a straight curve; repeated points are dropped.
  const Path straight = render::SplineThrough({{0, 0}, {1, 1}, {1, 1}, {3, 3}, {4, 4}}, false);
  ASSERT_EQ(straight.ops.size(), 4u);
  for (const auto& op : straight.ops) {
    EXPECT_NEAR(op.c1.x, op.c1.y, 1e-9);
    EXPECT_NEAR(op.c2.x, op.c2.y, 1e-9);
  }
  EXPECT_TRUE(render::SplineThrough({{1, 1}}, false).empty());
}

// A sheet with a view holding one object of every kind.
Document Showcase() {
  Document doc = Sheet(3, 1);
  doc.stamp = {{1, "Патрубок цилиндрический"}, {2, "АБВГ.302131.001"}, {3, "Лист 5 ГОСТ 19903-74"},
               {5, "12,5"},                   {6, "1:2"},               {7, "1"},
               {8, "1"},                      {9, "ООО «Завод»"},       {110, "Иванов"}};
  doc.technicalDemand = TechnicalDemandData{ObjectRef{60}, {Line{{{"1. *Размеры для справок.", 0, 0}}, 4096}}, {}};
  const auto v = AddView(doc, 3, 1, 120, 170, 0.5, 0, "Главный вид");
  auto seg = [&](Pt a, Pt b, int style) { Add(doc, v, SegmentData{a, b}, style); };
  seg({-100, -80}, {100, -80}, 1);
  seg({100, -80}, {100, 80}, 1);
  seg({100, 80}, {-100, 80}, 1);
  seg({-100, 80}, {-100, -80}, 1);
  seg({-120, 0}, {120, 0}, 3);
  seg({0, -100}, {0, 100}, 3);
  seg({-60, -80}, {-60, 80}, 4);
  Add(doc, v, CircleData{{0, 0}, 40});
  Add(doc, v, ArcData{{0, 0}, 60, 30, 150, 1});
  Add(doc, v, ArcData{{0, 0}, 70, 30, 150, -1}, 2);
  Add(doc, v, EllipseData{{50, 40}, 30, 12, 20}, 2);
  Add(doc, v, CurveData{{{-90, 60}, {-70, 75}, {-50, 55}, {-30, 70}}, false, true});
  Add(doc, v, CurveData{{{20, -20}, {40, -10}, {50, -30}, {30, -45}}, true, true}, 2);
  Add(doc, v, CurveData{{{-90, -60}, {-70, -40}, {-50, -70}}, false, false});
  Add(doc, v, PointData{{80, 60}}, 5);
  Add(doc, v, AuxLineData{{0, 0}, 30}, 2);
  HatchData h;
  for (auto [a, b] : {std::pair<Pt, Pt>{{60, -80}, {100, -80}}, {{100, -80}, {100, -40}}, {{100, -40}, {60, -40}},
                      {{60, -40}, {60, -80}}}) {
    BoundaryPiece piece;
    piece.segment = {a, b};
    h.boundary.push_back(piece);
  }
  BoundaryPiece hole;
  hole.kind = BoundaryPiece::kCircle;
  hole.circle = {{80, -60}, 10};
  h.boundary.push_back(hole);
  Add(doc, v, h, 2);
  DimensionData lin = Dim(DimKind::kLinear, 200);
  lin.p1 = {-100, -80};
  lin.p2 = {100, -80};
  lin.dy = -15;
  Add(doc, v, lin, 2);
  DimensionData ver = Dim(DimKind::kLinear, 160);
  ver.orientation = 1;
  ver.p1 = {100, -80};
  ver.p2 = {100, 80};
  ver.dx = 15;
  Add(doc, v, ver, 2);
  DimensionData small = Dim(DimKind::kLinear, 10);
  small.p1 = {-100, 80};
  small.p2 = {-90, 80};
  small.dy = 10;
  small.arrows = {2, 2, true, 2};
  Add(doc, v, small, 2);
  DimensionData dia = Dim(DimKind::kDiametral, 80);
  dia.centre = {0, 0};
  dia.radius = 40;
  dia.angle = 60;
  dia.text.diameterSign = true;
  Add(doc, v, dia, 2);
  DimensionData rad = Dim(DimKind::kRadial, 60);
  rad.centre = {0, 0};
  rad.radius = 60;
  rad.angle = 120;
  rad.text = {true, false, {{"R60", 0, 0}}, {}, {}};
  Add(doc, v, rad, 2);
  DimensionData ang = Dim(DimKind::kAngular, 120);
  ang.centre = {0, 0};
  ang.p1 = {60 * std::cos(M_PI / 6), 60 * std::sin(M_PI / 6)};
  ang.p2 = {-60 * std::cos(M_PI / 6), 60 * std::sin(M_PI / 6)};
  ang.ang1 = 30;
  ang.ang2 = 150;
  ang.radius = 25;
  Add(doc, v, ang, 2);
  DimensionData arcLen = Dim(DimKind::kArc, 125.7);
  arcLen.centre = {0, 0};
  arcLen.radius = 70;
  arcLen.ang1 = 30;
  arcLen.ang2 = 150;
  arcLen.dx = 8;
  arcLen.text.suffix = {{"", dt::kSymbolRough, 0}};
  Add(doc, v, arcLen, 2);
  Add(doc, v,
      LeaderData{{90, 70}, {{130, 110}}, 1, 1, {Line{{{"S5", 0, 0}, {"", dt::kSymbolRough, 0}}, 0}}, {}, {}}, 2);
  Add(doc, v, SignData{{-100, 20}, 0, 2, "Б"}, 2);
  TextData para;
  para.p = {-95, -95};
  para.height = 5;
  para.lines = {Line{{{"Б", 0, 0}, {"", dt::kSymbolTurned, 0}}, 0}};
  para.boxWidth = 20;
  para.boxHeight = 25;
  Add(doc, v, para);
  TextData text;
  text.p = {-95, 40};
  text.height = 7;
  text.angle = 10;
  text.lines = {Line{{{"Текст ", 0, 0}, {"", dt::kSymbolDiameter, 0}, {"20 ", 0, 0}, {"", dt::kSymbolPlusMinus, 0},
                      {"0,1 ", 0, 0}, {"", dt::kSymbolSquare, 0}, {"5", 0, 0}, {"", dt::kSymbolDegree, 0}}, 0}};
  Add(doc, v, text);
  Add(doc, v, MacroData{{1, 2, 3}, "Rizizi", "Отвод", 9, {0, 0}, 0}, 1);
  return doc;
}

class RenderFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* keep = std::getenv("DRAFTON_KEEP_RENDERS");
    keep_ = keep && *keep;
    dir_ = keep_ ? fs::path(keep) : fs::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!keep_) fs::remove_all(dir_);
  }
  static std::pair<int, int> PngDimensions(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(std::memcmp(header + 1, "PNG", 3), 0);
    return {be(16), be(20)};
  }
  fs::path dir_;
  bool keep_ = false;
};

TEST_F(RenderFileTest, SheetWithEveryKindRendersToEachFormat) {
  const Document doc = Showcase();
  ASSERT_EQ(std::get<MacroData>(doc.objects.back().data).command, 9);
  std::string error;
  for (const char* name : {"sheet.svg", "sheet.png", "sheet.pdf", "SHEET2.PNG"}) {
    const fs::path p = dir_ / name;
    ASSERT_TRUE(RenderDocument(doc, p.string(), &error)) << name << ": " << error;
    EXPECT_GT(fs::file_size(p), 1000u) << name;
  }
  EXPECT_EQ(PngDimensions(dir_ / "sheet.png"), std::make_pair(1260, 891));  // A3 at 3 px/mm
  std::ifstream svg(dir_ / "sheet.svg");
  std::string head(400, '\0');
  svg.read(head.data(), 400);
  EXPECT_NE(head.find("420mm"), std::string::npos);
}

// A PNG is drawn in bands side by side. Texts, fills and straight lines come out as on one whole
// surface, also where a band's edge cuts through them; curves may differ by a few levels of
// antialiasing, never by a missing or torn shape.
TEST_F(RenderFileTest, BandsDrawWhatTheWholePictureDraws) {
  const Document doc = Showcase();
  const render::Page page = render::PageOf(doc, {});
  const auto [w, h] = render::PngSizeOf(page, {});
  const double scale = w / (page.x1 - page.x0);
  cairo_surface_t* whole = render::DrawRaster(doc, {}, page, scale, w, h, 1 << 30);
  for (const int rows : {render::kBandRows, 37}) {
    cairo_surface_t* banded = render::DrawRaster(doc, {}, page, scale, w, h, rows);
    ASSERT_EQ(cairo_surface_status(banded), CAIRO_STATUS_SUCCESS);
    int most = 0, differ = 0, ink = 0;
    for (int y = 0; y < h; ++y) {
      const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(whole) +
                                                             y * cairo_image_surface_get_stride(whole));
      const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(banded) +
                                                             y * cairo_image_surface_get_stride(banded));
      for (int x = 0; x < w; ++x) {
        ink += (a[x] & 0xFFFFFF) != 0xFFFFFF;
        if ((a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF)) continue;
        ++differ;
        for (int shift : {0, 8, 16})
          most = std::max(most, std::abs(int((a[x] >> shift) & 255) - int((b[x] >> shift) & 255)));
      }
    }
    EXPECT_GT(ink, 10000);
    EXPECT_LE(most, 16) << rows;
    EXPECT_LT(differ, ink / 100) << rows;
    cairo_surface_destroy(banded);
  }
  cairo_surface_destroy(whole);
}

// Pixels of two RGB24 surfaces of one size that differ.
int DifferingPixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return -1;
  int differ = 0;
  for (int y = 0; y < h; ++y) {
    const auto* pa = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) +
                                                            y * cairo_image_surface_get_stride(a));
    const auto* pb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) +
                                                            y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < w; ++x) differ += (pa[x] & 0xFFFFFF) != (pb[x] & 0xFFFFFF);
  }
  return differ;
}

// Texts turned every way, narrow and wide, long and short, in a fragment (its page is what it draws):
// a band takes a text only where the run's turned box reaches it, and each glyph lands on a whole
// pixel, so a text cut by band edges is drawn exactly as on one surface.
TEST_F(RenderFileTest, TurnedTextsAcrossBandsAreDrawnWhole) {
  Document doc = Sheet(3, 1);
  doc.type = dt::kDocFragment;
  int k = 0;
  for (const double angle : {0.0, 17.0, 45.0, 90.0, 135.0, 180.0, 250.0, 270.0, -30.0}) {
    for (const double widthFactor : {0.4, 1.0, 2.5}) {
      TextData t;
      t.p = {(k % 6) * 60.0, (k / 6) * 35.0};
      t.height = 3 + k % 4;
      t.angle = angle;
      t.widthFactor = widthFactor;
      t.lines = {Line{{{k % 2 ? "Йё Щу gjpq ÅÉ" : "Ширина 25", 0, 0}}, 0}};
      Add(doc, 0, t);
      ++k;
    }
  }
  const render::Page page = render::PageOf(doc, {});
  const auto [w, h] = render::PngSizeOf(page, {});
  const double scale = w / (page.x1 - page.x0);
  cairo_surface_t* whole = render::DrawRaster(doc, {}, page, scale, w, h, 1 << 30);
  for (const int rows : {render::kBandRows, 37, 5}) {
    cairo_surface_t* banded = render::DrawRaster(doc, {}, page, scale, w, h, rows);
    EXPECT_EQ(DifferingPixels(whole, banded), 0) << rows;
    cairo_surface_destroy(banded);
  }
  cairo_surface_destroy(whole);
}

// A PNG file is drawn and deflated band by band, each thread in memory of its own: it holds the
// banded picture's pixels, of a sheet and of fragments (one without hatches laid out once for its page
// and its items), and the same bytes on one thread or several.
TEST_F(RenderFileTest, PngFileHoldsTheBandedPicture) {
  Document hatched = Showcase();
  hatched.type = dt::kDocFragment;
  Document plain = Sheet(3, 1);
  plain.type = dt::kDocFragment;
  plain.views = hatched.views;
  for (const Object& o : hatched.objects) {
    if (!std::holds_alternative<HatchData>(o.data)) plain.objects.Append(Object(o));
  }
  ASSERT_LT(plain.objects.size(), hatched.objects.size());
  for (const Document& doc : {Showcase(), hatched, plain}) {
    const render::Page page = render::PageOf(doc, {});
    const auto [w, h] = render::PngSizeOf(page, {});
    cairo_surface_t* banded = render::DrawRaster(doc, {}, page, w / (page.x1 - page.x0), w, h);
    const fs::path p = dir_ / "banded.png";
    std::string error;
    ASSERT_TRUE(RenderDocument(doc, p.string(), &error)) << error;
    cairo_surface_t* back = cairo_image_surface_create_from_png(p.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(DifferingPixels(banded, back), 0) << doc.type;
    cairo_surface_destroy(back);

    const render::DisplayList list = render::BuildDisplayList(doc, {});
    std::string bytes[2];
    for (const int threads : {1, 3}) {
      std::FILE* file = std::fopen(p.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      EXPECT_TRUE(render::WriteRasterPng(list.items, page, w / (page.x1 - page.x0), w, h, file, p.string(), &error,
                                         threads))
          << error;
      std::fclose(file);
      std::ifstream in(p, std::ios::binary);
      bytes[threads == 1 ? 0 : 1].assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_GT(bytes[0].size(), 1000u);
    EXPECT_EQ(bytes[0], bytes[1]);
    cairo_surface_destroy(banded);
  }
}

TEST_F(RenderFileTest, LargeSheetsAreCappedInPixels) {
  Document doc = Sheet(0, 1);  // A0 landscape: 1189 x 841
  doc.sheet.format.standard.multiplicity = 3;
  RenderOptions options;
  options.maxPixels = 2000;
  std::string error;
  const fs::path p = dir_ / "big.png";
  ASSERT_TRUE(RenderDocument(doc, p.string(), options, &error)) << error;
  const auto [w, h] = PngDimensions(p);
  EXPECT_EQ(std::max(w, h), 2000);
  EXPECT_EQ(render::PngSize(render::BuildDisplayList(Sheet(3, 1), {}), {}), std::make_pair(1260, 891));
}

TEST_F(RenderFileTest, RefusesWhatItCannotDraw) {
  std::string error;
  EXPECT_FALSE(RenderDocument(Sheet(3, 1), (dir_ / "sheet.bmp").string(), &error));
  EXPECT_NE(error.find(".svg, .png or .pdf"), std::string::npos) << error;

  Document bad = Sheet(3, 1);
  bad.sheet.format.standard.format = 9;  // no such format
  EXPECT_FALSE(RenderDocument(bad, (dir_ / "bad.png").string(), &error));
  EXPECT_NE(error.find("no valid size"), std::string::npos) << error;
  bad.type = dt::kDocSheetUser;
  bad.sheet.format.user = {NAN, 100};
  EXPECT_FALSE(RenderDocument(bad, (dir_ / "bad.svg").string(), &error));

  EXPECT_FALSE(RenderDocument(Sheet(3, 1), (dir_ / "no" / "dir" / "x.pdf").string(), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

// A render replaces its file whole: one that fails leaves the previous picture and no temporary file.
TEST_F(RenderFileTest, AFailedRenderKeepsThePreviousPicture) {
  std::string error;
  Document bad = Sheet(3, 1);
  bad.sheet.format.standard.format = 9;
  for (const char* name : {"kept.svg", "kept.png"}) {
    const auto file = dir_ / name;
    ASSERT_TRUE(RenderDocument(Sheet(3, 1), file.string(), &error)) << error;
    const auto size = std::filesystem::file_size(file);
    EXPECT_FALSE(RenderDocument(bad, file.string(), &error));
    EXPECT_EQ(error.find(".XXXXXX"), std::string::npos) << error;
    EXPECT_EQ(std::filesystem::file_size(file), size) << name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.find("kept.svg.") == std::string::npos && name.find("kept.png.") == std::string::npos) << name;
  }
}

// A link planted at a picture's name is replaced by the picture; what it points at is never written.
TEST_F(RenderFileTest, APlantedLinkIsReplacedNotFollowed) {
  fs::create_directories(dir_ / "elsewhere");
  std::ofstream(dir_ / "elsewhere" / "victim") << "keep me";
  std::string error;
  for (const char* name : {"link.svg", "link.png", "link.pdf"}) {
    fs::create_symlink(dir_ / "elsewhere" / "victim", dir_ / name);
    ASSERT_TRUE(RenderDocument(Sheet(3, 1), (dir_ / name).string(), &error)) << name << ": " << error;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / name))) << name;
    EXPECT_GT(fs::file_size(dir_ / name), 100u) << name;
  }
  std::ifstream victim(dir_ / "elsewhere" / "victim");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep me");
}

TEST_F(RenderFileTest, BrokenTextsAndNumbersDoNotBreakTheDrawing) {
  Document doc = Sheet(3, 1);
  doc.stamp[1] = "\xFF\xFE broken";
  TextData t;
  t.p = {NAN, 10};
  t.lines = {Line{{{"x", 0, 0}}, 0}};
  Add(doc, 0, t);
  Add(doc, 0, SegmentData{{0, 0}, {INFINITY, 5}});
  Add(doc, 0, CircleData{{10, 10}, -5});
  Add(doc, 0, CurveData{{{1, 1}}, true, true});
  Add(doc, 0, CircleData{{1e300, 0}, 1e300});
  Add(doc, 0, ArcData{{0, 0}, 1e50, 0, 359, 1});
  HatchData h;
  h.origin = {-1e50, 1e50};
  BoundaryPiece ring;
  ring.kind = BoundaryPiece::kCircle;
  ring.circle = {{0, 0}, 1e50};
  h.boundary = {ring};
  Add(doc, 0, h, 2);
  std::string error;
  // Every format, the PDF too: a fragment's page is what it draws, however far that reaches, and an
  // arc of radius 10^300 on it must not reach the drawing library at full size.
  for (const char* extension : {".png", ".svg", ".pdf"}) {
    EXPECT_TRUE(RenderDocument(doc, (dir_ / ("broken" + std::string(extension))).string(), &error)) << error;
  }
  doc.type = dt::kDocFragment;
  for (const char* extension : {".png", ".svg", ".pdf"}) {
    EXPECT_TRUE(RenderDocument(doc, (dir_ / ("far" + std::string(extension))).string(), &error)) << error;
  }
}

}  // namespace
}  // namespace host
