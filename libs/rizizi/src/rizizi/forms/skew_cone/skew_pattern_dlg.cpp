/*
 * Creates the accuracy and curve-dimension controls of a skew branch form, then enables them and
 * picks their sketch from flags the caller passes in. Nothing here reads or writes the part
 * itself. The two Place methods must run first, because EnableDims and ShowSketch use the controls
 * through stored pointers.
 */
#include "rizizi/forms/skew_cone/skew_pattern_dlg.h"

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"

namespace rizizi {

void TSkewPatternDlg::PlaceAccuracy(int top, int height, double minSteps, const char* stepLabel) {
  pGroupBox_Q = NewGroupBox(this, pTabSheet1, "pGroupBox_Q", "Точность построения", 8, top, 185, height);
  NewLabel(this, pGroupBox_Q, "pLabel_Qn", "Количество шагов", 8, 16);
  pEdit_Qn = NewValidEdit(this, pGroupBox_Q, "pEdit_Qn", 110, 12, minSteps, 1000, 1, true);
  pLabel_Qs = NewLabel(this, pGroupBox_Q, "pLabel_Qs", stepLabel, 8, 40);
  pEdit_Qs = NewValidEdit(this, pGroupBox_Q, "pEdit_Qs", 110, 36, 1, 1000, 0.1);
  // The step edit is created but hidden, so the pointers stay usable for a form that wants to show
  // the step or write to it.
  pLabel_Qs->SetVisible(false);
  pEdit_Qs->SetVisible(false);
}

void TSkewPatternDlg::PlaceDimsPage(const char* checkName) {
  ui::TTabSheet* o = pTabSheet3;
  CurveDimsCheck = NewCheckBox(this, o, checkName, "Образмеривать кривые", 8, 92);
  RadioGr_draw_dim_angle_step = NewRadioGroup(this, o, "RadioGr_draw_dim_angle_step", "",
                                              {"Размеры по кривой", "Размеры по оси ОХ"}, 8, 110, 185, 36);
  PlaceChainGroup(*this, o, "pGroupBox_S", "Количество размеров сверху", "", 148, 40,
                  {&pGroupBox_S, &pLabel_Sn, &pEdit_Sn, &pLabel_Ss, &pEdit_Ss});
  PlaceChainGroup(*this, o, "pGroupBox_S2", "Количество размеров снизу", "_Bot", 190, 40,
                  {&pGroupBox_S2, &pLabel_Sn_Bot, &pEdit_Sn_Bot, &pLabel_Ss_Bot, &pEdit_Ss_Bot});
  Radio_Type_Draw_Dim = NewRadioGroup(this, o, "Radio_Type_Draw_Dim", "Размеры",
                                      {"Ниже линии контура", "Выше линии контура"}, 8, 232, 185, 30);
}

// With `on` true, `alongX` false and `bottomStepAlongX` false, the top step is locked while the
// bottom step can still be typed; with `bottomStepAlongX` true both are locked. With `on` false
// everything is disabled, whatever the other flags say.
void TSkewPatternDlg::EnableDims(bool on, bool alongX, bool bottomStepAlongX) {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{RadioGr_draw_dim_angle_step, pGroupBox_S, pGroupBox_S2,
                                                              Radio_Type_Draw_Dim}) {
    c->SetEnabled(on);
  }
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabel_Sn, pEdit_Sn, pLabel_Ss, pLabel_Sn_Bot,
                                                              pEdit_Sn_Bot, pLabel_Ss_Bot}) {
    EnableEditControl(on, c);
  }
  EnableEditControl(on && alongX, pEdit_Ss);
  EnableEditControl(on && (alongX || !bottomStepAlongX), pEdit_Ss_Bot);
}

// The missing curve dimensions win over the other two flags: `alongX` and `below` matter only when
// `curveDims` is true.
void TSkewPatternDlg::ShowSketch(const SkewSketches& sketches, bool curveDims, bool alongX, bool below) {
  const int id = !curveDims ? sketches.noDims
                 : alongX   ? (below ? sketches.xBelow : sketches.xAbove)
                            : (below ? sketches.curveBelow : sketches.curveAbove);
  SettingImage->Picture().LoadFromResourceID(0, id);
}

}  // namespace rizizi
