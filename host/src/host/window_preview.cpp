/*
 * Draws a group as a fitted line preview on a window's canvas. The objects are first laid out into
 * a list of display items; strokes and fills then become polylines and are cut by the clips in
 * force, while texts are kept apart. The bounds of lines and texts give one scale and offset, and
 * only then is the canvas emptied and drawn. Coordinates stay in sheet millimetres until that last
 * step.
 */
#include "host/window_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "host/model/document_set.h"
#include "host/render/canvas.h"
#include "host/render/object_layout.h"
#include "ui/canvas.h"
#include "ui/control.h"

namespace host {
namespace {

constexpr int kMargin = 6;
constexpr int kCurveSteps = 8;
constexpr double kArcStepDegrees = 10;

// Keeps the display items in the order they are drawn, which matters because a clip acts on the
// items after it until its unclip.
class Collect : public render::DisplaySink {
 public:
  void Add(render::DisplayItem item) override { items.push_back(std::move(item)); }
  std::vector<render::DisplayItem> items;
};

using PreviewLine = std::vector<Pt>;

// The path as polylines in sheet millimetres: curves and arcs sampled. As on the sheet, a path that
// does not begin with a move begins where its first piece begins (an arc at its own first point).
std::vector<PreviewLine> Flatten(const render::Path& path) {
  std::vector<PreviewLine> lines;
  Pt current{};
  Pt start{};
  bool open = false;
  // Appends a point to the current polyline, or opens one with it; start is remembered for kClose.
  const auto at = [&](Pt p) {
    if (!open) {
      lines.push_back({p});
      current = start = p;
      open = true;
      return;
    }
    lines.back().push_back(p);
    current = p;
  };
  for (const render::PathOp& op : path.ops) {
    switch (op.kind) {
      case render::PathOp::kMove:
        lines.push_back({op.p});
        current = start = op.p;
        open = true;
        break;
      case render::PathOp::kLine:
        at(op.p);
        break;
      case render::PathOp::kCurve: {
        if (!open) at(op.p);
        // The start is copied because at() moves current with each sampled point, while the cubic
        // formula needs the original one throughout.
        const Pt p0 = current;
        for (int i = 1; i <= kCurveSteps; ++i) {
          const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
          at({u * u * u * p0.x + 3 * u * u * t * op.c1.x + 3 * u * t * t * op.c2.x + t * t * t * op.p.x,
              u * u * u * p0.y + 3 * u * u * t * op.c1.y + 3 * u * t * t * op.c2.y + t * t * t * op.p.y});
        }
        break;
      }
      case render::PathOp::kArc: {
        double sweep = op.a2 - op.a1;
        // The sweep gets the sign of the drawing direction. Counterclockwise from 350 to 10 gives
        // -340, corrected to 20, so two steps sample 350, 360 and 370 degrees.
        if (op.ccw && sweep < 0) sweep += 360;
        if (!op.ccw && sweep > 0) sweep -= 360;
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStepDegrees)));
        for (int i = 0; i <= steps; ++i) {
          const double a = (op.a1 + sweep * i / steps) * M_PI / 180;
          const Pt p{op.centre.x + op.r * std::cos(a), op.centre.y + op.r * std::sin(a)};
          // A lone point left by a move gives way to the arc's first point. After a longer line
          // the arc is joined to it by a straight segment instead.
          if (i == 0 && open && lines.back().size() == 1) {
            lines.back().back() = p;
            current = start = p;
            continue;
          }
          at(p);
        }
        break;
      }
      case render::PathOp::kClose:
        if (open) at(start);
        break;
    }
  }
  return lines;
}

// Even-odd inside test of a point against the closed outlines of a clip.
bool Inside(const std::vector<PreviewLine>& outlines, Pt p) {
  bool in = false;
  for (const PreviewLine& l : outlines) {
    for (std::size_t i = 0, n = l.size(); i < n; ++i) {
      const Pt a = l[i], b = l[(i + 1) % n];
      // Comparing both ends with > counts a vertex between two edges once and skips horizontal
      // edges, so the division never meets a zero height. Each crossing to the right of the point
      // flips the answer, which leaves a hole inside an outline outside.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
  }
  return in;
}

// The pieces of a polyline that lie inside every active clip (a hatch's lines inside its boundary).
std::vector<PreviewLine> ClipLine(const PreviewLine& line, const std::vector<std::vector<PreviewLine>>& clips) {
  if (clips.empty()) return {line};
  std::vector<PreviewLine> out;
  const auto inside = [&](Pt p) {
    return std::all_of(clips.begin(), clips.end(), [&](const auto& c) { return Inside(c, p); });
  };
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Pt a = line[i - 1], b = line[i];
    // Cuts are fractions along the segment. From (0,0) to (10,0) through a clip spanning x 2 to 6
    // they are 0, 0.2, 0.6 and 1; the midpoint 0.4 is inside while 0.1 and 0.8 are not, so (2,0)
    // to (6,0) remains.
    std::vector<double> cuts{0, 1};
    for (const auto& clip : clips) {
      for (const PreviewLine& l : clip) {
        for (std::size_t k = 0, n = l.size(); k < n; ++k) {
          const Pt c = l[k], d = l[(k + 1) % n];
          const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
          // Parallel edges give no single crossing and would divide by nearly zero.
          if (std::fabs(den) < 1e-12) continue;
          const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
          const double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
          if (t > 0 && t < 1 && u >= 0 && u <= 1) cuts.push_back(t);
        }
      }
    }
    std::sort(cuts.begin(), cuts.end());
    const auto along = [&](double t) { return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    for (std::size_t k = 1; k < cuts.size(); ++k) {
      // No clip edge crosses between neighbouring cuts, so the midpoint speaks for the whole
      // stretch. Stretches shorter than 1e-9 come from coinciding cuts.
      if (cuts[k] - cuts[k - 1] < 1e-9 || !inside(along((cuts[k - 1] + cuts[k]) / 2))) continue;
      const Pt from = along(cuts[k - 1]), to = along(cuts[k]);
      // Exact comparison works because both points come from the same fraction through the same
      // formula. The k > 1 test limits joining to one segment, so a clipped polyline starts a new
      // piece at each vertex.
      if (!out.empty() && out.back().size() >= 2 && k > 1 && out.back().back().x == from.x &&
          out.back().back().y == from.y) {
        out.back().push_back(to);
      } else {
        out.push_back({from, to});
      }
    }
  }
  return out;
}

}  // namespace

void PaintGroupIntoWindow(const Group& group, const Documents& docs, ui::TControl& window) {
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
  // A temporary group lists its own objects too, and a macro member (a bar, a block) is drawn by its
  // parts, wherever they live: each object is drawn once.
  std::unordered_set<std::int64_t> drawn;
  std::vector<ObjectRef> roots;
  for (const Object& o : group.pending) {
    roots.push_back(o.ref);
    if (drawn.insert(o.ref.value()).second) draw(o);
  }
  roots.insert(roots.end(), group.objects.begin(), group.objects.end());
  for (const Object* o : docs.WithParts(roots))
    if (drawn.insert(o->ref.value()).second) draw(*o);
  std::vector<PreviewLine> lines;
  // Points into sink.items, which must not change from here on.
  std::vector<const render::TextRun*> texts;
  std::vector<std::vector<PreviewLine>> clips;
  const auto add = [&](const render::Path& path) {
    // A fill is shown by its outline alone, cut by the clips like any stroke.
    for (const PreviewLine& l : Flatten(path))
      for (PreviewLine& piece : ClipLine(l, clips)) lines.push_back(std::move(piece));
  };
  for (const render::DisplayItem& item : sink.items) {
    if (const auto* s = std::get_if<render::Stroke>(&item.shape)) {
      add(s->path);
    } else if (const auto* f = std::get_if<render::Fill>(&item.shape)) {
      add(f->path);
    } else if (const auto* t = std::get_if<render::TextRun>(&item.shape)) {
      texts.push_back(t);
    } else if (const auto* c = std::get_if<render::Clip>(&item.shape)) {
      // Clips nest: a piece must lie inside all those on the stack, and an unclip removes the
      // latest.
      clips.push_back(Flatten(c->path));
    } else if (std::holds_alternative<render::Unclip>(item.shape) && !clips.empty()) {
      clips.pop_back();
    }
  }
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
  // Bounds that never grew mean nothing to show; leaving before the canvas is touched keeps its
  // earlier content.
  if (x0 > x1) return;
  // The window shows the group until it is given another: its own painting draws over it.
  target->Drop();
  const ui::TRect client = window.ClientRect();
  const double w = client.Right - client.Left - 2 * kMargin, h = client.Bottom - client.Top - 2 * kMargin;
  // The floor keeps a purely horizontal or vertical drawing from dividing by zero; the other
  // direction then decides the scale.
  const double bw = std::max(x1 - x0, 1e-9), bh = std::max(y1 - y0, 1e-9);
  // The smaller ratio makes both directions fit, and the spare room is halved to centre the
  // drawing. A 112 by 62 client area leaves 100 by 50; a 50 by 50 drawing gets scale 1 and starts
  // 31 from the left and 6 from the top.
  const double scale = std::min(w / bw, h / bh);
  const double ox = client.Left + kMargin + (w - bw * scale) / 2, oy = client.Top + kMargin + (h - bh * scale) / 2;
  const auto pixel = [&](Pt p) {
    // Sheet y grows upwards and window y downwards, so y is measured from the top bound y1.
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
    // Anchors the text at the upper left corner of its box, hence the added height.
    const ui::TPoint p = pixel({t->p.x, t->p.y + t->height});
    target->TextOut(p.X, p.Y, t->text);
  }
  target->Keep();
}

}  // namespace host
