// The rebuild keeps every plan in its own view: with one plan in the system view and the same plan in
// a 1:50 view, the rebuild run with either view current redraws each view's walls and columns in that
// view, joined only with their own, so both views draw the same plan as one drawn alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "roda_test_support.h"

namespace roda {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWalls = R"(
  {"form": "CDialogWall"}, {"choose": "#1040", "item": "Наружная 370"},
  {"choose": "#1066", "item": "Непрерывный ввод по двум точкам"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [2000, 2000]}}, {"request": "cursor", "value": {"pick": [10000, 2000]}},
  {"request": "cursor", "value": {"pick": [10000, 6500]}}, {"request": "cursor", "value": {"pick": [2000, 6500]}},
  {"request": "cursor", "value": {"pick": [2000, 2000]}}, {"request": "cursor", "cancel": true},)";
constexpr const char* kColumns = R"(
  {"form": "CDialogPole"}, {"click": "#1068"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [6000, 2185]}}, {"request": "cursor", "value": {"pick": [6000, 6315]}},
  {"request": "cursor", "cancel": true},)";
constexpr const char* kRebuild = R"(
  {"form": "CDialogWallRebuild"}, {"click": "#1203"}, {"click": "#1063"}, {"click": "#1204"}, {"click": "#1139"},
  {"click": "#1"})";

// Every segment drawn in each view, by view number, in the view's own coordinates, sorted.
using Drawn = std::map<int, std::vector<std::vector<double>>>;

Drawn SegmentsByView() {
  Drawn drawn;
  const host::Document* doc = host::inspect::ActiveDocument();
  for (const auto& o : doc->objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (!s) continue;
    std::vector<double> ends{s->a.x, s->a.y, s->b.x, s->b.y};
    for (double& v : ends) v = std::round(v * 1000) / 1000;
    if (std::tie(ends[2], ends[3]) < std::tie(ends[0], ends[1])) std::swap(ends[0], ends[2]), std::swap(ends[1], ends[3]);
    drawn[doc->FindView(o.view)->number].push_back(ends);
  }
  for (auto& [view, segments] : drawn) std::sort(segments.begin(), segments.end());
  return drawn;
}

class RebuildViews : public testing::RodaSessionTest {
 protected:
  Drawn Run(const std::string& commands, const std::string& input) {
    fs::copy_file(fs::path(RODA_EXAMPLES) / "roda-plan-two-views.hdw", folder_ / "plan.hdw",
                  fs::copy_options::overwrite_existing);
    const fs::path script = folder_ / "views.json";
    std::ofstream(script) << R"({"document": {"open": "plan.hdw"}, "library": "Roda", "commands": [)" << commands
                          << R"(], "input": [)" << input << "]}";
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(script.string(), folder_.string(), true, log);
    EXPECT_TRUE(run.ok) << run.error << "\n" << log.str();
    return SegmentsByView();
  }
};

TEST_F(RebuildViews, EachViewsPlanIsRebuiltInItsOwnViewWhicheverViewIsCurrent) {
  const Drawn alone = Run("7, 8, 1", std::string(kWalls) + kColumns + kRebuild);
  ASSERT_EQ(alone.size(), 1u);
  ASSERT_FALSE(alone.at(0).empty());
  const std::string bothPlans = std::string(kWalls) + kColumns + kWalls + kColumns + kRebuild;
  for (const char* current : {"1", "0"}) {
    SCOPED_TRACE(std::string("the rebuild run with view ") + current + " current");
    const Drawn both = Run(std::string(R"(7, 8, {"currentView": 1}, 7, 8, {"currentView": )") + current + "}, 1",
                           bothPlans);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both.at(0), alone.at(0)) << "the system view's plan";
    EXPECT_EQ(both.at(1), alone.at(0)) << "the 1:50 view's plan";
    EXPECT_EQ(host::inspect::ActiveDocument()->currentView,
              host::inspect::ActiveDocument()->views[std::stoul(current)].ref)
        << "the user's view stays current";
  }
}

}  // namespace
}  // namespace roda
