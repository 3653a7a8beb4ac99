/*
 * Feeds scripted answers to the input box and checks what callers get: InputBox returns the text
 * or an empty optional, while InputQuery returns a bool and writes the text through its argument.
 */
#include "ui/inputbox.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "ui/driver.h"

namespace ui::testing {
namespace {

using nlohmann::json;

class InputBoxes : public DriverTest {};

TEST_F(InputBoxes, AnsweredByTheInputRequestOrCancelled) {
  TheDriver().Load(json::parse(R"([
    {"request": "input", "value": "12,5"},
    {"request": "input", "cancel": true},
    {"request": "input", "value": "M16"}
  ])"));
  EXPECT_EQ(InputBox("Длина", "Ввод", "10"), "12,5");
  EXPECT_EQ(InputBox("Длина", "Ввод", "10"), std::nullopt);
  std::string value = "M12";
  EXPECT_TRUE(InputQuery("Болт", "Обозначение", value));
  EXPECT_EQ(value, "M16");
  // Unanswered: cancelled, the value kept.
  EXPECT_FALSE(InputQuery("Болт", "Обозначение", value));
  EXPECT_EQ(value, "M16");
  EXPECT_EQ(trace[0], R"(request input "Длина" -> "12,5")");
  EXPECT_EQ(trace[1], R"(request input "Длина" -> cancel)");

  // In strict mode an unanswered box throws instead of counting as cancelled.
  TheDriver().SetStrict(true);
  EXPECT_THROW(InputBox("?", "", ""), DriverError);
}

TEST_F(InputBoxes, AnAnswerThatIsNoTextFailsTheRun) {
  // The value is a JSON number, which is rejected, not converted to text.
  TheDriver().Load(json::parse(R"([{"request": "input", "value": 5}])"));
  EXPECT_THROW(InputBox("?", "", ""), DriverError);
}

}  // namespace
}  // namespace ui::testing
