#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Nine columns, one for each anchor, mirrored with the whole drawing in y, in x and in a slanted line or
// turned by the host, then edited with OK and rebuilt (1): each stays where the host put it. An anchor off
// the column's centre once jumped back to the unmirrored side on the first redraw.

namespace {

namespace fs = std::filesystem;
using Corner = std::pair<double, double>;

// The corners of every column's outline.
std::vector<std::vector<Corner>> ColumnCorners(const std::string& example, const std::string& stage) {
  std::ifstream in(fs::path(EXAMPLE_RUNS_DIR) / ("example." + example) / (example + stage + ".hdw"));
  const nlohmann::json doc = nlohmann::json::parse(in);
  std::vector<std::vector<Corner>> columns;
  for (const auto& m : doc["objects"]) {
    if (m["kind"] != "macro" || m["owner"].get<int>() != 0 || m["data"]["command"] != 8) continue;
    std::vector<Corner> corners;
    for (const auto& o : doc["objects"])
      if (o["owner"] == m["ref"] && o["kind"] == "segment")
        for (const char* end : {"a", "b"})
          corners.emplace_back(o["data"][end][0].get<double>(), o["data"][end][1].get<double>());
    columns.push_back(std::move(corners));
  }
  return columns;
}

bool Near(const Corner& a, const Corner& b) { return std::hypot(a.first - b.first, a.second - b.second) < 0.01; }

// Each column of one drawing has one in the other with the same corners.
bool SameColumns(const std::vector<std::vector<Corner>>& a, const std::vector<std::vector<Corner>>& b) {
  const auto covers = [](const std::vector<Corner>& x, const std::vector<Corner>& y) {
    return std::all_of(x.begin(), x.end(), [&](const Corner& c) {
      return std::any_of(y.begin(), y.end(), [&](const Corner& d) { return Near(c, d); });
    });
  };
  const auto one = [&](const std::vector<std::vector<Corner>>& x, const std::vector<std::vector<Corner>>& y) {
    return std::all_of(x.begin(), x.end(), [&](const std::vector<Corner>& c) {
      return std::any_of(y.begin(), y.end(), [&](const std::vector<Corner>& d) { return covers(c, d) && covers(d, c); });
    });
  };
  return a.size() == b.size() && one(a, b) && one(b, a);
}

struct Step {
  const char* example;
  std::function<std::pair<double, double>(double, double)> apply;
};

std::pair<double, double> Reflect(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
  const double fx = ax + t * dx, fy = ay + t * dy;
  return {2 * fx - x, 2 * fy - y};
}

TEST(ColumnAnchorExamples, EveryAnchorStaysWhereTheHostsMirrorOrTurnPutItThroughOKAndTheRebuild) {
  const double turn = 30 * std::numbers::pi / 180;
  const std::vector<Step> steps = {
      {"roda-8-column-anchors-mirror-y", [](double x, double y) { return Reflect(x, y, 0, 3000, 1, 3000); }},
      {"roda-8-column-anchors-mirror-x", [](double x, double y) { return Reflect(x, y, 5500, 0, 5500, 1); }},
      {"roda-8-column-anchors-mirror-slanted", [](double x, double y) { return Reflect(x, y, 2000, 3000, 6000, 5000); }},
      {"roda-8-column-anchors-turn",
       [turn](double x, double y) {
         return std::pair{3750 + (x - 3750) * std::cos(turn) - (y - 3750) * std::sin(turn),
                          3750 + (x - 3750) * std::sin(turn) + (y - 3750) * std::cos(turn)};
       }},
  };
  for (const Step& s : steps) {
    std::vector<std::vector<Corner>> expected = ColumnCorners(s.example, "-placed");
    ASSERT_EQ(expected.size(), 9u) << s.example;
    for (auto& column : expected)
      for (Corner& c : column) c = s.apply(c.first, c.second);
    for (const char* stage : {"-moved", "-edited", ""})
      EXPECT_TRUE(SameColumns(ColumnCorners(s.example, stage), expected)) << s.example << stage;
  }
}

}  // namespace
