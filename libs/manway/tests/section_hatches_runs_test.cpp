// Neighbouring parts of a manhole's section are hatched apart, through drafton's session runs: two
// parts whose hatches share a stretch of boundary never run in one direction at one spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"
#include "manway/assembly/hatch_apart.h"

namespace manway::section_hatches_runs {
namespace {

using nlohmann::json;

constexpr double kShared = 0.01;
constexpr double kPitch = 2000;  // placements stand this far apart along x

using Segment = std::array<double, 4>;

struct Hatch {
  long part = 0;  // the macro under the placement that holds it: one part's drawing or section
  double direction = 0, step = 0;
  std::vector<Segment> segments;
};

bool MeetAlike(const Hatch& a, const Hatch& b) {
  double turn = std::fabs(a.direction - b.direction);
  turn = std::min(turn, 180 - turn);
  if (a.part == b.part || turn > 1e-6 || std::fabs(a.step - b.step) > 1e-6) return false;
  double shared = 0;
  for (const Segment& s : a.segments)
    for (const Segment& t : b.segments) shared += SharedLength(s, t);
  return shared > kShared;
}

// The hatches of each placement (a top-level macro), by placement.
std::map<long, std::vector<Hatch>> PlacedHatches(const std::filesystem::path& drawing) {
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  std::map<long, long> owner;
  for (const json& o : doc["objects"]) owner[o["ref"]] = o["owner"];
  std::map<long, std::vector<Hatch>> placed;
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "hatch") continue;
    long part = o["owner"], top = part;
    while (owner.at(top) != 0) part = top, top = owner.at(top);
    Hatch h{part, std::fmod(std::fmod(o["data"]["angle"].get<double>(), 180.0) + 180.0, 180.0), o["data"]["step"], {}};
    for (const json& piece : o["data"]["boundary"])
      if (piece["kind"] == "segment")
        h.segments.push_back({piece["segment"]["a"][0], piece["segment"]["a"][1], piece["segment"]["b"][0],
                              piece["segment"]["b"][1]});
    placed[top].push_back(std::move(h));
  }
  return placed;
}

struct Placing {
  int command;
  const char* form;
  std::vector<std::pair<int, std::string>> cells;  // grid row and value
};

class SectionHatchesRuns : public libkit::testing::DamagedInputTest {
 protected:
  SectionHatchesRuns() : DamagedInputTest("manway-section-hatches") {}
  // One placement of each, in its section (a new assembly's view), kPitch apart.
  std::filesystem::path Run(const char* name, const std::vector<Placing>& placings) {
    json input = json::array(), commands = json::array();
    double x = 0;
    for (const Placing& p : placings) {
      commands.push_back(p.command);
      input.push_back({{"form", p.form}});
      for (const auto& [row, value] : p.cells) input.push_back({{"edit", "paramGrid"}, {"row", row}, {"value", value}});
      input.push_back({{"click", "btnOk"}});
      input.push_back({{"request", "placement"}, {"value", {{"pick", {x, 0}}, {"angle", 0}}}});
      input.push_back({{"request", "placement"}, {"cancel", true}});
      x += kPitch;
    }
    const std::string saved = std::string(name) + ".hdw";
    const json script = {{"document", {{"new", "fragment"}}}, {"library", "Manway"},
                         {"commands", commands},         {"input", input},
                         {"save", saved}};
    const auto run = libkit::testing::RunScriptJson(Out() / (std::string(name) + ".json"), script, Out());
    EXPECT_TRUE(run.ok) << run.error;
    return Out() / saved;
  }
  void ExpectApart(const std::filesystem::path& drawing, std::size_t placements) {
    const auto placed = PlacedHatches(drawing);
    EXPECT_EQ(placed.size(), placements) << "placements with hatches";
    for (const auto& [placement, hatches] : placed)
      for (std::size_t i = 0; i < hatches.size(); ++i)
        for (std::size_t j = i + 1; j < hatches.size(); ++j)
          EXPECT_FALSE(MeetAlike(hatches[i], hatches[j]))
              << "placement " << placement << ": hatches " << i << " and " << j << " meet and run alike at "
              << hatches[i].direction << " degrees, step " << hatches[i].step;
  }
};

// Sections the examples do not show, in one run: the variants whose root part or tables differ from
// the first (grid row 0), where flange, gasket and cover meet each other; and the section hatched at
// the step Boltset's washers hatch at through their own library, 3 (rows 4 and 5: the section's hatch
// angle and step), where the cover beside a washer must still part from it.
TEST_F(SectionHatchesRuns, EverySectionIsHatchedApart) {
  const std::vector<Placing> placings = {
      {4045, "Люк по ОСТ 2002", {{0, "2"}}},
      {4047, "Люк по ОСТ 2004", {{0, "2"}}},
      {4048, "Люк по ОСТ 2094", {{0, "3"}}},
      {4049, "Люк по ОСТ 2005", {{0, "2"}}},
      {4047, "Люк по ОСТ 2004", {{5, "3"}}},
      {4047, "Люк по ОСТ 2004", {{4, "-45"}, {5, "3"}}},
  };
  ExpectApart(Run("sections", placings), placings.size());
}

}  // namespace
}  // namespace manway::section_hatches_runs
