/*
 * Works out the box around an object or group; it also draws a rectangle as four segments and
 * takes a sheet point back through the local systems. For the box, GetObjGabaritRect gathers the
 * root objects, WithParts brings in their parts, and AddObject widens one shared Extent by each of
 * them according to the kind of its data. A kind AddObject does not handle adds nothing, and if
 * nothing was added at all the call fails.
 */
#include <algorithm>
#include <cmath>

#include "host/api_model.h"
#include "hostapi/draw.h"
#include "hostapi/object_extent.h"
#include "host/render/object_layout.h"
#include "host/render/text_metrics.h"
#include "host/render/text_stack.h"
#include "host/render/view_map.h"

namespace dt {
namespace {

constexpr double kExtentPi = 3.14159265358979323846;

// Starts inside out, with the low corner above the high one, so the first point sets all four
// sides and Empty holds until then.
struct Extent {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Add(const host::Pt& p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  bool Empty() const { return x0 > x1; }
};

// Whether the direction `a` lies on the arc's sweep.
bool OnArc(const host::ArcData& arc, double a) {
  auto norm = [](double v) { return std::fmod(std::fmod(v, 360.0) + 360.0, 360.0); };
  // The sweep is measured counterclockwise, from a1 when dir is above zero and otherwise from a2.
  // An arc from 350 to 20 sweeps 30 degrees: direction 0 lies 10 into it and is on the arc, 90
  // lies 100 away and is not.
  const double from = arc.dir > 0 ? norm(arc.a1) : norm(arc.a2);
  double sweep = arc.dir > 0 ? norm(arc.a2 - arc.a1) : norm(arc.a1 - arc.a2);
  // Equal ends mean a full circle, not an empty arc.
  if (sweep == 0) sweep = 360;
  return norm(a - from) <= sweep;
}

void AddArc(Extent& e, const host::ArcData& arc) {
  auto at = [&](double a) {
    const double r = a * kExtentPi / 180;
    return host::Pt{arc.c.x + arc.r * std::cos(r), arc.c.y + arc.r * std::sin(r)};
  };
  e.Add(at(arc.a1));
  e.Add(at(arc.a2));
  // Between its ends an arc can reach furthest only where it crosses an axis direction, so the two
  // ends and these four points are enough.
  for (double a : {0.0, 90.0, 180.0, 270.0}) {
    if (OnArc(arc, a)) e.Add(at(a));
  }
}

// A text spans its longest line along the base line and its capitals above it, line under line (a
// paragraph its box); turned about the base line's left end.
void AddText(Extent& e, const host::TextData& t) {
  double width = t.boxWidth, height = t.boxHeight, top = t.height;
  // Without a box of its own the text is measured: the widest line gives the width and the line
  // heights add up.
  if (width <= 0 || height <= 0) {
    width = 0;
    height = 0;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
      const auto& items = t.lines[i].items;
      if (host::render::HasStack(items)) {
        // Two-level groups reach above and below the line.
        const host::render::StackedLine laid = host::render::LayStacked(items, t.height, t.widthFactor);
        width = std::max(width, laid.width);
        if (i == 0) top = std::max(top, laid.above);
        // For the first line this comes to top + below, since top may exceed the group's own
        // reach; later lines add above + below.
        height += laid.above + laid.below - (i == 0 ? laid.above - top : 0);
        continue;
      }
      std::string words;
      for (const auto& item : items) words += item.text;
      width = std::max(width, host::render::TextWidth(words, t.height, t.widthFactor));
      height += t.height;
    }
    height = std::max(height, t.height);
  }
  // A text without width adds nothing, not even its anchor point.
  if (width <= 0) return;
  const double r = t.angle * kExtentPi / 180, c = std::cos(r), s = std::sin(r);
  // The box hangs down from top: two plain lines of height 5 give top 5, height 10 and bottom -5.
  const double bottom = top - height;
  for (const auto& [u, v] : {std::pair{0.0, bottom}, {width, bottom}, {width, top}, {0.0, top}})
    e.Add({t.p.x + u * c - v * s, t.p.y + u * s + v * c});
}

// A leader reaches from its tips to its shelf, and its texts on and under the shelf, which are sheet
// millimetres along its view's axes (laid for the sheet: on the view's -y side in a view turned so
// that its x axis reads upside down).
void AddLeader(Extent& e, const host::LeaderData& l, const host::render::ViewMap& view) {
  const double viewScale = view.scale;
  e.Add(l.origin);
  for (const auto& p : l.points) e.Add(p);
  for (const auto& b : l.branches) e.Add(b);
  const host::render::LeaderShelfExtent shelf =
      host::render::LeaderShelf(l, api::Session().dimensionSettings.textHeight, view.angle);
  // The divisions below need a positive scale; otherwise only the leader's own points count.
  if (shelf.empty || !(viewScale > 0)) return;
  const host::Pt last = l.points.empty() ? l.origin : l.points.back();
  // Shelf sizes are sheet millimetres and the box is in view units, so at scale 2 a shelf 10 mm
  // long spans 5.
  e.Add({last.x + shelf.from / viewScale, last.y + shelf.bottom / viewScale});
  e.Add({last.x + shelf.to / viewScale, last.y + shelf.top / viewScale});
}

void AddObject(Extent& e, const host::Object& o) {
  if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
    e.Add(s->a), e.Add(s->b);
  } else if (const auto* c = std::get_if<host::CircleData>(&o.data)) {
    e.Add({c->c.x - c->r, c->c.y - c->r}), e.Add({c->c.x + c->r, c->c.y + c->r});
  } else if (const auto* a = std::get_if<host::ArcData>(&o.data)) {
    AddArc(e, *a);
  } else if (const auto* k = std::get_if<host::CurveData>(&o.data)) {
    for (const auto& p : k->points) e.Add(p);
  } else if (const auto* h = std::get_if<host::HatchData>(&o.data)) {
    for (const auto& piece : h->boundary) {
      if (piece.kind == host::BoundaryPiece::kSegment) e.Add(piece.segment.a), e.Add(piece.segment.b);
      if (piece.kind == host::BoundaryPiece::kArc) AddArc(e, piece.arc);
      if (piece.kind == host::BoundaryPiece::kCircle)
        e.Add({piece.circle.c.x - piece.circle.r, piece.circle.c.y - piece.circle.r}),
            e.Add({piece.circle.c.x + piece.circle.r, piece.circle.c.y + piece.circle.r});
    }
  } else if (const auto* el = std::get_if<host::EllipseData>(&o.data)) {
    // The box of a turned ellipse: half-widths from both axes' projections.
    const double t = el->angle * kExtentPi / 180, c = std::cos(t), s = std::sin(t);
    // With a = 5, b = 3 and a quarter turn, hx is 3 and hy is 5.
    const double hx = std::hypot(el->a * c, el->b * s), hy = std::hypot(el->a * s, el->b * c);
    e.Add({el->c.x - hx, el->c.y - hy}), e.Add({el->c.x + hx, el->c.y + hy});
  } else if (const auto* p = std::get_if<host::PointData>(&o.data)) {
    e.Add(p->p);
  } else if (const auto* t = std::get_if<host::TextData>(&o.data)) {
    AddText(e, *t);
  } else if (const auto* l = std::get_if<host::LeaderData>(&o.data)) {
    const host::ObjectPlace at = api::Docs().Locate(o.ref);
    AddLeader(e, *l, at && at.document ? host::render::ViewMapFor(*at.document, o.view) : host::render::ViewMap{});
  }
}

}  // namespace

bool GetObjGabaritRect(reference objectOrGroup, double& xmin, double& ymin, double& xmax, double& ymax) {
  auto& docs = api::Docs();
  std::vector<host::ObjectRef> roots;
  if (const host::Group* g = docs.FindGroup(api::GroupRef(objectOrGroup))) {
    roots = g->objects;
    for (const auto& o : g->pending) {
      // A pending part is not a root of its own; WithParts reaches parts through their owner.
      if (!o.owner) roots.push_back(o.ref);
    }
  } else {
    roots.push_back(api::ObjectRef(objectOrGroup));
  }
  Extent e;
  for (const host::Object* o : docs.WithParts(roots)) AddObject(e, *o);
  // The four outputs are written only on success.
  if (e.Empty()) return false;
  xmin = e.x0, ymin = e.y0, xmax = e.x1, ymax = e.y1;
  return true;
}

MathPoint SheetToView(double x, double y) {
  const host::Pt p = api::Current().Unapply({x, y});
  return {p.x, p.y};
}

bool Rectangle(double x, double y, double angle, double height, double width, const std::vector<int>& styles) {
  if (!api::Context() || styles.empty()) return false;
  const double a = angle * kExtentPi / 180;
  const double ux = std::cos(a), uy = std::sin(a);
  const host::Pt p0{x, y};
  // Width runs along the angle and height a quarter turn counterclockwise from it. The first
  // corner is repeated at the end of the list to close the outline.
  const host::Pt p1{x + width * ux, y + width * uy};
  const host::Pt p2{p1.x - height * uy, p1.y + height * ux};
  const host::Pt p3{x - height * uy, y + height * ux};
  const host::Pt corners[] = {p0, p1, p2, p3, p0};
  for (int i = 0; i < 4; ++i) {
    // A side without a style of its own takes the last one given: styles 1 and 2 give sides 1, 2,
    // 2, 2.
    const int style = styles[std::min<std::size_t>(static_cast<std::size_t>(i), styles.size() - 1)];
    LineSeg(corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y, style);
  }
  return true;
}

}  // namespace dt
