// The forms' axis, specification and direction boxes and base-point radios act on the element they edit.
#include <string>

#include "valvia/base/command_table.h"
#include "valvia/element/element.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using nlohmann::json;

// One form and the names of its controls. An empty name skips both the step and its check; spc has
// no such case, since the test ticks that box in every row.
struct FlagForm {
  int command;
  const char* form;
  const char* axis;   // "" where the box does more than set the flag
  const char* spc;
  const char* trend;  // "" where the main view offers no direction
  const char* base2 = "";  // the radio of base point 1, where the form has the pair
};

// The same flag has different control names from form to form, so a renamed control has to be
// changed here too. A new form with these boxes needs only a new row.
constexpr FlagForm kFlagForms[] = {
    {1, "TFlangeDlg", "pAxisCheck", "pAttrCheck", ""},
    {5, "TOtvodDlg", "pOs", "pSpecObj", "", "pRadioButtonBase2"},
    {6, "TValveDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
    {7, "TReducerDlg", "pCheckBoxAxis", "pCheckBoxAttr", "", "pRadioButtonBase2"},
    {8, "TLatchDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
    {9, "TSwitchDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
    {10, "TPlugDlg", "pOs", "pSpecObj", ""},
    {11, "TTeeDlg", "pCheckBoxAxis", "pCheckBoxAttr", ""},
    {12, "TPipeDlg", "pCheckBoxAxis", "pCheckBoxAttr", "", "pRadioButtonBase2"},
    {18, "TCockDlg", "", "pCheckBoxSpc", "pCheckBoxTrend", "pRadioButtonBase2"},
    {28, "TPr15180Dlg", "pOs", "pSpecObj", "", "pRadioButtonBase2"},
    {29, "TKlapanDlg", "pAxisCheck", "pAttrCheck", ""},
    {35, "TTrasitionDlg", "pOs", "pSpecObj", "", "pRadioButtonBase2"},
    {36, "TOtvodDlg_01", "pOs", "pSpecObj", "", "pRadioButtonBase2"},
    {37, "TPlugDlg_01", "pOs", "pSpecObj", ""},
    {38, "TTeeDlg_01", "pCheckBoxAxis", "pCheckBoxAttr", ""},
    {42, "pipeOtvod_01Dlg", "pCheckBoxAxis", "pCheckBoxAttr", "", "baseRadio2"},
    {43, "TKppDlg", "pAxisCheck", "pAttrCheck", "pTrendCheck"},
};

class DialogFlags : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
};

// Each row runs its form twice on one element, first closed with Cancel and then with OK, so what
// the second run finds set can only come from OK.
TEST_F(DialogFlags, EachFormsFlagBoxesAndBaseRadiosSetTheElementAndOnlyOnOk) {
  for (const FlagForm& f : kFlagForms) {
    SCOPED_TRACE(f.form);
    auto element = CreateElement(f.command);
    ASSERT_NE(element, nullptr);
    const std::string axis = f.axis, trend = f.trend, base2 = f.base2;
    // Everything is cleared first. A new element starts with its axis on, so without this the axis
    // check would pass even if the box did nothing.
    element->SetAxis(false);
    element->SetSpc(false);
    element->SetTrend(false);
    element->SetBasePoint(0);
    json steps = json::array({{{"form", f.form}}, {{"check", f.spc}}});
    if (!axis.empty()) steps.push_back({{"check", f.axis}});
    if (!trend.empty()) steps.push_back({{"check", f.trend}});
    if (!base2.empty()) steps.push_back({{"check", f.base2}});
    // Copied before the closing click is added, so both runs tick the same boxes and differ only
    // in the button.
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
    // The second radio stands for index 1; a form without the pair must leave the point at 0.
    EXPECT_EQ(element->GetBasePoint(), base2.empty() ? 0 : 1);
  }
}

// What the direction box does depends on the view. In side view 4 it changes the view to 6 and
// leaves the trend flag alone; in the main view, cut or not, it sets the flag.
TEST_F(DialogFlags, InASideViewTheDirectionBoxTurnsToTheOtherSideAndTheCutBoxCuts) {
  struct SideForm {
    int command;
    const char* form;
    const char* direction;
  };
  for (const SideForm& f : {SideForm{5, "TOtvodDlg", "pDirCheck"}, SideForm{32, "TO22793Dlg", "pDirCheck"},
                            SideForm{36, "TOtvodDlg_01", "pDirCheck"}}) {
    SCOPED_TRACE(f.form);
    auto element = CreateElement(f.command);
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->SetView(4));
    // Cleared so that the check after the first edit can tell a turned view from a set flag.
    element->SetTrend(false);
    Steps(json::array({{{"form", f.form}}, {{"check", f.direction}}, {{"click", "pButtonOk"}}}));
    ASSERT_TRUE(element->Edit());
    EXPECT_EQ(element->GetView(), 6);
    EXPECT_FALSE(element->GetTrend());
    // The same element goes on from view 6 with its trend flag still off, so the true found at the
    // end comes from the second form.
    ASSERT_TRUE(element->SetView(0));
    // The cut box turns main view 0 into its section, view 1, and the direction box then sets the
    // flag because this is no side view.
    Steps(json::array({{{"form", f.form}}, {{"check", "pCutCheck"}}, {{"check", f.direction}}, {{"click", "pButtonOk"}}}));
    ASSERT_TRUE(element->Edit());
    EXPECT_EQ(element->GetView(), 1);
    EXPECT_TRUE(element->GetTrend());
  }
}

}  // namespace
}  // namespace valvia::testing
