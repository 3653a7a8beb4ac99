// The process base: a COM error a handler raises is shown and ends the cursor loop.
#include <gtest/gtest.h>

#include "binding/host_binding.h"
#include "distribu_session_test.h"
#include "hostapi/automation_params.h"
#include "process/cursor_com.h"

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
