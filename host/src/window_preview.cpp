/*
 * Draws a group's objects into a window, scaled to fit and centred. The objects are first rendered
 * into a Collect sink; the collected strokes and fills become polylines through Flatten, while
 * texts are kept as runs. The bounds of both then fix the scale and offset, so everything must be
 * collected before the first pixel is drawn.
 */
#include "window_preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/documents.h"
#include "render/canvas.h"
#include "render/object_layout.h"
#include "ui/canvas.h"
#include "ui/control.h"

namespace host {
namespace {

// Window pixels kept free on each side.
constexpr int kMargin = 6;
constexpr int kCurveSteps = 8;
// The largest angle one line may span, except that an arc has at least two steps: 90 degrees take
// 9.
constexpr double kArcStepDegrees = 10;

class Collect : public render::DisplaySink {
 public:
  void Add(render::DisplayItem item) override { items.push_back(std::move(item)); }
  std::vector<render::DisplayItem> items;
};

using PreviewLine = std::vector<Pt>;

// The path as polylines in sheet millimetres: curves and arcs sampled.
std::vector<PreviewLine> Flatten(const render::Path& path) {
  std::vector<PreviewLine> lines;
  Pt current{};
  Pt start{};
  // A path that does not begin with a move gets a polyline starting at the current point.
  const auto at = [&](Pt p) {
    if (lines.empty()) lines.push_back({current});
    lines.back().push_back(p);
    current = p;
  };
  for (const render::PathOp& op : path.ops) {
    switch (op.kind) {
      case render::PathOp::kMove:
        lines.push_back({op.p});
        current = start = op.p;
        break;
      case render::PathOp::kLine:
        at(op.p);
        break;
      case render::PathOp::kCurve: {
        // Copied because at() moves `current` with each sample.
        const Pt p0 = current;
        // Starts at 1 because the curve's first point is already in the polyline; t = 1 lands on
        // op.p.
        for (int i = 1; i <= kCurveSteps; ++i) {
          const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
          at({u * u * u * p0.x + 3 * u * u * t * op.c1.x + 3 * u * t * t * op.c2.x + t * t * t * op.p.x,
              u * u * u * p0.y + 3 * u * u * t * op.c1.y + 3 * u * t * t * op.c2.y + t * t * t * op.p.y});
        }
        break;
      }
      case render::PathOp::kArc: {
        double sweep = op.a2 - op.a1;
        // Brings the sweep into the arc's direction: counterclockwise from 350 to 10 gives -340,
        // then 20 degrees, drawn in 2 steps.
        if (op.ccw && sweep < 0) sweep += 360;
        if (!op.ccw && sweep > 0) sweep -= 360;
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStepDegrees)));
        for (int i = 0; i <= steps; ++i) {
          const double a = (op.a1 + sweep * i / steps) * M_PI / 180;
          const Pt p{op.centre.x + op.r * std::cos(a), op.centre.y + op.r * std::sin(a)};
          // A polyline holding just its move point takes the arc's start instead, so no stray line
          // leads to the arc. A longer one is joined to the arc by a line.
          if (i == 0 && !lines.empty() && lines.back().size() == 1) lines.back().back() = p;
          at(p);
        }
        break;
      }
      case render::PathOp::kClose:
        at(start);
        break;
    }
  }
  return lines;
}

}  // namespace

void PaintGroupIntoWindow(const Group& group, const Documents& docs, ui::TWinControl& window) {
  ui::TCanvas* target = window.GetCanvas();
  if (target == nullptr) return;
  Collect sink;
  render::Canvas canvas(sink);
  const render::ViewMap map{};
  const RenderOptions options{};
  const auto draw = [&](const Object& o) {
    canvas.object = o.ref.value();
    render::DrawObject(canvas, o, map, options);
  };
  for (const Object& o : group.pending) draw(o);
  // Pending objects are held by the group itself; these are references, and one that is not found
  // is skipped.
  for (const ObjectRef ref : group.objects)
    if (const Object* o = docs.FindObject(ref)) draw(*o);
  std::vector<PreviewLine> lines;
  // These point into sink.items, so nothing may be drawn to the sink from here on.
  std::vector<const render::TextRun*> texts;
  for (const render::DisplayItem& item : sink.items) {
    if (const auto* s = std::get_if<render::Stroke>(&item.shape)) {
      for (PreviewLine& l : Flatten(s->path)) lines.push_back(std::move(l));
    } else if (const auto* f = std::get_if<render::Fill>(&item.shape)) {
      for (PreviewLine& l : Flatten(f->path)) lines.push_back(std::move(l));
    } else if (const auto* t = std::get_if<render::TextRun>(&item.shape)) {
      texts.push_back(t);
    }
  }
  // Inverted bounds, so the first point replaces all four. If nothing grows them, x0 stays above
  // x1 and the window is left untouched.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  const auto grow = [&](Pt p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  for (const PreviewLine& l : lines)
    for (Pt p : l) grow(p);
  for (const render::TextRun* t : texts) {
    grow(t->p);
    grow({t->p.x + t->width, t->p.y + t->height});
  }
  if (x0 > x1) return;
  const ui::TRect client = window.ClientRect();
  const double w = client.Right - client.Left - 2 * kMargin, h = client.Bottom - client.Top - 2 * kMargin;
  // The floor avoids a division by zero for a purely vertical or horizontal drawing; the other
  // dimension then sets the scale.
  const double bw = std::max(x1 - x0, 1e-9), bh = std::max(y1 - y0, 1e-9);
  // The smaller ratio keeps the proportions: a 50 by 50 drawing in a 200 by 100 area gets scale 2
  // and 50 pixels of extra space on the left.
  const double scale = std::min(w / bw, h / bh);
  const double ox = client.Left + kMargin + (w - bw * scale) / 2, oy = client.Top + kMargin + (h - bh * scale) / 2;
  const auto pixel = [&](Pt p) {
    // Sheet y grows upwards and window y downwards, so the top edge y1 maps to oy.
    return ui::TPoint{static_cast<int>(std::lround(ox + (p.x - x0) * scale)),
                      static_cast<int>(std::lround(oy + (y1 - p.y) * scale))};
  };
  target->Clear();
  for (const PreviewLine& l : lines) {
    if (l.size() < 2) continue;
    std::vector<ui::TPoint> points;
    for (Pt p : l) points.push_back(pixel(p));
    target->Polyline(points);
  }
  for (const render::TextRun* t : texts) {
    // TextOut takes the upper left corner, hence the height added to the run's y.
    const ui::TPoint p = pixel({t->p.x, t->p.y + t->height});
    target->TextOut(p.X, p.Y, t->text);
  }
}

}  // namespace host
