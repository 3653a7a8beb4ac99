// The process base: a COM error a handler raises is shown and ends the cursor loop.
#include <gtest/gtest.h>

#include "appbase/binding/host_binding.h"
#include "distribu_session_test.h"
#include "hostapi/automation_params.h"
#include "distribu/process/cursor_com.h"

namespace distribu {
namespace {

class FailingProcess final : public CCursorCom {
 public:
  int OnPoint(api7::IParamStruct&, api7::IParamStruct&, double, double, double) override {
    throw dt::com::ComError(dt::app7::kIidControl, dt::com::E_INVALIDARG);
  }
};

using CursorComTest = testing::SessionTest;

TEST_F(CursorComTest, AComErrorOfAHandlerIsShownAndEndsTheLoop) {
  ASSERT_TRUE(appbase::AttachActiveDocument());
  const auto request = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kCursorRequest);
  const auto phantom = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kPhantom);
  FailingProcess process;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK"}])"));
  EXPECT_EQ(process.OnCallback(-1, 0, 0, request.get(), phantom.get(), 0), 0);
  EXPECT_TRUE(Traced("Номер ошибки= 80070057"));
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  appbase::ReleaseHostBindings();
}

}  // namespace
}  // namespace distribu

namespace distribu {
namespace {

// The class's own callback is exported under its C++ name beside the two plain ones.
TEST(DistribuExports, TheClassCallbackIsExportedAndAnswersZeroWithoutAProcess) {
  using CallBackFn = int (*)(int, double*, double*, api7::IParamStruct*, api7::IParamStruct*, int);
  platform::Module dll;
  ASSERT_TRUE(dll.Open(DISTRIBU_DLL));
  const auto callBack = dll.Function<CallBackFn>("_ZN8distribu10CCursorCom9CallBackPEiPdS1_PN2dt10automation12IParamStructES5_i");
  ASSERT_NE(callBack, nullptr);
  double x = 0, y = 0;
  EXPECT_EQ(callBack(-1, &x, &y, nullptr, nullptr, 0), 0);
  for (const char* name : {"CALLBACKPROCCURSOR2", "CALLBACKPROCCURSOR3", "DISTRIBUTION", "PLATE", "LIBRARYNAME",
                           "LIBRARYENTRY", "LibInterfaceNotifyEntry"})
    EXPECT_NE(dll.Function<void (*)()>(name), nullptr) << name;
}

}  // namespace
}  // namespace distribu
