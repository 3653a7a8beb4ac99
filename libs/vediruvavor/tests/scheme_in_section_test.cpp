// The axonometric scheme (107) of a system, through `drafton run`: made while part of the system
// stands in its section view, it is the scheme the plan gives, object for object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drafton_run.h"
#include "saved_drawings.h"

namespace {

namespace fs = std::filesystem;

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
  using vediruvavor::testing::ObjectsByView;
  using vediruvavor::testing::ReadDrawing;
  const auto plan = ObjectsByView(ReadDrawing(RunExample("vediruvavor-107-scheme", root)));
  const auto section = ObjectsByView(ReadDrawing(RunExample("vediruvavor-107-scheme-in-section", root)));
  fs::remove_all(root);
  ASSERT_FALSE(plan.empty());
  EXPECT_GT(plan.begin()->second.size(), 20u);
  EXPECT_EQ(section, plan);
}

}  // namespace
