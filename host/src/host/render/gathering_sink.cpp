/*
 * Gathers strokes by pen and fills by colour, and passes them on in batches through the virtual
 * drawing calls. Whatever is pending shares the one colour in colour_, because Colour flushes
 * before another colour comes in; clips flush too. Finish has to be called after the last item, or
 * the shapes still gathered are never drawn.
 */
#include "host/render/gathering_sink.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host::render {
namespace {

bool SamePen(const Pen& a, const Pen& b) {
  return a.width == b.width && a.dash == b.dash && a.rgb == b.rgb && a.patternCount == b.patternCount &&
         a.pattern == b.pattern;
}

}  // namespace

bool Finite(Pt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Checks every number of an operation, also those its kind does not use.
bool Finite(const Path& path) {
  for (const auto& op : path.ops) {
    if (!Finite(op.p) || !Finite(op.c1) || !Finite(op.c2) || !Finite(op.centre) || !std::isfinite(op.r) ||
        !std::isfinite(op.a1) || !std::isfinite(op.a2)) {
      return false;
    }
  }
  return true;
}

void GatheringSink::Add(DisplayItem item) {
  // The item is held by value, so Take may move the paths out of it.
  std::visit([this](auto& shape) { Take(shape); }, item.shape);
}

void GatheringSink::Finish() {
  // Flushed first, so that shapes gathered inside an open clip are drawn before it ends.
  Flush();
  for (; depth_ > 0; --depth_) EndClip();
}

void GatheringSink::Take(Stroke& s) {
  if (!Finite(s.path)) return;
  Colour(s.pen.rgb);
  auto group = std::find_if(strokes_.begin(), strokes_.end(), [&](const Strokes& g) { return SamePen(g.pen, s.pen); });
  if (group == strokes_.end()) group = strokes_.insert(strokes_.end(), Strokes{s.pen, {}});
  group->paths.push_back(std::move(s.path));
  // The group stays in the list with no paths, ready for the next stroke of its pen. With a limit
  // of one each stroke is drawn here at once.
  if (group->paths.size() >= limit_) DrawStrokes(*group);
}

void GatheringSink::Take(Fill& f) {
  if (!Finite(f.path)) return;
  Colour(f.rgb);
  if (limit_ > 1) {
    // Overlapping fills in one path could cancel each other where they wind opposite ways.
    const Box box = BoxOf(f.path);
    if (std::any_of(fillBoxes_.begin(), fillBoxes_.end(), [&](const Box& b) { return b.Meets(box); })) DrawFills();
    // Stored after the check, since DrawFills empties the boxes and this fill belongs to the next
    // batch.
    fillBoxes_.push_back(box);
  }
  fills_.push_back(std::move(f.path));
  if (fills_.size() >= limit_) DrawFills();
}

void GatheringSink::Take(TextRun& t) {
  if (!Finite(t.p) || !std::isfinite(t.angle) || !(t.height > 0) || !std::isfinite(t.height) ||
      !(t.widthFactor > 0)) {
    return;
  }
  // A text counts as colour 0: gathered shapes of another colour are drawn before it, those of
  // colour 0 may wait.
  Colour(0);
  Text(t);
}

void GatheringSink::Take(Clip& c) {
  Flush();
  // Counted even when the outline is not finite, so that the matching Unclip closes this clip and
  // not an outer one.
  ++depth_;
  BeginClip(Finite(c.path) ? &c.path : nullptr);
}

void GatheringSink::Take(Unclip&) {
  if (depth_ == 0) return;
  Flush();
  --depth_;
  EndClip();
}

// Shapes of another colour than those gathered are drawn over them, as in the list's order.
void GatheringSink::Colour(std::uint32_t rgb) {
  // The flush comes before the change, as DrawFills paints with the old colour_.
  if (rgb != colour_) Flush();
  colour_ = rgb;
}

void GatheringSink::Flush() {
  // Strokes go before fills whatever order they came in, which does not show because both have one
  // colour.
  for (auto& g : strokes_) DrawStrokes(g);
  strokes_.clear();
  DrawFills();
}

void GatheringSink::DrawStrokes(Strokes& group) {
  if (group.paths.empty()) return;
  StrokePaths(group.pen, group.paths);
  group.paths.clear();
}

void GatheringSink::DrawFills() {
  if (fills_.empty()) return;
  FillPaths(colour_, fills_);
  fills_.clear();
  fillBoxes_.clear();
}

// Bounds of a fill's outline; an arc counts with its whole circle.
GatheringSink::Box GatheringSink::BoxOf(const Path& path) {
  // Starts inside out, so a path without points gives a box that meets no other.
  Box b{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  auto add = [&b](Pt p, double r) {
    b.x0 = std::min(b.x0, p.x - r);
    b.y0 = std::min(b.y0, p.y - r);
    b.x1 = std::max(b.x1, p.x + r);
    b.y1 = std::max(b.y1, p.y + r);
  };
  for (const auto& op : path.ops) {
    switch (op.kind) {
      case PathOp::kArc:
        add(op.centre, op.r);
        break;
      case PathOp::kCurve:
        add(op.c1, 0);
        add(op.c2, 0);
        add(op.p, 0);
        break;
      case PathOp::kClose:
        break;
      default:
        add(op.p, 0);
        break;
    }
  }
  return b;
}

}  // namespace host::render
