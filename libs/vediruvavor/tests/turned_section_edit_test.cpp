// A section turned with the whole drawing, then every element edited with OK, through `drafton run`:
// each stays where and as the turn put it, its stored block byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kExample = "vediruvavor-106-section-turned-edit-ok";

std::vector<json> LibraryMacros(const json& document) {
  std::vector<json> out;
  for (const json& o : document.value("objects", json::array()))
    if (o.value("kind", "") == "macro" && o["data"].value("library", "").find("Vediruvavor") != std::string::npos)
      out.push_back(o["data"]);
  return out;
}

json ReadDocument(const fs::path& path) {
  std::ifstream in(path);
  return in ? json::parse(in) : json();
}

// The example places a round duct with its fire damper, an axial and a roof fan in a plan, takes them
// into a section, adds axial fans in the section's four side views, turns everything by 30 degrees and
// edits every element and insert with OK.
TEST(TurnedSectionEdit, EveryElementStaysAsTheTurnLeftIt) {
  const fs::path folder = fs::temp_directory_path() / ("vent-turned-section-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const vediruvavor::testing::DraftonRun run =
      vediruvavor::testing::RunDrafton(fs::path(VENT_EXAMPLES_DIR) / (std::string(kExample) + ".json"), folder);
  ASSERT_EQ(run.status, 0) << run.output;

  const std::vector<json> turned = LibraryMacros(ReadDocument(folder / "turned.hdw"));
  const std::vector<json> edited = LibraryMacros(ReadDocument(folder / (std::string(kExample) + ".hdw")));
  fs::remove_all(folder);
  // Two duct pieces, the damper, six fans and their eleven inserts.
  ASSERT_EQ(turned.size(), 20u);
  ASSERT_EQ(edited.size(), turned.size());
  for (std::size_t k = 0; k < turned.size(); ++k) {
    const json& was = turned[k];
    const json& is = edited[k];
    SCOPED_TRACE("macro " + std::to_string(k + 1) + ", command " + std::to_string(was.value("command", 0)));
    EXPECT_EQ(is.value("command", 0), was.value("command", 0));
    EXPECT_EQ(is["placement"], was["placement"]);
    EXPECT_EQ(is["angle"], was["angle"]);
    EXPECT_EQ(is["params"], was["params"]);
  }
}

}  // namespace
