/*
 * Tests the input of an auxiliary line by two points, with a scripted user in place of a real
 * cursor. A test loads its steps as JSON into the shared UI driver, and the input call then
 * consumes them as its cursor requests. The tests compare the results and the number of objects in
 * the document before and after, on success and on cancelling.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "element_fixture.h"
#include "vediruvavor/base/frame.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "vediruvavor/base/servis_v.h"
#include "ui/driver.h"

namespace {

class ServisVTest : public ElementFixture {
 protected:
  ServisVTest() : ElementFixture("vent-servis-") {}
  void SetUp() override {
    ElementFixture::SetUp();
    // Unloading the frame writes its settings: into the test's folder, never the build tree.
    platform::SetFolder(platform::kSysFolder, folder_.string());
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
  }
  void TearDown() override {
    // Must come before the folder setting is cleared below, since this is the moment the settings
    // are written.
    vent::Frame::Unload();
    ui::TheDriver().Reset();
    platform::SetFolder(platform::kSysFolder, "");
    ElementFixture::TearDown();
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  static std::size_t Objects() { return host::inspect::ActiveDocument()->objects.size(); }
};

TEST_F(ServisVTest, TwoPointsGiveTheFirstPointAndTheDirection) {
  // Moves only update the preview, and picks fix the points. From (10, 20) to (10, 40) the
  // direction is straight up, 90 degrees; the move to (30, 40) in between would have given 45.
  Steps(R"([{"request": "cursor", "value": {"move": [5, 5]}},
            {"request": "cursor", "value": {"pick": [10, 20]}},
            {"request": "cursor", "value": {"move": [30, 40]}},
            {"request": "cursor", "value": {"pick": [10, 40]}}])");
  const std::size_t before = Objects();
  vent::CServisV input;
  double x = -1, y = -1, angle = -1;
  ASSERT_TRUE(input.InputAuxLine(x, y, angle));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_NEAR(angle, 90, 1e-9);
  EXPECT_EQ(Objects(), before);  // no phantom left behind
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
}

TEST_F(ServisVTest, CancellingBeforeOrAfterTheFirstPointAnswersFalse) {
  for (const char* steps : {R"([{"request": "cursor", "cancel": true}])",
                            R"([{"request": "cursor", "value": {"pick": [10, 20]}},
                                {"request": "cursor", "value": {"move": [30, 40]}},
                                {"request": "cursor", "cancel": true}])"}) {
    Steps(steps);
    const std::size_t before = Objects();
    vent::CServisV input;
    // The -1 values show whether an output was touched. In the second script the first point is
    // already picked when the cancel comes, and x must still be -1, so results are written only on
    // success.
    double x = -1, y = -1, angle = -1;
    EXPECT_FALSE(input.InputAuxLine(x, y, angle));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(angle, -1);
    EXPECT_EQ(Objects(), before);
  }
}

TEST_F(ServisVTest, ARequestWithoutItsObjectEndsAtOnce) {
  dt::RequestInfo request;
  double x = 0, y = 0;
  // The null pointer stands where the callback expects its object; even a pick then answers 0,
  // which ends the request.
  EXPECT_EQ(vent::CServisV::CallBackCL(dt::kCommandPick, &x, &y, &request, nullptr, 0), 0);
}

}  // namespace
