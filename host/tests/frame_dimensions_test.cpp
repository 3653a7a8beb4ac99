#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "host/inspect.h"
#include "host/persist/document_json.h"
#include "host/render/render.h"
#include "host/session/run_session.h"
#include "ui/driver.h"

// A library's bracket dimensioned in a plain frame, one turned 30 degrees, a mirrored one and a turned
// mirrored one (Demolib command 12), run as a session script and read from the saved drawing: every
// dimension made in a turned or mirrored frame is the plain one turned or mirrored with the frame,
// its lines and arrows where the frame puts the plain ones, its value what the plain one measures.

namespace {

namespace fs = std::filesystem;

constexpr double kDegree = M_PI / 180;

struct Frame {
  double x, y, angle;
  bool mirror;
  host::Pt Apply(host::Pt local) const {
    const double lx = mirror ? -local.x : local.x, c = std::cos(angle * kDegree), s = std::sin(angle * kDegree);
    return {x + lx * c - local.y * s, y + lx * s + local.y * c};
  }
  // A point of the plain frame's drawing (at (40, 60)) where this frame puts it.
  host::Pt FromPlain(host::Pt p) const { return Apply({p.x - 40, p.y - 60}); }
};

// The frames the command draws in, in its order.
const Frame kFrames[] = {{40, 60, 0, false}, {150, 60, 30, false}, {150, 200, 0, true}, {300, 150, 30, true}};
constexpr int kDimensionsPerFrame = 5;

host::Pt ArcPoint(const host::render::PathOp& op, double t) {
  double span = op.ccw ? op.a2 - op.a1 : op.a1 - op.a2;
  span = std::fmod(std::fmod(span, 360) + 360, 360);
  const double a = (op.a1 + (op.ccw ? 1 : -1) * span * t) * kDegree;
  return {op.centre.x + op.r * std::cos(a), op.centre.y + op.r * std::sin(a)};
}

// Every point a dimension's lines, arcs and arrows pass through or turn at (not its text's).
std::vector<host::Pt> DrawnPoints(const host::render::DisplayList& list, dt::reference object) {
  std::vector<host::Pt> points;
  for (const auto& item : list.items) {
    if (item.object != object) continue;
    const host::render::Path* path = nullptr;
    if (const auto* s = std::get_if<host::render::Stroke>(&item.shape)) path = &s->path;
    if (const auto* f = std::get_if<host::render::Fill>(&item.shape)) path = &f->path;
    // The arc sign is its text's, which reads upright whatever the frame.
    const auto curve = [](const host::render::PathOp& op) { return op.kind == host::render::PathOp::kCurve; };
    if (!path || std::any_of(path->ops.begin(), path->ops.end(), curve)) continue;
    for (const auto& op : path->ops) {
      if (op.kind == host::render::PathOp::kArc) {
        for (double t : {0.0, 0.5, 1.0}) points.push_back(ArcPoint(op, t));
      } else if (op.kind != host::render::PathOp::kClose) {
        points.push_back(op.p);
      }
    }
  }
  return points;
}

// Whether every point of `a` is one of `b` and back, within 1e-6 mm.
bool SamePoints(const std::vector<host::Pt>& a, const std::vector<host::Pt>& b) {
  const auto within = [](const std::vector<host::Pt>& from, const std::vector<host::Pt>& in) {
    for (const host::Pt& p : from) {
      bool found = false;
      for (const host::Pt& q : in) found |= std::hypot(p.x - q.x, p.y - q.y) < 1e-6;
      if (!found) return false;
    }
    return true;
  };
  return !a.empty() && within(a, b) && within(b, a);
}

TEST(FrameDimensions, MadeInATurnedOrMirroredFrameAreThePlainOnesTurnedWithIt) {
  host::inspect::Reset();
  ui::TheDriver().Reset();
  const fs::path dir = fs::temp_directory_path() / ("drafton-frame-dimensions-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.json") << R"({"library": "Demolib", "command": 12, "save": "frames.hdw"})";
  host::RunOptions options;
  options.outDir = (dir / "out").string();
  std::ostringstream log;
  const auto result = host::RunSession(host::ReadSessionScript((dir / "script.json").string()), options, log);
  ASSERT_TRUE(result.ok) << result.error << log.str();
  std::string error;
  const auto doc = host::LoadDocumentFile(dir / "out" / "frames.hdw", &error);
  fs::remove_all(dir);
  ASSERT_TRUE(doc) << error;

  std::vector<const host::Object*> dims;
  for (const host::Object& o : doc->objects)
    if (std::holds_alternative<host::DimensionData>(o.data)) dims.push_back(&o);
  ASSERT_EQ(dims.size(), std::size(kFrames) * kDimensionsPerFrame);
  const host::render::DisplayList list = host::render::BuildDisplayList(*doc, {});
  const double arc = 30 * 50 * kDegree;
  const double values[kDimensionsPerFrame] = {40, 25, 40, 50, arc};
  for (std::size_t f = 0; f < std::size(kFrames); ++f) {
    for (int k = 0; k < kDimensionsPerFrame; ++k) {
      const host::Object& plain = *dims[k];
      const host::Object& made = *dims[f * kDimensionsPerFrame + k];
      const std::string what = "frame " + std::to_string(f) + ", dimension " + std::to_string(k);
      EXPECT_NEAR(std::get<host::DimensionData>(made.data).value, values[k], 1e-9) << what;
      std::vector<host::Pt> expected;
      for (const host::Pt& p : DrawnPoints(list, plain.ref.value())) expected.push_back(kFrames[f].FromPlain(p));
      EXPECT_TRUE(SamePoints(DrawnPoints(list, made.ref.value()), expected)) << what;
    }
  }
}

}  // namespace
