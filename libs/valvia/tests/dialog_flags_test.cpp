// The forms' axis, specification and direction boxes act on the element they edit.
#include <string>

#include "valvia/base/command_table.h"
#include "valvia/element/element.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using nlohmann::json;

struct FlagForm {
  int command;
  const char* form;
  const char* axis;   // "" where the box does more than set the flag
  const char* spc;
  const char* trend;  // "" where the main view offers no direction
};

constexpr FlagForm kFlagForms[] = {
    {1, "TFlangeDlg", "pAxisCheck", "pAttrCheck", ""},
    {5, "TOtvodDlg", "pOs", "pSpecObj", ""},
    {6, "TValveDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
    {7, "TReducerDlg", "pCheckBoxAxis", "pCheckBoxAttr", ""},
    {8, "TLatchDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
    {9, "TSwitchDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
    {10, "TPlugDlg", "pOs", "pSpecObj", ""},
    {11, "TTeeDlg", "pCheckBoxAxis", "pCheckBoxAttr", ""},
    {12, "TPipeDlg", "pCheckBoxAxis", "pCheckBoxAttr", ""},
    {18, "TCockDlg", "", "pCheckBoxSpc", "pCheckBoxTrend"},
    {28, "TPr15180Dlg", "pOs", "pSpecObj", ""},
    {29, "TKlapanDlg", "pAxisCheck", "pAttrCheck", ""},
    {35, "TTrasitionDlg", "pOs", "pSpecObj", ""},
    {36, "TOtvodDlg_01", "pOs", "pSpecObj", ""},
    {37, "TPlugDlg_01", "pOs", "pSpecObj", ""},
    {38, "TTeeDlg_01", "pCheckBoxAxis", "pCheckBoxAttr", ""},
    {42, "pipeOtvod_01Dlg", "pCheckBoxAxis", "pCheckBoxAttr", ""},
    {43, "TKppDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
};

class DialogFlags : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
};

TEST_F(DialogFlags, EachFormsFlagBoxesSetTheElementsFlagsAndOnlyOnOk) {
  for (const FlagForm& f : kFlagForms) {
    SCOPED_TRACE(f.form);
    auto element = CreateElement(f.command);
    ASSERT_NE(element, nullptr);
    const std::string axis = f.axis, trend = f.trend;
    element->SetAxis(false);
    element->SetSpc(false);
    element->SetTrend(false);
    json steps = json::array({{{"form", f.form}}, {{"check", f.spc}}});
    if (!axis.empty()) steps.push_back({{"check", f.axis}});
    if (!trend.empty()) steps.push_back({{"check", f.trend}});
    json cancelled = steps;
    cancelled.push_back({{"click", "pButtonCancel"}});
    Steps(cancelled);
    EXPECT_FALSE(element->Edit());
    EXPECT_FALSE(element->GetSpc()) << "a cancelled form leaves the element";
    steps.push_back({{"click", "pButtonOk"}});
    Steps(steps);
    ASSERT_TRUE(element->Edit());
    EXPECT_TRUE(element->GetSpc());
    if (!axis.empty()) EXPECT_TRUE(element->GetAxis());
    if (!trend.empty()) EXPECT_TRUE(element->GetTrend());
  }
}

}  // namespace
}  // namespace valvia::testing
