#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "example_runs.h"
#include "host/render/render.h"
#include "host/render/title_block.h"

// Whatever an example draws on a sheet stays inside the sheet's frame: every item of the picture that
// shows an object of the document (the frame and the title block are the sheet's own), measured where
// the view's scale and position put it. The picture is cut to the page with a small margin, so a
// drawing that runs off the page shows past the frame; one wholly off the page is not seen here.

namespace {

using host::render::DisplayItem;
using host::render::Path;
using host::render::PathOp;

constexpr double kOnTheLine = 1e-6;  // a drawing may touch the frame
constexpr double kSpeck = 0.01;      // smaller shows nothing (a seed keeping a group from being empty)

struct Box {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  void Add(const Path& path) {
    for (const PathOp& op : path.ops) {
      if (op.kind == PathOp::kArc) {
        // The whole circle's box only where the arc really reaches it.
        Add(op.centre.x + op.r * std::cos(op.a1 * M_PI / 180), op.centre.y + op.r * std::sin(op.a1 * M_PI / 180));
        Add(op.centre.x + op.r * std::cos(op.a2 * M_PI / 180), op.centre.y + op.r * std::sin(op.a2 * M_PI / 180));
        for (int quarter = 0; quarter < 4; ++quarter)
          if (ArcPasses(op, 90.0 * quarter))
            Add(op.centre.x + op.r * std::cos(quarter * M_PI / 2), op.centre.y + op.r * std::sin(quarter * M_PI / 2));
      } else if (op.kind == PathOp::kCurve) {
        Add(op.c1.x, op.c1.y), Add(op.c2.x, op.c2.y), Add(op.p.x, op.p.y);
      } else if (op.kind != PathOp::kClose) {
        Add(op.p.x, op.p.y);
      }
    }
  }
  static bool ArcPasses(const PathOp& op, double a) {
    const auto norm = [](double v) { return std::fmod(std::fmod(v, 360) + 360, 360); };
    const double from = op.ccw ? op.a1 : op.a2, to = op.ccw ? op.a2 : op.a1;
    const double span = norm(to - from);
    return span == 0 ? std::fabs(op.a2 - op.a1) >= 360 : norm(a - from) <= span;
  }
  void Add(const DisplayItem& item) {
    if (const auto* s = std::get_if<host::render::Stroke>(&item.shape)) Add(s->path);
    if (const auto* f = std::get_if<host::render::Fill>(&item.shape)) Add(f->path);
    if (const auto* t = std::get_if<host::render::TextRun>(&item.shape)) {
      const double c = std::cos(t->angle * M_PI / 180), s = std::sin(t->angle * M_PI / 180);
      for (const auto& [u, v] : {std::pair{0.0, 0.0}, {t->width, 0.0}, {0.0, t->height}, {t->width, t->height}})
        Add(t->p.x + u * c - v * s, t->p.y + u * s + v * c);
    }
  }
  bool Empty() const { return !(x0 <= x1 && y0 <= y1); }
  bool Speck() const { return x1 - x0 < kSpeck && y1 - y0 < kSpeck; }
  Box Within(const Box& b) const {
    Box c;
    c.x0 = std::max(x0, b.x0), c.y0 = std::max(y0, b.y0), c.x1 = std::min(x1, b.x1), c.y1 = std::min(y1, b.y1);
    return c;
  }
  void Add(const Box& b) {
    if (!b.Empty()) Add(b.x0, b.y0), Add(b.x1, b.y1);
  }
  bool Inside(const Box& b) const {
    return x0 >= b.x0 - kOnTheLine && y0 >= b.y0 - kOnTheLine && x1 <= b.x1 + kOnTheLine && y1 <= b.y1 + kOnTheLine;
  }
};

std::string Text(const Box& b) {
  std::ostringstream s;
  s << "x " << b.x0 << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1;
  return s.str();
}

bool IsSheet(const host::Document& doc) {
  return doc.type == dt::kDocSheetStandard || doc.type == dt::kDocSheetUser;
}

class SheetFrames : public testing::TestWithParam<drafton_examples::Example> {};

TEST_P(SheetFrames, DrawingStaysInsideTheFrame) {
  const drafton_examples::Example& example = GetParam();
  std::string error;
  const std::optional<host::Document> doc = drafton_examples::SavedDocument(example, &error);
  ASSERT_TRUE(doc) << error;
  if (!IsSheet(*doc)) return;  // a fragment has no frame
  const host::render::DisplayList list = host::render::BuildDisplayList(*doc, {});
  const Box frame{host::render::kFrameLeft, host::render::kFrameMargin, list.x1 - host::render::kFrameMargin,
                  list.y1 - host::render::kFrameMargin};
  Box drawing;
  std::vector<Box> clips;  // what shows of a hatch's lines is what its outline lets through
  for (const DisplayItem& item : list.items) {
    if (const auto* clip = std::get_if<host::render::Clip>(&item.shape)) {
      Box box;
      box.Add(clip->path);
      clips.push_back(clips.empty() ? box : box.Within(clips.back()));
      continue;
    }
    if (std::holds_alternative<host::render::Unclip>(item.shape)) {
      if (!clips.empty()) clips.pop_back();
      continue;
    }
    if (item.object == 0) continue;
    Box box;
    box.Add(item);
    if (!clips.empty()) box = box.Within(clips.back());
    if (!box.Empty() && !box.Speck()) drawing.Add(box);
  }
  EXPECT_TRUE(drawing.Empty() || drawing.Inside(frame))
      << example.name << ": the drawing spans " << Text(drawing) << ", the frame " << Text(frame);
}

INSTANTIATE_TEST_SUITE_P(Examples, SheetFrames, testing::ValuesIn(drafton_examples::SavingExamples()),
                         drafton_examples::TestNameOf);

}  // namespace
