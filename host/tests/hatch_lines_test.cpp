#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/render/render.h"
#include "host/selection_editing.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "sheet_fixture.h"

// A hatch's lines lie inside its boundary, and a boundary as the mirror leaves it (its arcs running
// the other way round, its numbers rounded otherwise) keeps its lines: the lines of the unmirrored
// hatch reflected, the lines of the same boundary drawn there anew.

namespace host {
namespace {

using render::Path;
using render::PathOp;

struct HatchLine {
  Pt a, b;
};

struct LaidHatch {
  std::vector<HatchLine> lines;
  Path clip;
};

LaidHatch LaidOut(const Document& doc, dt::reference hatch) {
  LaidHatch out;
  for (const auto& item : render::BuildDisplayList(doc, {}).items) {
    if (item.object != hatch) continue;
    if (const auto* clip = std::get_if<render::Clip>(&item.shape)) out.clip = clip->path;
    if (const auto* stroke = std::get_if<render::Stroke>(&item.shape)) {
      const auto& ops = stroke->path.ops;
      for (std::size_t i = 0; i + 1 < ops.size(); i += 2) out.lines.push_back({ops[i].p, ops[i + 1].p});
    }
  }
  return out;
}

// The hatched region as the painters fill it (even-odd).
class Region {
 public:
  explicit Region(const Path& path)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), cr_(cairo_create(surface_)) {
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    // Micrometres: the painters' fixed point then tells a tenth of a micrometre.
    cairo_scale(cr_, 1000, 1000);
    cairo_set_tolerance(cr_, 0.01);
    for (const PathOp& op : path.ops) {
      if (op.kind == PathOp::kMove) cairo_move_to(cr_, op.p.x, op.p.y);
      if (op.kind == PathOp::kLine) cairo_line_to(cr_, op.p.x, op.p.y);
      if (op.kind == PathOp::kClose) cairo_close_path(cr_);
      if (op.kind == PathOp::kArc) {
        const double a1 = op.a1 * M_PI / 180;
        double a2 = op.a2 * M_PI / 180;
        if (std::abs(op.a2 - op.a1) >= 360 - 1e-9) a2 = op.ccw ? a1 + 2 * M_PI : a1 - 2 * M_PI;
        (op.ccw ? cairo_arc : cairo_arc_negative)(cr_, op.centre.x, op.centre.y, op.r, a1, a2);
      }
    }
  }
  ~Region() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  bool Holds(Pt p) const { return cairo_in_fill(cr_, p.x, p.y) != 0; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Every line runs inside the region, its ends where it leaves it: nothing is drawn across a gap of
// the region or beyond it. An end reaches past the boundary no further than the thin pen needs to
// cover it up to the boundary (at most 1 mm, along a line that grazes it).
void ExpectInside(const LaidHatch& laid, const std::string& what) {
  const Region region(laid.clip);
  for (const HatchLine& line : laid.lines) {
    const Pt d{line.b.x - line.a.x, line.b.y - line.a.y};
    const double length = std::hypot(d.x, d.y);
    const Pt u{d.x / length, d.y / length};
    const auto at = [&](double t) { return Pt{line.a.x + u.x * t, line.a.y + u.y * t}; };
    EXPECT_TRUE(region.Holds(at(length / 2))) << what << ": a line outside the region at " << at(length / 2).x << " "
                                              << at(length / 2).y;
    for (double t = 1.01; t < length - 1.01; t += 0.05) {
      if (region.Holds(at(t))) continue;
      ADD_FAILURE() << what << ": a line across a gap at " << at(t).x << " " << at(t).y;
      break;
    }
    // Just past an end lies the outside, or the boundary where a line goes on along an edge.
    const auto within = [&](double t) {
      const Pt p = at(t), n{-u.y * 1e-4, u.x * 1e-4};
      return region.Holds(p) && region.Holds({p.x + n.x, p.y + n.y}) && region.Holds({p.x - n.x, p.y - n.y});
    };
    EXPECT_FALSE(within(-1e-4) || within(length + 1e-4))
        << what << ": a line stops short: " << line.a.x << " " << line.a.y << " " << line.b.x << " " << line.b.y;
  }
}

bool SameLine(const HatchLine& a, const HatchLine& b, double tolerance) {
  const auto near = [&](Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y) < tolerance; };
  return (near(a.a, b.a) && near(a.b, b.b)) || (near(a.a, b.b) && near(a.b, b.a));
}

void ExpectSameLines(std::vector<HatchLine> got, std::vector<HatchLine> want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (const HatchLine& w : want) {
    const auto it = std::find_if(got.begin(), got.end(), [&](const HatchLine& g) { return SameLine(g, w, 1e-6); });
    if (it == got.end()) {
      ADD_FAILURE() << what << ": no line from " << w.a.x << " " << w.a.y << " to " << w.b.x << " " << w.b.y;
    } else {
      got.erase(it);
    }
  }
}

// --- the inner region of a loose flange's section, mirrored in x, as the mirror leaves it and as the
// library draws the mirrored flange again

Document Sheet() {
  Document doc;
  doc.ref = DocumentRef{1};
  doc.type = dt::kDocSheetStandard;
  dt::ZeroRecord(doc.sheet);
  doc.sheet.format.standard = {3, 1, 1};
  doc.views.push_back(View{ViewRef{2}, 0, 0, 0, 1, 0, 1, ""});
  return doc;
}

dt::reference AddHatch(Document& doc, HatchData hatch) {
  Object o;
  o.ref = ObjectRef{static_cast<dt::reference>(1000 + doc.objects.size())};
  o.type = dt::HATCH_OBJ;
  o.style = 2;
  o.view = ViewRef{2};
  o.data = std::move(hatch);
  return doc.objects.Append(std::move(o)).ref.value();
}

HatchData FlangeRegion(std::initializer_list<std::pair<Pt, Pt>> sides) {
  HatchData h;
  h.angle = 135;
  h.step = 2;
  h.origin = {352.5, 135.99999999999997};
  for (const auto& [a, b] : sides) {
    BoundaryPiece piece;
    piece.segment = {a, b};
    h.boundary.push_back(piece);
  }
  return h;
}

// The corner cut off by the chamfer lies on a hatch line: drawn across the region's box, that line
// came and went with the last bit of the corner's numbers, a stroke outside the region in one of the
// two drawings of the same flange.
TEST(HatchLines, AMirroredSectionKeepsTheLinesOfTheSectionDrawnMirrored) {
  Document doc = Sheet();
  const auto mirrored = AddHatch(doc, FlangeRegion({{{331.5, 135.0}, {331.5, 109.0}},
                                                    {{331.5, 109.0}, {353.5, 108.99999999999997}},
                                                    {{331.5, 135.0}, {351.5, 134.99999999999997}},
                                                    {{353.5, 108.99999999999997}, {353.5, 132.99999999999997}},
                                                    {{351.5, 134.99999999999997}, {353.5, 132.99999999999997}}}));
  const auto redrawn = AddHatch(doc, FlangeRegion({{{331.5, 134.99999999999997}, {331.5, 108.99999999999997}},
                                                   {{331.5, 108.99999999999997}, {353.5, 108.99999999999997}},
                                                   {{331.5, 134.99999999999997}, {351.5, 134.99999999999997}},
                                                   {{353.5, 108.99999999999997}, {353.5, 132.99999999999997}},
                                                   {{351.5, 134.99999999999997}, {353.5, 132.99999999999997}}}));
  const LaidHatch a = LaidOut(doc, mirrored), b = LaidOut(doc, redrawn);
  ExpectSameLines(a.lines, b.lines, "mirrored against redrawn");
  ExpectInside(a, "mirrored");
  ExpectInside(b, "redrawn");
  for (const HatchLine& line : a.lines)
    EXPECT_GT(std::abs(line.a.x + line.a.y - 488.5), 1) << "a line through the cut corner (353.5, 135)";
}

// --- boundaries drawn by a library's calls, mirrored by the host's tool

struct Drawn {
  const char* name;
  double angle, step;
  Pt origin;
  void (*boundary)();
};

void Chamfered() {  // an edge along a hatch line, a corner on another
  dt::LineSeg(234, 225, 234, 251, 1);
  dt::LineSeg(234, 251, 256, 251, 1);
  dt::LineSeg(234, 225, 254, 225, 1);
  dt::LineSeg(256, 251, 256, 227, 1);
  dt::LineSeg(254, 225, 256, 227, 1);
}

void Grooved() {  // an arc bulging out of a side, touched by a line at its crown
  dt::LineSeg(200, 100, 220, 100, 1);
  dt::LineSeg(220, 100, 220, 106, 1);
  dt::ArcByPoint(220, 110, 4, 220, 106, 220, 114, 1, 1);
  dt::LineSeg(220, 114, 220, 120, 1);
  dt::LineSeg(220, 120, 200, 120, 1);
  dt::LineSeg(200, 120, 200, 100, 1);
}

void Holed() {  // lines across the hole are not drawn over it
  dt::LineSeg(150, 60, 190, 60, 1);
  dt::LineSeg(190, 60, 190, 90, 1);
  dt::LineSeg(190, 90, 150, 90, 1);
  dt::LineSeg(150, 90, 150, 60, 1);
  dt::Circle(170, 75, 8, 1);
}

void Ring() {  // a sector of a ring: arcs both ways, pieces given out of order
  dt::ArcByPoint(250, 150, 20, 270, 150, 240, 150 + 17.320508075688775, 1, 1);
  dt::LineSeg(260, 150, 270, 150, 1);
  dt::ArcByPoint(250, 150, 10, 245, 150 + 8.660254037844387, 260, 150, -1, 1);
  dt::LineSeg(240, 150 + 17.320508075688775, 245, 150 + 8.660254037844387, 1);
}

void Slot() {  // a C whose mouth the lines cross
  dt::LineSeg(100, 200, 140, 200, 1);
  dt::LineSeg(140, 200, 140, 206, 1);
  dt::LineSeg(140, 206, 110, 206, 1);
  dt::LineSeg(110, 206, 110, 224, 1);
  dt::LineSeg(110, 224, 140, 224, 1);
  dt::LineSeg(140, 224, 140, 230, 1);
  dt::LineSeg(140, 230, 100, 230, 1);
  dt::LineSeg(100, 230, 100, 200, 1);
}

const Drawn kDrawn[] = {
    {"chamfered", 45, 2, {255, 226}, Chamfered}, {"chamfered across", 135, 2, {255, 226}, Chamfered},
    {"grooved", 90, 2, {200, 100}, Grooved},     {"grooved along", 0, 2, {200, 100}, Grooved},
    {"holed", 30, 3, {150, 60}, Holed},          {"ring", 60, 1.5, {250, 150}, Ring},
    {"slot", 45, 2.5, {100, 200}, Slot},         {"slot along", 90, 2, {100, 200}, Slot},
};

struct MirrorLine {
  const char* name;
  Pt a, b;
};

const MirrorLine kMirrors[] = {
    {"in x", {210, 150}, {210, 250}}, {"in y", {210, 150}, {310, 150}}, {"slanted", {210, 150}, {296.6025, 200}}};

Pt Reflected(Pt p, const MirrorLine& m) {
  const double dx = m.b.x - m.a.x, dy = m.b.y - m.a.y, l = std::hypot(dx, dy);
  const Pt u{dx / l, dy / l}, v{p.x - m.a.x, p.y - m.a.y};
  const double along = v.x * u.x + v.y * u.y;
  return {m.a.x + 2 * along * u.x - v.x, m.a.y + 2 * along * u.y - v.y};
}

using HatchMirror = SheetFixture;

TEST_F(HatchMirror, AMirroredHatchHasItsLinesReflectedAndInsideIt) {
  for (const Drawn& drawn : kDrawn) {
    for (const MirrorLine& mirror : kMirrors) {
      const std::string what = std::string(drawn.name) + ", mirrored " + mirror.name;
      dt::ClearSelection();
      ASSERT_TRUE(dt::Hatch(0, drawn.angle, drawn.step, 0, drawn.origin.x, drawn.origin.y));
      drawn.boundary();
      const dt::reference hatch = dt::EndObj();
      ASSERT_NE(hatch, 0) << what;
      const LaidHatch before = LaidOut(*inspect::ActiveDocument(), hatch);
      ASSERT_FALSE(before.lines.empty()) << what;
      ExpectInside(before, what + ", before");
      ASSERT_TRUE(dt::SelectObject(hatch, true));
      ASSERT_EQ(MirrorSelection(mirror.a.x, mirror.a.y, mirror.b.x, mirror.b.y), 1) << what;
      const LaidHatch after = LaidOut(*inspect::ActiveDocument(), hatch);
      ExpectInside(after, what);
      std::vector<HatchLine> reflected;
      for (const HatchLine& line : before.lines) reflected.push_back({Reflected(line.a, mirror), Reflected(line.b, mirror)});
      ExpectSameLines(after.lines, reflected, what);
      dt::DeleteObj(hatch);
    }
  }
}

}  // namespace
}  // namespace host
