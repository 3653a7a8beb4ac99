// A pick away from every free end of a system that already has elements, through `drafton run`: only
// what may start anywhere is placed there (air distributors, fans, silencers that break no duct); the
// ducts, fittings, dampers, fire dampers and the chamber ignore it without a message and still join
// a free end picked next in the same process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace {

namespace fs = std::filesystem;
namespace types = vent::types;
using nlohmann::json;

constexpr const char* kExample = "vediruvavor-free-pick-in-system";

struct Placed {
  int command;
  double x, y;
};

std::vector<Placed> PlacedElements(const fs::path& path) {
  std::vector<Placed> out;
  std::ifstream in(path);
  if (!in) return out;
  const json document = json::parse(in);
  for (const json& o : document.value("objects", json::array())) {
    if (o.value("kind", "") != "macro") continue;
    const json& d = o["data"];
    if (d.value("library", "").find("Vediruvavor") == std::string::npos) continue;
    out.push_back({d.value("command", 0), d["placement"][0].get<double>(), d["placement"][1].get<double>()});
  }
  return out;
}

int CountAt(const std::vector<Placed>& placed, int command, double x, double y) {
  int n = 0;
  for (const Placed& p : placed) n += p.command == command && std::abs(p.x - x) < 0.01 && std::abs(p.y - y) < 0.01;
  return n;
}

int CountOf(const std::vector<Placed>& placed, int command) {
  int n = 0;
  for (const Placed& p : placed) n += p.command == command;
  return n;
}

// A round duct from (1000, 300) to (1900, 300) starts the system; every further element is picked
// first away from it, the round fire damper and the round duct then on the run's two free ends.
TEST(FreePickInSystem, OnlyWhatMayStartAnywhereIsPlacedAwayFromTheRun) {
  const fs::path folder = fs::temp_directory_path() / ("vent-free-pick-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const vediruvavor::testing::DraftonRun run =
      vediruvavor::testing::RunDrafton(fs::path(VENT_EXAMPLES_DIR) / (std::string(kExample) + ".json"), folder, true);
  const std::string& trace = run.output;
  ASSERT_EQ(run.status, 0) << trace;
  const std::vector<Placed> placed = PlacedElements(folder / (std::string(kExample) + ".hdw"));
  fs::remove_all(folder);

  // The refused picks say nothing: the only message of the run is the project folder's.
  std::size_t messages = 0;
  for (std::size_t at = trace.find("message \""); at != std::string::npos; at = trace.find("message \"", at + 1)) ++messages;
  EXPECT_EQ(messages, 1u) << trace;

  // Joined to the run: the first duct, the fire damper on its far end, a second duct on its start.
  EXPECT_EQ(CountAt(placed, types::kRoundDuct, 1000, 300), 2);
  EXPECT_EQ(CountOf(placed, types::kRoundDuct), 2);
  EXPECT_EQ(CountAt(placed, types::kRoundFireDamper, 1900, 300), 1);
  EXPECT_EQ(CountOf(placed, types::kRoundFireDamper), 1);
  for (const int refused : {types::kRectDuct, types::kRectDamper, types::kRoundDamper, types::kRectFireDamper, types::kChamber})
    EXPECT_EQ(CountOf(placed, refused), 0) << "command " << refused;

  // Placed where picked. The round silencer picked a second time to break a duct finds none there.
  const struct {
    int command;
    double x, y;
  } free[] = {{types::kGrille, 400, 2300},  {types::kDiffuser, 1100, 2300},    {types::kDuctFan, 1900, 2300},
              {types::kAxialFan, 2900, 2300}, {types::kRoofFan, 4300, 1900}, {types::kRectSilencer, 400, 2900},
              {types::kRoundSilencer, 2600, 2900}};
  for (const auto& f : free) {
    EXPECT_EQ(CountAt(placed, f.command, f.x, f.y), 1) << "command " << f.command;
    EXPECT_EQ(CountOf(placed, f.command), 1) << "command " << f.command;
  }
}

}  // namespace
