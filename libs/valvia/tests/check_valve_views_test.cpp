// The check valve's full views through drafton's session runs: every row of the table, main and left
// view, with and without the axis lines; no line or arc of a valve ends in the air.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace valvia::check_valve_views {
namespace {

using nlohmann::json;

// Distance in drawing units below which an end counts as lying on another stroke.
constexpr double kTouch = 1e-3;
constexpr int kAxisStyle = 3;
constexpr int kMainView = 1, kLeftView = 5;  // the placement's context commands

// The texts are the list items the dialog is asked to choose, so they have to match its lists
// exactly.
struct Row {
  const char* dy;
  const char* py;
  const char* name;
};
constexpr Row kRows[] = {{"50", "4", "19с63нж"},   {"50", "4", "19с53нж"},  {"50", "16", "19с10нж"},
                         {"80", "4", "19с63нж"},   {"80", "16", "19с10нж"}, {"100", "4", "19с63нж"},
                         {"100", "16", "19с10нж"}, {"200", "4", "19с63нж"}};

struct Pt {
  double x, y;
};

// A saved object reduced to its kind and its geometry, left as JSON because the keys differ by
// kind.
struct Stroke {
  std::string kind;
  json data;
};

// Brings an angle in degrees into 0 up to but not including 360. The inner fmod keeps the sign, so
// 360 is added before the second one: -90 becomes 270, and 370 becomes 10.
double Norm(double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); }

Pt OnCircle(const json& d, double angle) {
  const double a = angle * M_PI / 180;
  return {d["c"][0].get<double>() + d["r"].get<double>() * std::cos(a),
          d["c"][1].get<double>() + d["r"].get<double>() * std::sin(a)};
}

// A circle or any other kind has no ends and gives an empty list, so it is never tested itself,
// though a circle can still be what another end touches.
std::vector<Pt> Ends(const Stroke& s) {
  if (s.kind == "segment") return {{s.data["a"][0], s.data["a"][1]}, {s.data["b"][0], s.data["b"][1]}};
  if (s.kind == "arc") return {OnCircle(s.data, s.data["a1"]), OnCircle(s.data, s.data["a2"])};
  return {};
}

bool Touches(const Stroke& s, Pt p) {
  const json& d = s.data;
  if (s.kind == "segment") {
    const double ax = d["a"][0], ay = d["a"][1], bx = d["b"][0], by = d["b"][1];
    const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    // A segment without length has no direction to project on, and the divisions below would be by
    // zero.
    if (len == 0) return false;
    // t is the place of p along the segment, 0 at a and 1 at b. The tolerance is divided by the
    // length to suit it: on a segment of length 10 an end 0.0005 beyond b has t = 1.00005, below
    // the limit of 1.0001. The cross product over the length is the distance to the side.
    const double t = ((p.x - ax) * dx + (p.y - ay) * dy) / (len * len);
    return t > -kTouch / len && t < 1 + kTouch / len && std::fabs((p.x - ax) * dy - (p.y - ay) * dx) / len < kTouch;
  }
  if (s.kind != "arc" && s.kind != "circle") return false;
  const double cx = d["c"][0], cy = d["c"][1];
  if (std::fabs(std::hypot(p.x - cx, p.y - cy) - d["r"].get<double>()) > kTouch) return false;
  if (s.kind == "circle") return true;
  double from = d["a1"], to = d["a2"];
  // Swapping the ends of an arc drawn the other way lets the test below always measure
  // counterclockwise. From 350 to 20, a point at 5 is 15 into a sweep of 30, so it lies on the
  // arc.
  if (d["dir"] != 1) std::swap(from, to);
  const double at = std::atan2(p.y - cy, p.x - cx) * 180 / M_PI;
  return Norm(at - from) <= Norm(to - from) + 1e-6;
}

class CheckValveViews : public libkit::testing::DamagedInputTest {
 protected:
  CheckValveViews() : DamagedInputTest("valvia-check-valve-views") {}
};

TEST_F(CheckValveViews, NoLineOfAnyRowEndsInTheAir) {
  json input = json::array();
  json commands = json::array();
  double y = 150;
  for (const bool axis : {false, true}) {
    for (const Row& row : kRows) {
      // Each command uses up the answers pushed after it, in order: the dialog's first, then a
      // view and a pick twice, then the cancel that ends the placement. One answer too many or too
      // few would shift all later valves.
      commands.push_back(29);
      input.push_back({{"form", "TKlapanDlg"}});
      input.push_back({{"choose", "pComboBox_Dy"}, {"item", row.dy}});
      input.push_back({{"choose", "pComboBox_Py"}, {"item", row.py}});
      input.push_back({{"choose", "nameCombo"}, {"item", row.name}});
      if (axis) input.push_back({{"check", "pAxisCheck"}});
      input.push_back({{"click", "pButtonOk"}});
      input.push_back({{"request", "placement"}, {"value", {{"menu", kMainView}}}});
      input.push_back({{"request", "placement"}, {"value", {{"pick", {100, y}}}}});
      input.push_back({{"request", "placement"}, {"value", {{"menu", kLeftView}}}});
      input.push_back({{"request", "placement"}, {"value", {{"pick", {700, y}}}}});
      input.push_back({{"request", "placement"}, {"cancel", true}});
      // Spacing the rows keeps the valves apart; the two views of a row differ in x, 100 and 700.
      y += 500;
    }
  }
  const auto run = libkit::testing::RunScriptJson(Out() / "valves.json",
                                                  {{"document", {{"new", "fragment"}}},
                                                   {"library", "Valvia"},
                                                   {"commands", commands},
                                                   {"input", input},
                                                   {"save", "valves.hdw"}},
                                                  Out());
  ASSERT_TRUE(run.ok) << run.error;

  const json doc = json::parse(libkit::testing::ReadBytes(Out() / "valves.hdw"));
  // Maps an object to the one that holds it, with 0 for an object at the top level.
  std::map<long, long> owner;
  for (const json& o : doc["objects"]) owner[o["ref"].get<long>()] = o.value("owner", 0L);
  std::map<long, std::vector<Stroke>> byValve;  // the outline of each placed valve, axis lines aside
  for (const json& o : doc["objects"]) {
    if (o.value("style", 1) == kAxisStyle) continue;
    // Climbs the owners to the outermost object, so strokes in nested groups are gathered under
    // their valve.
    long top = o["ref"].get<long>();
    while (owner[top] != 0) top = owner[top];
    // A top-level object is its own top and is left out, being the container and not a stroke.
    if (top != o["ref"].get<long>()) byValve[top].push_back({o["kind"], o["data"]});
  }
  // 8 rows, 2 views and 2 axis settings make 32. Checking the count first keeps the loop below
  // from passing on an empty drawing.
  ASSERT_EQ(byValve.size(), 2 * 2 * std::size(kRows)) << "one valve in each view of each row, with and without the axis";
  for (const auto& [valve, strokes] : byValve) {
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      for (const Pt end : Ends(strokes[i])) {
        bool touched = false;
        // A stroke passes through its own ends, so it must not vouch for itself.
        for (std::size_t j = 0; j < strokes.size() && !touched; ++j) touched = j != i && Touches(strokes[j], end);
        EXPECT_TRUE(touched) << "valve " << valve << ": the " << strokes[i].kind << " " << strokes[i].data.dump()
                             << " ends in the air at (" << end.x << ", " << end.y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace valvia::check_valve_views
