// The half-rings of the manhole OST 26-2004-83 through drafton's session runs: a round bar of the
// standard's diameter whose centre line runs on the flange's slot circle, where the flange's screws
// enter it and the swing bolts' eyes hang on it, in every size of the manhole and every view of the part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace manway::half_ring_runs {
namespace {

using nlohmann::json;

constexpr double kNear = 1e-6;
constexpr double kEyeHoleM24 = 12.5;  // the eye bolt's hole radius, GOST 3033 M24
constexpr double kManholePitch = 1000;

struct Size {
  const char* pressure;
  const char* diameter;
  double slotCircle;  // the flange's c3
  double bar;         // the bar's diameter
};
// Every row of the table against its flange.
constexpr Size kSizes[] = {{"0.6", "450", 580, 20}, {"0.6", "500", 630, 20}, {"0.6", "600", 730, 20},
                           {"1", "450", 600, 24},   {"1", "500", 650, 24},   {"1", "600", 750, 24}};

json Place(double x) { return {{"request", "placement"}, {"value", {{"pick", {x, 0}}, {"angle", 0}}}}; }
json Done() { return {{"request", "placement"}, {"cancel", true}}; }

struct Round {
  double x, y, r;
};

// Every circle and arc of the saved drawing.
std::vector<Round> Rounds(const std::filesystem::path& drawing) {
  std::vector<Round> out;
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "circle" && o["kind"] != "arc") continue;
    const json& d = o["data"];
    out.push_back({d["c"][0].get<double>(), d["c"][1].get<double>(), d["r"].get<double>()});
  }
  return out;
}

struct Box {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(double x, double y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
};

bool OnSweep(double a, double from, double to) {
  const auto norm = [](double v) { return std::fmod(std::fmod(v, 360.0) + 360.0, 360.0); };
  return norm(a - from) <= norm(to - from);
}

// The box of every line, circle and arc of the drawing.
Box Extent(const std::filesystem::path& drawing) {
  Box box;
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  for (const json& o : doc["objects"]) {
    const json& d = o["data"];
    if (o["kind"] == "segment") {
      box.Add(d["a"][0], d["a"][1]);
      box.Add(d["b"][0], d["b"][1]);
    } else if (o["kind"] == "circle") {
      const double x = d["c"][0], y = d["c"][1], r = d["r"];
      box.Add(x - r, y - r);
      box.Add(x + r, y + r);
    } else if (o["kind"] == "arc") {
      const double x = d["c"][0], y = d["c"][1], r = d["r"];
      const double a1 = d["a1"], a2 = d["a2"];
      const double from = d["dir"] == 1 ? a1 : a2, to = d["dir"] == 1 ? a2 : a1;
      for (double a : {from, to, 0.0, 90.0, 180.0, 270.0}) {
        if (!OnSweep(a, from, to)) continue;
        box.Add(x + r * std::cos(a * M_PI / 180), y + r * std::sin(a * M_PI / 180));
      }
    }
  }
  return box;
}

class HalfRingRuns : public libkit::testing::DamagedInputTest {
 protected:
  HalfRingRuns() : DamagedInputTest("manway-half-ring") {}
  void Run(const char* name, const json& script) {
    const auto run = libkit::testing::RunScriptJson(Out() / name, script, Out());
    ASSERT_TRUE(run.ok) << run.error;
  }
};

// Each size of the manhole in section: below the axis the bar is cut on the flange's screw circle, and
// above it the swing bolt's eye hangs on the bar, centre on centre.
TEST_F(HalfRingRuns, EveryManholeCarriesItsBarOnTheFlangesSlotCircle) {
  json input = json::array();
  json commands = json::array();
  double x = 0;
  for (const Size& s : kSizes) {
    commands.push_back(4047);
    input.push_back({{"form", "Люк по ОСТ 2004"}});
    input.push_back({{"edit", "paramGrid"}, {"row", 1}, {"value", s.pressure}});
    input.push_back({{"edit", "paramGrid"}, {"row", 2}, {"value", s.diameter}});
    input.push_back({{"click", "btnOk"}});
    input.push_back(Place(x));
    input.push_back(Done());
    x += kManholePitch;
  }
  Run("manholes.json", {{"document", {{"new", "fragment"}}},
                        {"library", "Manway"},
                        {"commands", commands},
                        {"input", input},
                        {"save", "manholes.hdw"}});
  const std::vector<Round> rounds = Rounds(Out() / "manholes.hdw");
  x = 0;
  for (const Size& s : kSizes) {
    SCOPED_TRACE(std::string(s.pressure) + " MPa, Dy " + s.diameter);
    const auto near = [&](const Round& r) { return r.x > x - kManholePitch / 2 && r.x < x + kManholePitch / 2; };
    std::vector<Round> bars, eyes;
    for (const Round& r : rounds) {
      if (!near(r)) continue;
      if (std::fabs(r.r - s.bar / 2) < kNear && std::fabs(r.y + s.slotCircle / 2) < kNear) bars.push_back(r);
      if (std::fabs(r.r - kEyeHoleM24) < kNear && std::fabs(r.y - s.slotCircle / 2) < kNear) eyes.push_back(r);
    }
    ASSERT_FALSE(bars.empty()) << "no bar of diameter " << s.bar << " on the screw circle";
    ASSERT_FALSE(eyes.empty()) << "no eye on the slot circle";
    for (const Round& b : bars) EXPECT_NEAR(b.x, eyes.front().x, kNear) << "the eye is off the bar";
    for (const Round& r : rounds)
      if (near(r)) EXPECT_LT(r.r, s.slotCircle / 2) << "a round larger than the flange at " << r.x << ", " << r.y;
    x += kManholePitch;
  }
}

// The part alone (0.6 MPa, Dy 450: the bar 20 on the circle 580) in each view: the section and the main
// view show the bar 20 wide, its centres 580 apart; the top view the half annulus 280..300.
TEST_F(HalfRingRuns, ThePartAloneShowsTheSameBarInEveryView) {
  constexpr double kCentres = 580, kBar = 20;
  for (const char* view : {"Вид", "Сбоку", "Сверху", "Разрез"}) {
    SCOPED_TRACE(view);
    const std::string saved = std::string("half-ring-") + std::to_string(std::string(view).size()) + ".hdw";
    Run("half-ring.json", {{"document", {{"new", "fragment"}}},
                           {"library", "Manway"},
                           {"commands", {1026}},
                           {"input", json::array({{{"form", "Полукольцо"}},
                                                  {{"edit", "paramGrid"}, {"row", 2}, {"value", view}},
                                                  {{"click", "btnOk"}},
                                                  Place(0),
                                                  Done()})},
                           {"save", saved}});
    const Box box = Extent(Out() / saved);
    if (std::string(view) == "Сверху") {
      std::vector<double> radii;
      for (const Round& r : Rounds(Out() / saved)) radii.push_back(r.r);
      std::sort(radii.begin(), radii.end());
      EXPECT_EQ(radii, (std::vector<double>{kCentres / 2 - kBar / 2, kCentres / 2 + kBar / 2}));
      continue;
    }
    EXPECT_NEAR(box.x1 - box.x0, kBar, 1e-3);
    const double height = box.y1 - box.y0;
    // The left view shows the half from the end face on.
    EXPECT_NEAR(height, std::string(view) == "Сбоку" ? kCentres / 2 + kBar / 2 - 1 : kCentres + kBar, 1e-3);
  }
}

}  // namespace
}  // namespace manway::half_ring_runs
