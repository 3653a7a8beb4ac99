/*
 * Checks that the flow and pressure dialogs convert what is typed to the stored unit, and leave
 * the text alone when cancelled.
 */
#include "vediruvavor_editor/aero/value_input.h"

#include "editor_fixture.h"

namespace vedit {
namespace {

using nlohmann::json;
using testing::EditorTest;

TEST_F(EditorTest, FlowAndPressureAreConvertedIntoTheStoredUnits) {
  // 2 m3/s x 3600 = 7200 per hour; 2 mm of mercury x 133.322 = 266.6, rounded to 267.
  struct Case {
    bool flow;
    const char* unit;
    const char* result;
  } cases[] = {{true, "м3/с", "7200"}, {false, "мм рт.ст.", "267"}};
  for (const Case& c : cases) {
    const char* edit = c.flow ? "pEditWork" : "pEditPres";
    const char* combo = c.flow ? "pComboBoxWork" : "pComboBoxPres";
    // The steps are loaded first, as the edit call itself opens the dialog and answers it from
    // them.
    ui::TheDriver().Load(json::array({json{{"form", "TFormInput"}, {"type", edit}, {"text", "2"}},
                                      json{{"choose", combo}, {"item", c.unit}},
                                      json{{"click", "pButtonOk"}}}));
    std::string text = "0";
    ASSERT_TRUE(c.flow ? EditFlowValue(text) : EditPressureValue(text)) << c.unit;
    EXPECT_EQ(text, c.result);
  }
}

TEST_F(EditorTest, CancelledConversionKeepsTheText) {
  ui::TheDriver().Load(json::parse(R"([{"form": "TFormInput", "click": "pButtonCancel"}])"));
  std::string text = "55";
  EXPECT_FALSE(EditFlowValue(text));
  EXPECT_EQ(text, "55");
}

}  // namespace
}  // namespace vedit
