// The axonometric scheme (107) of a system, through `drafton run`: made while part of the system
// stands in its section view, it is the scheme the plan gives, object for object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A value as the comparison sees it: numbers to 0.01 mm, references (to objects, groups and the
// view, which number on in the session) left out.
json Rounded(const json& v) {
  if (v.is_number_float()) return std::round(v.get<double>() * 100) / 100 + 0.0;
  if (v.is_array()) {
    json out = json::array();
    for (const json& x : v) out.push_back(Rounded(x));
    return out;
  }
  if (v.is_object()) {
    json out = json::object();
    for (const auto& [k, x] : v.items())
      if (k != "ref" && k != "owner" && k != "objects" && k != "group" && k != "groups" && k != "view")
        out[k] = Rounded(x);
    return out;
  }
  return v;
}

// Every object of the drawing as text, counted.
std::map<std::string, int> Objects(const fs::path& path) {
  std::ifstream in(path);
  const json d = json::parse(in);
  std::map<std::string, int> out;
  for (const json& o : d["objects"]) ++out[Rounded(o).dump()];
  return out;
}

fs::path RunExample(const std::string& example, const fs::path& root) {
  const fs::path folder = root / example;
  fs::create_directories(folder);
  const auto run = vediruvavor::testing::RunDrafton(fs::path(VENT_EXAMPLES_DIR) / (example + ".json"), folder);
  EXPECT_EQ(run.status, 0) << run.output;
  return folder / (example + ".hdw");
}

TEST(SchemeInSection, TheSchemeOfASystemInItsSectionIsThePlansScheme) {
  const fs::path root = fs::temp_directory_path() / ("vent-scheme-in-section-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The same system of a tee with a grille on its branch, two short ducts, a damper and a duct fan:
  // its scheme made in the plan, and made after the run went into its section (the section view
  // current), a 13 mm duct among what went.
  const auto plan = Objects(RunExample("vediruvavor-107-scheme", root));
  const auto section = Objects(RunExample("vediruvavor-107-scheme-in-section", root));
  fs::remove_all(root);
  ASSERT_GT(plan.size(), 20u);
  for (const auto& [object, count] : plan) {
    const auto it = section.find(object);
    EXPECT_EQ(it == section.end() ? 0 : it->second, count) << "in the plan's scheme: " << object.substr(0, 300);
  }
  for (const auto& [object, count] : section)
    EXPECT_TRUE(plan.contains(object)) << "only in the section's scheme: " << object.substr(0, 300);
}

}  // namespace
