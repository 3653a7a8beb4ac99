// Commands that pick an element, through `drafton run`, with a view current that is not the
// element's (at half scale, turned 30 degrees, elsewhere on the sheet): each finds the element where
// it shows on the sheet and does what it does with the element's own view current.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"
#include "saved_drawings.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using vediruvavor::testing::ReadDrawing;

class OtherViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("vent-other-view-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Run(const std::string& example) {
    const fs::path folder = root_ / example;
    fs::create_directories(folder);
    const auto run = vediruvavor::testing::RunDrafton(fs::path(VENT_EXAMPLES_DIR) / (example + ".json"), folder);
    EXPECT_EQ(run.status, 0) << run.output;
    return folder;
  }

  fs::path root_;
};

// The library's elements of the section view: the view's name, each element's kind, place, angle and
// stored block.
struct SectionElements {
  std::string view;
  std::vector<json> elements;
};

SectionElements InSection(const json& d) {
  std::map<long, std::string> names;
  for (const json& v : d["views"]) names[v["ref"].get<long>()] = v["name"].get<std::string>();
  SectionElements s;
  for (const json& o : d["objects"]) {
    if (o["kind"] != "macro" || o.value("owner", 0L) != 0 || !o["data"].contains("library")) continue;
    const std::string& view = names[o["view"].get<long>()];
    if (view.find("Разрез") == std::string::npos) continue;
    s.view = view;
    s.elements.push_back({o["data"]["command"], vediruvavor::testing::Rounded(o["data"]["placement"]),
                          vediruvavor::testing::Rounded(o["data"]["angle"]), o["data"]["params"]});
  }
  return s;
}

TEST_F(OtherViewTest, TheSectionPickedFromAnotherViewIsThePlansAndIsShown) {
  // The same system and the same places on the sheet, the plan current and "Вид 2" current: an
  // element of the run picked, or the line given by two points (the menu).
  const json plan = ReadDrawing(Run("vediruvavor-106-run-section-and-back") / "section.hdw");
  const SectionElements a = InSection(plan);
  EXPECT_EQ(a.view, "В1 - Разрез: Угол 180.00, Коэф. 150.00");
  ASSERT_GE(a.elements.size(), 6u);  // the run: ducts, the tee, the damper and the duct fan
  for (const char* example : {"vediruvavor-106-section-other-view", "vediruvavor-106-section-points-other-view"}) {
    SCOPED_TRACE(example);
    const json other = ReadDrawing(Run(example) / "section.hdw");
    const SectionElements b = InSection(other);
    EXPECT_EQ(b.view, a.view);
    EXPECT_EQ(b.elements, a.elements);
    // Made from a view of no plan, the picked element's section is the view shown.
    std::string current;
    for (const json& v : other["views"])
      if (v["ref"] == other["currentView"]) current = v["name"];
    EXPECT_EQ(current, a.view);
  }
}

TEST_F(OtherViewTest, TheDevelopmentOfADuctPickedFromAnotherViewIsThePlans) {
  const auto plan = vediruvavor::testing::ObjectsByView(
      ReadDrawing(Run("vediruvavor-113-development") / "vediruvavor-113-development.hdw"));
  auto other = vediruvavor::testing::ObjectsByView(
      ReadDrawing(Run("vediruvavor-113-development-other-view") / "vediruvavor-113-development-other-view.hdw"));
  // The development's three views, drawn as with the plan current; the other view stays empty.
  ASSERT_TRUE(other.contains("Развертка"));
  EXPECT_FALSE(other.contains("Вид 2"));
  EXPECT_EQ(other, plan);
}

TEST_F(OtherViewTest, MarksPickedOnASchemeFromAnotherViewGoIntoTheSchemesView) {
  // Designations (111) and height marks (112) on the scheme of a system, the same places picked on
  // the sheet with the scheme's view and with "Вид 2" current.
  for (const char* example : {"vediruvavor-111-designations", "vediruvavor-112-height-marks"}) {
    SCOPED_TRACE(example);
    const std::string other = std::string(example) + "-other-view";
    const auto plan = vediruvavor::testing::ObjectsByView(ReadDrawing(Run(example) / (std::string(example) + ".hdw")));
    const auto marked = vediruvavor::testing::ObjectsByView(ReadDrawing(Run(other) / (other + ".hdw")));
    ASSERT_TRUE(plan.contains("В1 - Этаж 1"));
    EXPECT_FALSE(marked.contains("Вид 2"));
    EXPECT_EQ(marked, plan);
  }
}

}  // namespace
