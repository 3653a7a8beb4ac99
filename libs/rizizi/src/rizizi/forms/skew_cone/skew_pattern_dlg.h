#pragma once

#include "rizizi/forms/base_dlg.h"
#include "validedit/validedit.h"

namespace rizizi {

// The sketches of a form's dimension settings: none, along the curve or along X, below or above the
// contour.
struct SkewSketches {
  int noDims, curveAbove, curveBelow, xAbove, xBelow;
};

// What the forms of the skew branch pipes (types 2 and 3) share on the base form: the accuracy group
// under the sizes, the page of the curves' dimensions (the check, along the curve or along X, counts
// and steps above and below, below or above the contour), its enabling and the sketch it shows.
class TSkewPatternDlg : public TBaseDlg {
 public:
  ui::TGroupBox* pGroupBox_Q;
  valvia::TValidEdit* pEdit_Qn;
  ui::TLabel* pLabel_Qs;
  valvia::TValidEdit* pEdit_Qs;
  ui::TCheckBox* CurveDimsCheck;
  ui::TRadioGroup* RadioGr_draw_dim_angle_step;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TLabel* pLabel_Ss;
  valvia::TValidEdit* pEdit_Ss;
  ui::TGroupBox* pGroupBox_S2;
  ui::TLabel* pLabel_Sn_Bot;
  valvia::TValidEdit* pEdit_Sn_Bot;
  ui::TLabel* pLabel_Ss_Bot;
  valvia::TValidEdit* pEdit_Ss_Bot;
  ui::TRadioGroup* Radio_Type_Draw_Dim;

 protected:
  TSkewPatternDlg(ui::TComponent* owner, CDraft* copy) : TBaseDlg(owner, copy) {}

  // The accuracy group on the sizes page: the count of steps (at least `minSteps`) and the hidden
  // step edit labelled `stepLabel`.
  void PlaceAccuracy(int top, int height, double minSteps, const char* stepLabel);
  // The dimensions page; the check is named `checkName`.
  void PlaceDimsPage(const char* checkName);
  // The page's controls for curve dimensions on or off; the top step is typed only along X, the
  // bottom one too when `bottomStepAlongX`.
  void EnableDims(bool on, bool alongX, bool bottomStepAlongX);
  void ShowSketch(const SkewSketches& sketches, bool curveDims, bool alongX, bool below);
};

}  // namespace rizizi
