#include "appbase/host/cursor_process.h"

#include <cmath>

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "platform/module.h"
#include "ui/driver.h"

namespace appbase {
namespace {

using CursorTest = testing::AppbaseTest;

nlohmann::json Step(const char* kind, double x, double y) {
  return {{"request", "cursor"}, {"value", {{kind, {x, y}}}}};
}

TEST_F(CursorTest, ATwoPointProcessPlacesAndTurnsTheObject) {
  NewSheet();
  const auto library = host::testing::Library::Load(APPBASE_CURSOR_LIB);
  ui::TheDriver().SetStrict(true);
  ui::TheDriver().Load(nlohmann::json::array({Step("move", 5, 5), Step("move", 8, 9), Step("move", 10, 10),
                                              Step("pick", 10, 10), Step("move", 12, 10), Step("move", 10, 30),
                                              Step("pick", 10, 30)}));
  library->Run(1);
  ASSERT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);

  platform::Module module(APPBASE_CURSOR_LIB);
  // Each process drew its object once, at its first moving step, and only moved it later.
  EXPECT_EQ(module.Function<int (*)()>("CursorTestDraws")(), 2);
  EXPECT_EQ(module.Function<int (*)()>("CursorTestCallWithoutProcess")(), 0);

  // Both segments stay in the drawing: the first at (10, 10), the second turned up towards (10, 30).
  std::vector<std::pair<host::Pt, host::Pt>> segments;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* s = std::get_if<host::SegmentData>(&o.data)) segments.emplace_back(s->a, s->b);
  }
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_NEAR(segments[0].first.x, 10, 1e-9);
  EXPECT_NEAR(segments[0].second.x, 30, 1e-9);
  EXPECT_NEAR(segments[1].first.y, 30, 1e-9);
  EXPECT_NEAR(segments[1].second.x, 10, 1e-9);
  EXPECT_NEAR(segments[1].second.y, 50, 1e-9);
}

TEST_F(CursorTest, ACallbackChangingThePromptHasTheHostAskWithTheNewOne) {
  NewSheet();
  const auto library = host::testing::Library::Load(APPBASE_CURSOR_LIB);
  std::vector<std::string> lines;
  ui::TheDriver().SetTraceSink([&lines](const std::string& line) { lines.push_back(line); });
  ui::TheDriver().Load(nlohmann::json::array({Step("move", 5, 5), Step("move", 8, 9), Step("pick", 10, 10)}));
  library->Run(2);
  ui::TheDriver().SetTraceSink(nullptr);
  platform::Module module(APPBASE_CURSOR_LIB);
  EXPECT_EQ(module.Function<int (*)()>("CursorTestDraws")(), 1) << "refreshed";
  std::vector<std::string> prompts;
  for (const std::string& line : lines) {
    if (line.find("request cursor") != std::string::npos) prompts.push_back(line);
  }
  ASSERT_EQ(prompts.size(), 3u);
  EXPECT_NE(prompts[0].find("Укажите точку"), std::string::npos);
  EXPECT_NE(prompts[1].find("Укажите вторую точку"), std::string::npos);
  // Outside a process there is nothing to refresh.
  ASSERT_TRUE(AttachActiveDocument());
  ParamDriver request, phantom;
  CCursorProcess idle;
  ASSERT_TRUE(idle.Attach(request, phantom));
  EXPECT_FALSE(GetDocument2D()->RefreshPrompt(*request, 0));
}

TEST_F(CursorTest, AProcessGoneLeavesAnotherCurrentAsItWas) {
  auto first = std::make_unique<CCursorProcess>();
  CCursorProcess second;
  ParamDriver request, phantom;
  ASSERT_TRUE(BindHost());
  first->Attach(request, phantom);
  second.Attach(request, phantom);
  first.reset();
  EXPECT_EQ(GetCurrentCursorProcess(), &second);
  double x = 0, y = 0;
  EXPECT_EQ(CursorCallback(0, &x, &y, nullptr, nullptr, 1), 0);  // no records: nothing done
}

TEST_F(CursorTest, AFinalStepKeepsTheObjectAndACommandAnswersOne) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  CCursorProcess process;
  ParamDriver request, phantom;
  ASSERT_TRUE(process.Attach(request, phantom));
  double x = 3, y = 4;
  EXPECT_EQ(CursorCallback(0, &x, &y, request.get(), phantom.get(), 1), 1);
  const dt::reference drawn = process.GetObject();
  ASSERT_NE(drawn, 0);
  EXPECT_EQ(CursorCallback(7, &x, &y, request.get(), phantom.get(), 0), 1);
  EXPECT_EQ(CursorCallback(-1, &x, &y, request.get(), phantom.get(), 0), 1);
  EXPECT_EQ(process.GetObject(), 0);
  EXPECT_NE(host::inspect::FindObject(drawn), nullptr);
}

}  // namespace
}  // namespace appbase
