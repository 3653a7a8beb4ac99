#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "example_runs.h"
#include "vediruvavor/dbfiles/element_types.h"

// The radial fan seen across its shaft, as the saved drawings show it: the plan, the main and the
// back view each draw the same parts at the same places along the shaft.

namespace {

constexpr double kNear = 0.01;
constexpr int kCentreLine = 3;  // the shaft's axis, not an outline

// Where the fan's own 429-byte record keeps what the drawing is measured against.
constexpr std::size_t kRotation = 28, kAxis = 30, kSupportHeight = 213, kDims = 229, kOutlet = 265, kCasingAcross = 281,
                      kCasingUp = 289;
enum Dim { kD, kS2, kH2, kH, kHH, kBigD, kA1, kB1, kL };

struct Line {
  double a0, c0, a1, c1;  // along the shaft from the inlet, across it in the view
};

struct FanAcrossShaft {
  int rotation = 0;
  bool plan = false;
  float dims[9]{};
  float support = 0, casingLow = 0, casingHigh = 0;
  float outlet = 0;  // the outlet's centre across the shaft in the view
  std::vector<Line> lines;
};

float FloatAt(const std::vector<std::uint8_t>& p, std::size_t at) {
  float v = 0;
  std::memcpy(&v, p.data() + at, sizeof v);
  return v;
}

host::ObjectRef TopMacro(const std::map<host::ObjectRef, const host::Object*>& byRef, host::ObjectRef r) {
  for (;;) {
    const auto it = byRef.find(r);
    if (it == byRef.end() || !it->second->owner) return r;
    r = it->second->owner;
  }
}

// Every radial fan of the drawing seen across its shaft (the plan, the main and the back view), its
// outline taken into its own frame: from its inlet (the stored insertion point) along the shaft.
std::vector<FanAcrossShaft> FansAcrossShaft(const host::Document& doc) {
  std::map<host::ObjectRef, const host::Object*> byRef;
  for (const host::Object& o : doc.objects) byRef[o.ref] = &o;
  std::map<host::ObjectRef, std::pair<FanAcrossShaft, std::vector<host::SegmentData>>> fans;
  std::map<host::ObjectRef, std::pair<double, double>> inlets;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (m == nullptr || o.owner || m->command != vent::types::kRadialFan || m->params.size() != 429) continue;
    FanAcrossShaft f;
    std::int16_t rotation = 0, axis = 0;
    std::memcpy(&rotation, m->params.data() + kRotation, 2);
    std::memcpy(&axis, m->params.data() + kAxis, 2);
    if (axis == 1 && rotation % 2 == 1) continue;  // seen along the shaft
    f.rotation = rotation, f.plan = axis == 0;
    for (int i = 0; i < 9; ++i) f.dims[i] = FloatAt(m->params, kDims + 4 * i);
    f.support = FloatAt(m->params, kSupportHeight);
    const std::size_t casing = f.plan ? kCasingAcross : kCasingUp;
    f.casingLow = FloatAt(m->params, casing), f.casingHigh = FloatAt(m->params, casing + 4);
    f.outlet = FloatAt(m->params, f.plan ? kOutlet : kOutlet + 4);
    double x = 0, y = 0;
    std::memcpy(&x, m->params.data(), 8);
    std::memcpy(&y, m->params.data() + 8, 8);
    inlets[o.ref] = {x, y};
    fans[o.ref].first = f;
  }
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (s == nullptr || !o.owner || o.style == kCentreLine) continue;
    const auto it = fans.find(TopMacro(byRef, o.owner));
    if (it != fans.end()) it->second.second.push_back(*s);
  }
  std::vector<FanAcrossShaft> out;
  for (auto& [ref, fan] : fans) {
    const auto [x, y] = inlets[ref];
    // The fan stands on one side of its inlet: that side is the shaft's way.
    double x0 = x, x1 = x;
    for (const host::SegmentData& s : fan.second) x0 = std::min({x0, s.a.x, s.b.x}), x1 = std::max({x1, s.a.x, s.b.x});
    const double sign = x1 - x > x - x0 ? 1 : -1;
    for (const host::SegmentData& s : fan.second)
      fan.first.lines.push_back({sign * (s.a.x - x), s.a.y - y, sign * (s.b.x - x), s.b.y - y});
    out.push_back(std::move(fan.first));
  }
  return out;
}

// The fan's lines cover the straight stretch between the two points (along or across the shaft).
bool Covered(const std::vector<Line>& lines, double a0, double c0, double a1, double c1) {
  const bool alongShaft = std::fabs(c0 - c1) < kNear;
  const double fixed = alongShaft ? c0 : a0;
  const double from = alongShaft ? std::min(a0, a1) : std::min(c0, c1),
               to = alongShaft ? std::max(a0, a1) : std::max(c0, c1);
  std::vector<std::pair<double, double>> spans;
  for (const Line& l : lines) {
    const bool same = alongShaft ? std::fabs(l.c0 - fixed) < kNear && std::fabs(l.c1 - fixed) < kNear
                                 : std::fabs(l.a0 - fixed) < kNear && std::fabs(l.a1 - fixed) < kNear;
    if (!same) continue;
    const double p = alongShaft ? l.a0 : l.c0, q = alongShaft ? l.a1 : l.c1;
    spans.emplace_back(std::min(p, q), std::max(p, q));
  }
  std::sort(spans.begin(), spans.end());
  double reached = from;
  for (const auto& [p, q] : spans) {
    if (p > reached + kNear) break;
    reached = std::max(reached, q);
  }
  return reached >= to - kNear;
}

struct Part {
  const char* name;
  double a0, a1, c0, c1;  // along the shaft, across it
  bool ends = true;       // its faces at a0 and a1 are drawn
  bool sides = true;      // its lines along the shaft are drawn
};

// What the fan's sizes put along its shaft: the casing box s2 wide centred b1 from the inlet, the
// shaft housing 1.2 d wide against it, the motor stepped 0.75 d, 1.025 d, 0.95 d and 0.095 d over
// steps of 10, 0.46 m and 0.15 m and the rest to L, its terminal box 0.33 d high, the support
// from the inlet to L.
std::vector<Part> PartsOf(const FanAcrossShaft& f) {
  const double d = f.dims[kD], s2 = f.dims[kS2], b1 = f.dims[kB1], l = f.dims[kL], h = f.dims[kH];
  const double e = b1 + s2 / 2, m = l - e, body = e + 30, bodyEnd = body + 0.46 * m, cowlEnd = bodyEnd + 0.15 * m;
  const double box = (body + bodyEnd) / 2;
  std::vector<Part> parts{{"casing", b1 - s2 / 2, e, f.casingLow, f.casingHigh},
                          {"shaft housing", e, e + 20, -0.6 * d, 0.6 * d},
                          {"motor neck", e + 20, body, -0.375 * d, 0.375 * d},
                          {"motor body", body, bodyEnd, -0.5125 * d, 0.5125 * d},
                          {"motor cowl", bodyEnd, cowlEnd, -0.475 * d, 0.475 * d},
                          {"shaft end", cowlEnd, l, -0.0475 * d, 0.0475 * d}};
  if (f.plan) {
    parts.push_back({"terminal box", box - 0.1 * m, box + 0.1 * m, -0.165 * d, 0.165 * d});
    parts.push_back({"support", 0, l, -f.dims[kBigD] / 2, f.dims[kBigD] / 2, true, false});
  } else {
    parts.push_back({"terminal box", box - 0.1 * m, box + 0.1 * m, 0.5125 * d, 0.8425 * d});
    parts.push_back({"support", 0, l, -h, -h + std::max(f.support, 1.0f)});
  }
  return parts;
}

void ExpectParts(const FanAcrossShaft& f) {
  for (const Part& p : PartsOf(f)) {
    SCOPED_TRACE(p.name);
    if (p.ends) {
      EXPECT_TRUE(Covered(f.lines, p.a0, p.c0, p.a0, p.c1))
          << "no face at " << p.a0 << " from " << p.c0 << " to " << p.c1;
      EXPECT_TRUE(Covered(f.lines, p.a1, p.c0, p.a1, p.c1))
          << "no face at " << p.a1 << " from " << p.c0 << " to " << p.c1;
    }
    if (p.sides) {
      // The terminal box stands on the body's line.
      EXPECT_TRUE(Covered(f.lines, p.a0, p.c0, p.a1, p.c0))
          << "no side at " << p.c0 << " from " << p.a0 << " to " << p.a1;
      EXPECT_TRUE(Covered(f.lines, p.a0, p.c1, p.a1, p.c1))
          << "no side at " << p.c1 << " from " << p.a0 << " to " << p.a1;
    }
  }
  // In the plan the support's sides close it: each is open only under the casing box, and only where
  // the box reaches past D/2 (a box ending on the side leaves it whole).
  if (f.plan) {
    const double half = f.dims[kBigD] / 2, l = f.dims[kL];
    const double casingFrom = f.dims[kB1] - f.dims[kS2] / 2, casingTo = f.dims[kB1] + f.dims[kS2] / 2;
    for (const auto& [side, beyond] : {std::pair{-half, f.casingLow < -half - 0.05}, std::pair{half, f.casingHigh > half + 0.05}}) {
      SCOPED_TRACE("support side at " + std::to_string(side));
      if (!beyond) {
        EXPECT_TRUE(Covered(f.lines, 0, side, l, side)) << "the side is not drawn whole";
        continue;
      }
      EXPECT_TRUE(Covered(f.lines, 0, side, casingFrom, side)) << "no side before the casing";
      EXPECT_TRUE(Covered(f.lines, casingTo, side, l, side)) << "no side beyond the casing";
      EXPECT_FALSE(Covered(f.lines, casingFrom + 1, side, casingTo - 1, side)) << "a side across the casing box";
    }
  }
  // Nothing of the fan's outline reaches past L or behind the inlet.
  for (const Line& l : f.lines) {
    EXPECT_TRUE(std::min(l.a0, l.a1) > -kNear && std::max(l.a0, l.a1) < f.dims[kL] + kNear)
        << "a line from " << l.a0 << " to " << l.a1 << " along the shaft";
  }
}

std::optional<host::Document> Saved(const std::string& example, const std::string& file) {
  for (const drafton_examples::Example& e : drafton_examples::Examples()) {
    if (e.name != example) continue;
    std::string error;
    auto doc = host::LoadDocumentFile(e.document.parent_path() / file, &error);
    if (!doc) ADD_FAILURE() << example << "/" << file << ": " << error;
    return doc;
  }
  ADD_FAILURE() << "no example " << example;
  return std::nullopt;
}

// The outlet facing the view's eye shows its edges as lines across the casing box, h2 apart about
// its centre; facing elsewhere it leaves the box plain.
void ExpectOutletEdges(const FanAcrossShaft& f, bool seen) {
  const double b1 = f.dims[kB1], s2 = f.dims[kS2], h2 = f.dims[kH2];
  int inside = 0;
  for (const double edge : {f.outlet - h2 / 2, f.outlet + h2 / 2}) {
    if (edge < f.casingLow + 0.5 || edge > f.casingHigh - 0.5) continue;
    ++inside;
    EXPECT_EQ(Covered(f.lines, b1 - s2 / 2, edge, b1 + s2 / 2, edge), seen) << "the outlet's edge at " << edge;
  }
  EXPECT_GT(inside, 0) << "an edge of the outlet within the casing box";
}

struct ViewCase {
  const char* example;
  const char* file;
  std::vector<int> views;  // -1 the plan, else the rotation of the side view
  std::vector<int> outletSeen;
};

TEST(RadialFanViews, ThePlanMainAndBackViewDrawTheSameFanPartForPart) {
  for (const ViewCase& c : {// Left rotation at 90: the outlet faces across the shaft, away from the main view's eye.
                            ViewCase{"vediruvavor-15-radial-fan", "vediruvavor-15-radial-fan.hdw", {-1}, {}},
                            ViewCase{"vediruvavor-15-radial-fan-section-four-views",
                                     "vediruvavor-15-radial-fan-section-four-views.hdw",
                                     {0, 2},
                                     {2}},
                            // Right rotation at 0: the outlet faces up, through a section and back.
                            ViewCase{"vediruvavor-106-radial-fan-section-and-back", "placed.hdw", {-1}, {-1}},
                            ViewCase{"vediruvavor-106-radial-fan-section-and-back", "section.hdw", {2}, {}},
                            ViewCase{"vediruvavor-106-radial-fan-section-and-back", "back.hdw", {-1}, {-1}}}) {
    SCOPED_TRACE(std::string(c.example) + "/" + c.file);
    const auto doc = Saved(c.example, c.file);
    ASSERT_TRUE(doc);
    const std::vector<FanAcrossShaft> fans = FansAcrossShaft(*doc);
    std::vector<int> views;
    for (const FanAcrossShaft& f : fans) views.push_back(f.plan ? -1 : f.rotation);
    std::sort(views.begin(), views.end());
    EXPECT_EQ(views, c.views);
    for (const FanAcrossShaft& f : fans) {
      SCOPED_TRACE(f.plan ? "plan" : f.rotation == 0 ? "main view" : "back view");
      ASSERT_GT(f.dims[kL], f.dims[kB1] + f.dims[kS2] / 2 + 100) << "a fan with room for its motor";
      ExpectParts(f);
      const int view = f.plan ? -1 : f.rotation;
      ExpectOutletEdges(f, std::find(c.outletSeen.begin(), c.outletSeen.end(), view) != c.outletSeen.end());
    }
  }
}

}  // namespace
