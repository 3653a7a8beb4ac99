// The progress window of long runs.
#include <gtest/gtest.h>

#include "girdex_fixture.h"
#include "hostapi/host.h"
#include "girdex/forms/gauge_dialog.h"
#include "girdex/progress/gauge.h"

namespace girdex::testing {
namespace {

// Checks the percentage arithmetic by itself, then takes the progress window through start, step
// and finish. There is one window at a time, reached through OpenGauge(), so a test that starts it
// must also finish it. GaugeStep() answers 1 while the work may go on and 0 once it must stop.
class Progress : public GirdexTest {};

TEST(GaugePercent, DropsTheFractionAndStaysBeyondTheTotal) {
  EXPECT_EQ(GaugePercent(1, 3), 33);
  for (std::uint32_t n = 1; n <= 5; ++n) EXPECT_EQ(GaugePercent(n, 5), static_cast<int>(n * 20));
  EXPECT_EQ(GaugePercent(6, 5), -1);
  EXPECT_EQ(GaugePercent(1, 0), -1);
}

TEST_F(Progress, StepsMoveTheGaugeUntilAbortIsPressedBeforeAGivenStep) {
  NewSheet();
  Play(R"([{"form": "Обход", "click": "#2", "beforeStep": 3}])");
  GaugeStart("Обход", 5);
  ASSERT_NE(OpenGauge(), nullptr);
  EXPECT_FALSE(dt::TaskAccessEnabled());
  EXPECT_EQ(GaugeStep(), 1);
  // One step of five: 1 * 100 / 5 = 20.
  EXPECT_EQ(static_cast<GaugeDialog*>(OpenGauge())->gauge->Position(), 20);
  EXPECT_EQ(GaugeStep(), 0);  // pressed while step 2 was reported: step 3 is not done
  EXPECT_NE(OpenGauge(), nullptr);  // the window stays open
  GaugeFinish();
  EXPECT_EQ(OpenGauge(), nullptr);
  EXPECT_TRUE(dt::TaskAccessEnabled());
  EXPECT_EQ(GaugeStep(), 0);  // no window
}

TEST_F(Progress, ASecondStartKeepsTheOpenWindowAndATotalOfNoneCountsTheMacros) {
  NewSheet();
  GaugeStart("Первый", 0);
  EXPECT_EQ(OpenGauge()->total, 0u);
  GaugeStart("Второй", 10);
  // The new sheet holds no macros, so the count is 0, and the second start's 10 does not replace
  // it.
  EXPECT_EQ(OpenGauge()->total, 0u);
  EXPECT_EQ(GaugeStep(), 1);
  EXPECT_EQ(static_cast<GaugeDialog*>(OpenGauge())->gauge->Position(), 0);
  GaugeFinish();
}

}  // namespace
}  // namespace girdex::testing
