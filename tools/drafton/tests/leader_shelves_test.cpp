#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"

// The host's leaders (two in the main view, one bent in a view at 1:2) selected with the whole drawing
// and mirrored or turned by the host's tools: each shelf runs away from its leader line, so the line
// never folds back over the shelf and strikes through its texts.

namespace leader_shelves {
namespace {

using nlohmann::json;

struct Steps {
  const char* name;
  const char* steps;  // after {"select": "all"}
};

// A leader's shelf side and the way its last piece of line arrives along the shelf's axis.
struct Shelf {
  std::string text;
  int side = 0;
  double arrives = 0;
};

std::vector<Shelf> Shelves(const std::filesystem::path& drawing) {
  std::vector<Shelf> out;
  const json doc = json::parse(drafton_examples::FileText(drawing));
  for (const json& o : doc.at("objects")) {
    if (o.at("kind") != "leader") continue;
    const json& d = o.at("data");
    const json& points = d.at("points");
    const json& from = points.size() > 1 ? points[points.size() - 2] : d.at("origin");
    out.push_back({d.at("onShelf")[0].at("items")[0].at("text").get<std::string>(), d.at("shelfDirection").get<int>(),
                   points.back()[0].get<double>() - from[0].get<double>()});
  }
  return out;
}

TEST(LeaderShelves, RunAwayFromTheirLinesAfterEveryMirrorAndTurn) {
  const Steps table[] = {
      {"mirror in x", R"({"mirror": [200, 0, 200, 100]})"},
      {"mirror in y", R"({"mirror": [0, 150, 100, 150]})"},
      {"mirror slanted", R"({"mirror": [200, 150, 286.6025, 200]})"},
      {"turn 30", R"({"rotate": "selection", "about": [200, 150], "angle": 30})"},
      {"turn 90", R"({"rotate": "selection", "about": [200, 150], "angle": 90})"},
      {"turn 180", R"({"rotate": "selection", "about": [200, 150], "angle": 180})"},
      {"turn 270", R"({"rotate": "selection", "about": [200, 150], "angle": 270})"},
      {"turn 180 then 270", R"({"rotate": "selection", "about": [200, 150], "angle": 180},
                               {"rotate": "selection", "about": [200, 150], "angle": 270})"},
      {"turn -90 five times", R"({"rotate": "selection", "about": [200, 150], "angle": -90},
          {"rotate": "selection", "about": [200, 150], "angle": -90}, {"rotate": "selection", "about": [200, 150], "angle": -90},
          {"rotate": "selection", "about": [200, 150], "angle": -90}, {"rotate": "selection", "about": [200, 150], "angle": -90})"},
      {"mirror then turn 180 twice", R"({"mirror": [200, 0, 200, 100]}, {"rotate": "selection", "about": [200, 150], "angle": 180},
                                        {"rotate": "selection", "about": [200, 150], "angle": 180})"},
  };
  drafton_examples::DraftonRun run("leader-shelves");
  ASSERT_TRUE(run.Run("unchanged.json", R"({"document": {"open": "host-annotations.hdw"}, "save": "unchanged.hdw"})"));
  const std::vector<Shelf> before = Shelves(run.Out("unchanged.hdw"));
  ASSERT_EQ(before.size(), 3u);
  for (const Shelf& s : before) ASSERT_GT(s.side * s.arrives, 0) << s.text << ": the drawing's shelves run away";
  for (const Steps& t : table) {
    const std::string script = std::string(R"({"document": {"open": "host-annotations.hdw"}, "commands": [{"select": "all"}, )") +
                               t.steps + R"(], "save": "after.hdw", "render": "after.png"})";
    ASSERT_TRUE(run.Run("steps.json", script)) << t.name;
    const std::vector<Shelf> after = Shelves(run.Out("after.hdw"));
    ASSERT_EQ(after.size(), before.size()) << t.name;
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_GT(after[i].side * after[i].arrives, 0)
          << t.name << ", leader \"" << after[i].text << "\": its line arrives going " << after[i].arrives
          << " along the shelf, which runs to " << after[i].side;
    }
  }
}

}  // namespace
}  // namespace leader_shelves
