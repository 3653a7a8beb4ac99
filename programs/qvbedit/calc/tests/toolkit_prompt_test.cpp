/*
 * Drives the calculator's message and input prompts through the scripted UI driver and checks both
 * the returned texts and the trace. The fixture resets the shared driver before and after a test,
 * so steps and strict mode do not leak into the next one.
 */
#include "qvbcalc/toolkit_prompt.h"

#include <gtest/gtest.h>

#include "qvbcalc/calculator.h"
#include "ui/driver.h"

namespace qvbcalc {
namespace {

class ToolkitPromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(true);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must go before the trace vector is destroyed.
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().Reset();
  }
  std::vector<std::string> trace;
  ToolkitPrompt prompt;
  Calculator calc{prompt};
};

TEST_F(ToolkitPromptTest, MsgAndInAreAnsweredByTheDriver) {
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"message": "No", "text": "Продолжить?"},
    {"request": "input", "value": "12,5"}
  ])"));
  // The scripted "No" comes back as the text "7".
  EXPECT_EQ(calc.Calculate("MSG,\"Продолжить?\",,36"), "7");
  EXPECT_EQ(calc.EvalBrackets("IN,\"Длина\",\"Ввод\",\"10\""), "12,5");
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_NE(trace[0].find("Yes/No"), std::string::npos) << trace[0];
  EXPECT_EQ(trace[1], R"(request input "Длина" -> "12,5")");
}

}  // namespace
}  // namespace qvbcalc
