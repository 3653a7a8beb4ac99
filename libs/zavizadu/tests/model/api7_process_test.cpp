// The API-7 process layer as the library's processes use it: the panel built from the page ids, the
// panel's events reaching the hooks through the sink, the sinks ended with the run, and the callbacks
// without a current process.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "zavizadu/api7/cursor_5_7.h"
#include "zavizadu/api7/cursor_obj.h"
#include "zavizadu/api7/event_sinks.h"
#include "zavizadu/base/lib_strings.h"
#include "libkit/application7_binding.h"
#include "platform/shell.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

namespace app7 = dt::app7;
using nlohmann::json;

// An integer is printed plainly and a double with six decimals, so "500" in an expected log also
// proves that the value arrived as an int32; a double would read "500.000000". Other alternatives
// of the variant come out as "?".
std::string Text(const app7::Variant& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&value)) return std::to_string(*d);
  return "?";
}

// A process with one page of controls (a list, a button, a separator), recording what reaches it.
class RecordingProcess final : public api7::CCursorObj {
 public:
  std::vector<std::string> seen;
  libkit::ComPtr<app7::IListControl> list;
  // Read when the segment page is built, so a test has to set it before it starts the process.
  int listIndex = 0;

  bool OnPanelCommand(int id) override {
    seen.push_back("command " + std::to_string(id));
    return true;
  }
  bool OnPanelValue(int id, const app7::Variant& value) override {
    seen.push_back("value " + std::to_string(id) + " " + Text(value));
    // The result decides whether the panel is refreshed after the value: a new length asks for it,
    // a new angle does not.
    return id == kStrBarLength;
  }
  void OnPanelPage(int id) override {
    seen.push_back("page " + std::to_string(id));
    // The hook runs for each page id added, also for 0 and for pages that get no controls here, so
    // the call is logged before this test.
    if (id != kStrBarPageSegment) return;
    static constexpr int kLengths[] = {300, 350, 400};
    // The control is kept so that a test can read the shown value back. The three lengths are
    // suggestions, not the only input: 500 is not among them but lies within 0..1000000 and is
    // taken.
    list = AddListControl(kStrBarLength, kStrBarLengthHint, kLengths, 3, listIndex, 0, 1000000);
    static constexpr int kAngles[] = {30, 90};
    // Index 1 starts the list at 90, and the last two arguments bound what may be entered.
    AddListControl(kStrBarAngle, 0, kAngles, 2, 1, -360, 360);
    AddButton(kStrBarLayoutAngle, kBitmapBarLayoutAngle, true, false);
    AddSeparator();
  }
  void OnPanelRefresh() override { seen.push_back("refresh"); }
};

class Api7ProcessTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    // The sheet comes first because the attach below needs an active document.
    NewSheet();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    // The test program exports no callbacks: the cursor runs without one, its panel all the same.
    api7::SetCallbackExports("", "");
  }
  void TearDown() override {
    // The callback names outlive a single test, so the ones blanked in SetUp are put back. The
    // sinks are ended before the application binding they were connected through is released.
    api7::SetCallbackExports(api7::kCursorCallback57, api7::kPlacementCallback57);
    api7::TerminateEventSinks();
    libkit::ReleaseApplication7();
    ZavizaduTest::TearDown();
  }
};

TEST_F(Api7ProcessTest, PanelEventsReachTheHooksAndTheSinksEndWithTheRun) {
  std::filesystem::create_directories(folder_ / "lib");
  std::ofstream(folder_ / "lib" / "zavizadu.chm") << "help";
  // Emptied here so that the single entry expected below can only come from this run's help step.
  platform::ClearShellLog();
  RecordingProcess process;
  // This id never becomes a page: the next call passes true, which clears the ids gathered so far,
  // and the log starts with page 3210.
  process.AddCommand(99, false);
  process.AddCommand(kStrBarPageSegment, true);
  process.AddCommand(0, false);
  process.AddCommand(kStrBarPageParams, false);
  // The steps are queued before Start, which builds the pages, plays the steps and comes back
  // after "ok". 3215 is the length list, 3245 the angle list and 3255 the button.
  ui::TheDriver().Load(json::parse(R"([{"panel": 3215, "value": 500}, {"panel": 3245, "value": 90},
      {"panel": 3255, "click": true}, {"panel": "help"}, {"panel": "ok"}])"));
  EXPECT_TRUE(process.Start(kStrBarTitle, kStrBarFirstPoint, 0, 0, 3));
  // All pages are built before the first event. The length and the button hooks return true and
  // are each followed by "refresh"; the angle hook returns false and is not.
  const std::vector<std::string> expected{"page 3210",     "page 0",  "page 3310",    "value 3215 500",
                                          "refresh",       "value 3245 90", "command 3255", "refresh"};
  EXPECT_EQ(process.seen, expected) << "a page id of 0 adds no page but its hook is called";
  EXPECT_TRUE(Traced("form TForm \"Арматурный стержень\" shown"));
  ASSERT_EQ(platform::ShellLog().size(), 1u) << "the panel's help opens the library's help";
  EXPECT_EQ(platform::ShellLog()[0].parameters, app_.libDir + "zavizadu.chm::/.htm");
  EXPECT_TRUE(api7::LiveEventSinks().empty()) << "the run ends its sinks";
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(Api7ProcessTest, AListShowsTheValueAtItsIndexAndTheFirstOutsideTheValues) {
  // Valid indices are 0 to 2, so 3 and -1 lie just past either end and fall back to 300.
  for (const auto& [index, shown] : std::vector<std::pair<int, std::int32_t>>{{1, 350}, {3, 300}, {-1, 300}}) {
    RecordingProcess process;
    process.listIndex = index;
    process.AddCommand(kStrBarPageSegment, false);
    ASSERT_TRUE(process.StartProcess(kStrBarTitle, 3));
    ASSERT_TRUE(process.list);
    app7::Variant value;
    process.list->Value(&value);
    // Variants are equal only when they hold the same alternative, so this checks for an int32 as
    // well as for the number.
    EXPECT_EQ(value, app7::Variant(shown)) << "index " << index;
    // StartProcess alone leaves its sink alive, and a sink refers to its process; it is ended
    // before the process goes out of scope.
    api7::TerminateEventSinks();
  }
}

TEST_F(Api7ProcessTest, SinksConnectToTheProcessOnlyAndEndInOrder) {
  api7::TerminateEventSinks();  // an empty list: nothing
  RecordingProcess first, second;
  ASSERT_TRUE(first.StartProcess(kStrBarTitle, 3));
  ASSERT_TRUE(second.StartProcess(kStrBarTitle, 3));
  ASSERT_EQ(api7::LiveEventSinks().size(), 2u);
  // An object without a connection point takes no sink, and none is left behind.
  EXPECT_FALSE(api7::CEventSink7::Create(libkit::Application7(), &first));
  // Still one sink for each of the two processes: the refused one was not added to the list.
  EXPECT_EQ(api7::LiveEventSinks().size(), 2u);
  api7::TerminateEventSinks();
  EXPECT_TRUE(api7::LiveEventSinks().empty());
  // A title id of 0 ends the sinks of the process held before.
  ASSERT_TRUE(first.StartProcess(kStrBarTitle, 3));
  // Without the clean-up the second start would leave two sinks, the old one and its own.
  ASSERT_TRUE(first.StartProcess(0, 3));
  EXPECT_EQ(api7::LiveEventSinks().size(), 1u);
}

TEST_F(Api7ProcessTest, CallbacksWithoutACurrentProcessAnswerTheirDefaults) {
  double x = 1, y = 2;
  auto request = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kCursorRequest);
  auto phantom = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kPhantom);
  // A precondition: a process left current by another test would change the three answers below.
  ASSERT_EQ(api7::CCursor_5_7::Current(), nullptr);
  EXPECT_EQ(api7::ForwardCursorCallback(-1, &x, &y, request.get(), phantom.get(), 0), 1);
  EXPECT_EQ(api7::ForwardPlacementCallback(-1, &x, &y, nullptr, request.get(), phantom.get(), 0), 1);
  EXPECT_EQ(api7::CCursor_5_7::CallBackP(-1, &x, &y, request.get(), phantom.get(), 0), 0);
  {
    RecordingProcess process;
    // Constructing the process is enough to make it current, no start is needed; its destructor
    // clears the pointer again, as the check after the block shows.
    EXPECT_EQ(api7::CCursor_5_7::Current(), &process);
    EXPECT_EQ(api7::ForwardCursorCallback(-1, &x, &y, nullptr, phantom.get(), 0), 0) << "no request: 0";
  }
  EXPECT_EQ(api7::CCursor_5_7::Current(), nullptr);
}

TEST_F(Api7ProcessTest, PageIdsClearedByTheFlagKeepTheLastOne) {
  RecordingProcess process;
  process.AddCommand(1, false);
  process.AddCommand(2, false);
  // The flag empties the list before this id is appended, so 1 and 2 are dropped and 3 stays.
  process.AddCommand(3, true);
  EXPECT_EQ(process.PageIds(), std::vector<std::int32_t>{3});
}

}  // namespace
}  // namespace zavizadu
