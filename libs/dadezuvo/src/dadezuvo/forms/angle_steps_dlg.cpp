#include "dadezuvo/forms/angle_steps_dlg.h"

#include <cstdlib>
#include <string>

#include "ui/updown.h"

namespace dadezuvo {

namespace {

constexpr int kAngSetHelpTopic = 2011;
constexpr int kAngSetSmallIcon = 9062;

using ui::mfc::Kind;

ui::mfc::DialogTemplate AngSetLayout() {
  using D = CDlgAngSet;
  return {D::kDialogId,
          "Параметры групповой линии",
          420,
          170,
          {
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10), std::to_string(kAngSetHelpTopic),
               ui::mfc::kHidden | ui::mfc::kDisabled},
              {D::kSketch, Kind::Picture, ui::Rect(10, 10, 170, 120), "", 0},
              {0, Kind::Static, ui::Rect(180, 14, 300, 30), "Размер А, град.", 0},
              {D::kEditObj, Kind::Edit, ui::Rect(310, 10, 380, 31), "", 0},
              {D::kSpinObj, Kind::Spin, ui::Rect(380, 10, 396, 31), "", 0},
              {0, Kind::Static, ui::Rect(180, 48, 300, 64), "Размер B, град.", 0},
              {D::kEditLine, Kind::Edit, ui::Rect(310, 44, 380, 65), "", 0},
              {D::kSpinLine, Kind::Spin, ui::Rect(380, 44, 396, 65), "", 0},
              {0, Kind::Static, ui::Rect(180, 82, 300, 98), "Размер C, мм", 0},
              {D::kEditDim, Kind::Edit, ui::Rect(310, 78, 380, 99), "", 0},
              {D::kSpinDim, Kind::Spin, ui::Rect(380, 78, 396, 99), "", 0},
              {D::kCheckLine, Kind::CheckBox, ui::Rect(0, 0, 10, 10), "", ui::mfc::kHidden},
              {D::kCheckObj, Kind::CheckBox, ui::Rect(0, 0, 10, 10), "", ui::mfc::kHidden},
              {D::kCheckHotPoint, Kind::CheckBox, ui::Rect(0, 0, 10, 10), "", ui::mfc::kHidden},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(150, 135, 230, 160), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(240, 135, 320, 160), "Отмена", 0},
              {ui::mfc::IDHELP, Kind::Button, ui::Rect(330, 135, 410, 160), "Справка", 0},
          }};
}

}  // namespace

CDlgAngSet::CDlgAngSet(const CAngleSteps& steps) : CDlgBase(AngSetLayout()), steps_(steps) {}

bool CDlgAngSet::OnInitDialog() {
  CDlgBase::OnInitDialog();
  SetDlgIcon(kAngSetSmallIcon, false);
  CheckDlgButton(kCheckLine, steps_.bNotUseAngStepLine);
  const int line = steps_.bNotUseAngStepLine ? steps_.nAngStepLineBak : steps_.nAngStepLine;
  CheckDlgButton(kCheckObj, steps_.bNotUseAngStepObj);
  const int obj = steps_.bNotUseAngStepObj ? steps_.nAngStepObjBak : steps_.nAngStepObj;
  const struct {
    int edit, spin, value, min, max;
  } fields[] = {{kEditObj, kSpinObj, obj, 1, 90}, {kEditLine, kSpinLine, line, 1, 90},
                {kEditDim, kSpinDim, steps_.nDimCmm, 1, 10000}};
  for (const auto& f : fields) {
    SetDlgItemText(f.edit, std::to_string(f.value));
    if (auto* spin = Item<ui::TUpDown>(f.spin)) {
      spin->SetAssociate(dynamic_cast<ui::TWinControl*>(GetDlgItem(f.edit)));
      spin->SetMin(f.min);
      spin->SetMax(f.max);
      spin->SetPosition(f.value);
    }
  }
  EnableSteps();
  CheckDlgButton(kCheckHotPoint, steps_.bUseHotPoint);
  return true;
}

void CDlgAngSet::EnableSteps() {
  const bool line = !IsDlgButtonChecked(kCheckLine);
  const bool obj = !IsDlgButtonChecked(kCheckObj);
  EnableItem(kEditLine, line);
  EnableItem(kSpinLine, line);
  EnableItem(kEditObj, obj);
  EnableItem(kSpinObj, obj);
}

bool CDlgAngSet::OnCommand(int id) {
  if (id != kCheckLine && id != kCheckObj) return false;
  EnableSteps();
  return true;
}

void CDlgAngSet::OnOK() {
  const auto number = [this](int id) { return std::atoi(GetDlgItemText(id).c_str()); };
  steps_.bNotUseAngStepLine = IsDlgButtonChecked(kCheckLine) ? 1 : 0;
  steps_.nAngStepLineBak = number(kEditLine);
  steps_.nAngStepLine = steps_.bNotUseAngStepLine ? 0 : steps_.nAngStepLineBak;
  steps_.bNotUseAngStepObj = IsDlgButtonChecked(kCheckObj) ? 1 : 0;
  steps_.nAngStepObjBak = number(kEditObj);
  steps_.nAngStepObj = steps_.bNotUseAngStepObj ? 0 : steps_.nAngStepObjBak;
  steps_.nDimCmm = number(kEditDim);
  steps_.bUseHotPoint = IsDlgButtonChecked(kCheckHotPoint) ? 1 : 0;
  CDlgBase::OnOK();
}

bool ShowAngleSteps(CAngleSteps& steps) {
  CDlgAngSet dialog(steps);
  if (!dialog.DoModalOk()) return false;
  steps = dialog.Steps();
  return true;
}

}  // namespace dadezuvo
