// Parts of the lifting-and-swinging device through drafton's session runs: the bracket placed alone
// draws the row of the pressure and diameter chosen; the clamp has its legs of the table's length in
// every view, alone and in the device, where it stands on the bracket's arm between the washer and the
// bush without running into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace manway::lifting_parts_runs {
namespace {

using nlohmann::json;

constexpr double kNear = 1e-6;
constexpr double kPitch = 1000;  // placements stand this far apart along x

json Place(double x) { return {{"request", "placement"}, {"value", {{"pick", {x, 0}}, {"angle", 0}}}}; }
json Done() { return {{"request", "placement"}, {"cancel", true}}; }

struct Box {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(double x, double y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
  bool Overlaps(const Box& o, double by) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > by && std::min(y1, o.y1) - std::max(y0, o.y0) > by;
  }
};

struct Drawn {
  std::vector<std::pair<std::array<double, 2>, std::array<double, 2>>> segments;
  std::vector<std::pair<std::array<double, 3>, bool>> rounds;  // x, y, r; true for a whole circle
  std::vector<std::pair<double, Box>> hatches;                 // angle and the box of its boundary
  Box lines;                                                   // of the segments
};

// What the drawing holds whose first point lies within [from, to) along x.
Drawn DrawnBetween(const std::filesystem::path& drawing, double from, double to) {
  Drawn out;
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  const auto in = [&](double x) { return x >= from && x < to; };
  for (const json& o : doc["objects"]) {
    const json& d = o["data"];
    if (o["kind"] == "segment" && in(d["a"][0])) {
      out.segments.push_back({{d["a"][0], d["a"][1]}, {d["b"][0], d["b"][1]}});
      out.lines.Add(d["a"][0], d["a"][1]);
      out.lines.Add(d["b"][0], d["b"][1]);
    } else if ((o["kind"] == "circle" || o["kind"] == "arc") && in(d["c"][0])) {
      out.rounds.push_back({{d["c"][0], d["c"][1], d["r"]}, o["kind"] == "circle"});
    } else if (o["kind"] == "hatch") {
      Box box;
      for (const json& piece : d["boundary"])
        if (piece["kind"] == "segment")
          for (const char* end : {"a", "b"}) box.Add(piece["segment"][end][0], piece["segment"][end][1]);
      if (in(box.x0)) out.hatches.push_back({d["angle"], box});
    }
  }
  return out;
}

class LiftingPartsRuns : public libkit::testing::DamagedInputTest {
 protected:
  LiftingPartsRuns() : DamagedInputTest("manway-lifting-parts") {}
  // Places the command once per view (or per input group), each kPitch further along x.
  std::filesystem::path Run(const char* name, int command, const std::vector<json>& groups) {
    json input = json::array(), commands = json::array();
    double x = 0;
    for (const json& group : groups) {
      commands.push_back(command);
      for (const json& step : group) input.push_back(step);
      input.push_back(Place(x));
      input.push_back(Done());
      x += kPitch;
    }
    const std::string saved = std::string(name) + ".hdw";
    const auto run = libkit::testing::RunScriptJson(Out() / (std::string(name) + ".json"),
                                                    {{"document", {{"new", "fragment"}}},
                                                     {"library", "Manway"},
                                                     {"commands", commands},
                                                     {"input", input},
                                                     {"save", saved}},
                                                    Out());
    EXPECT_TRUE(run.ok) << run.error;
    return Out() / saved;
  }
};

json PartDialog(const char* form, std::vector<std::pair<int, std::string>> cells) {
  json steps = json::array({{{"form", form}}});
  for (const auto& [row, value] : cells) steps.push_back({{"edit", "paramGrid"}, {"row", row}, {"value", value}});
  steps.push_back({{"click", "btnOk"}});
  return steps;
}

// Alone, the dialog offers no thickness: each pressure and diameter draws its own row of the table
// (bar d, arm length L): the bend's arcs are 150 and 150 + d, the arm ends at -L.
TEST_F(LiftingPartsRuns, ABracketAloneDrawsTheRowChosen) {
  struct Row {
    const char* pressure;
    const char* diameter;
    double bar, arm;
  };
  constexpr Row kRows[] = {{"0.6", "400", 30, 270}, {"1", "500", 36, 290}, {"2.5", "600", 40, 340}};
  std::vector<json> groups;
  for (const Row& r : kRows) groups.push_back(PartDialog("Кронштейн", {{0, r.pressure}, {1, r.diameter}, {2, "Вид"}}));
  const auto drawing = Run("brackets", 1034, groups);
  double x = 0;
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.pressure) + " MPa, Dy " + r.diameter);
    const Drawn d = DrawnBetween(drawing, x - kPitch / 2, x + kPitch / 2);
    std::vector<double> bend;
    for (const auto& [round, whole] : d.rounds)
      if (!whole && round[2] > 100) bend.push_back(round[2]);
    std::sort(bend.begin(), bend.end());
    EXPECT_EQ(bend, (std::vector<double>{150, 150 + r.bar}));
    EXPECT_NEAR(d.lines.x0 - x, -r.arm, kNear);
    x += kPitch;
  }
}

// The clamp of 0.6 MPa, Dy 400 (legs 120 long, 80 across, strip 50, pin hole 31, web 60 from the pin):
// the U of straight legs in the main view and the section, which also shows the hole through both legs;
// the strip across its legs from the side; the leg with its pin hole from above.
TEST_F(LiftingPartsRuns, TheClampHasItsLegsInEveryView) {
  constexpr double kLeg = 120, kAcross = 80, kStrip = 50, kHole = 31, kWeb = 60;
  const char* views[] = {"Вид", "Разрез", "Сбоку", "Сверху"};
  std::vector<json> groups;
  for (const char* view : views) groups.push_back(PartDialog("Скоба", {{2, view}}));
  const auto drawing = Run("clamps", 1039, groups);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(views[i]);
    const double x = i * kPitch;
    const Drawn d = DrawnBetween(drawing, x - kPitch / 2, x + kPitch / 2);
    if (i < 2) {
      EXPECT_NEAR(d.lines.Width(), kAcross, kNear);
      EXPECT_NEAR(d.lines.y1, kLeg - kWeb, kNear);
      int legs = 0, holeEdges = 0;
      for (const auto& [a, b] : d.segments) {
        if (std::fabs(a[0] - b[0]) < kNear && std::fabs(std::fabs(a[1] - b[1]) - (kLeg - 25)) < kNear) ++legs;
        if (std::fabs(a[1] - b[1]) < kNear && std::fabs(std::fabs(a[1]) - kHole / 2) < kNear) ++holeEdges;
      }
      EXPECT_EQ(legs, 4) << "the legs' straight edges";
      EXPECT_EQ(holeEdges, i == 1 ? 4 : 0) << "the pin hole's edges across the legs";
      EXPECT_EQ(d.hatches.size(), i == 1 ? 1u : 0u);
    } else {
      EXPECT_NEAR(d.lines.Width(), i == 2 ? kAcross : kLeg, kNear);
      EXPECT_NEAR(d.lines.Height(), kStrip, kNear);
      std::size_t holes = 0;
      for (const auto& [round, whole] : d.rounds) holes += whole && std::fabs(round[2] - kHole / 2) < kNear;
      EXPECT_EQ(holes, i == 3 ? 1u : 0u);
    }
  }
}

// In the device's section the clamp (its hatch) lies between the washer and the bush on the bracket's
// arm: no hatch of one part runs over another's.
TEST_F(LiftingPartsRuns, TheClampInTheDeviceStaysOffItsNeighbours) {
  const auto drawing = Run("device", 4055, {json::array({{{"form", "Подъемно-поворотное устройство"}}, {{"click", "btnOk"}}})});
  const Drawn d = DrawnBetween(drawing, -kPitch / 2, kPitch / 2);
  ASSERT_GE(d.hatches.size(), 3u);
  for (std::size_t i = 0; i < d.hatches.size(); ++i)
    for (std::size_t j = i + 1; j < d.hatches.size(); ++j)
      EXPECT_FALSE(d.hatches[i].second.Overlaps(d.hatches[j].second, 0.01)) << "hatches " << i << " and " << j;
}

}  // namespace
}  // namespace manway::lifting_parts_runs
