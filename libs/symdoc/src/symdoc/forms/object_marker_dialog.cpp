#include "symdoc/forms/object_marker_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/forms/end_menus.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/forms/timer_edit.h"
#include "symdoc/symbols/object_marker.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;
constexpr const char* kOdSection = "DlgMarker";
constexpr const char* kOdOptionsSection = "DlgMarkerOptions";
constexpr int kOdFirstMenuCommand = 12020;
constexpr int kOdMinAngle = 20, kOdMaxAngle = 160, kOdAngleSpin = 360, kOdHeightSpin = 10000;
constexpr int kOdNoIcon = 1;
const std::vector<EndMenuItem> kOdTips{{"  Стрелка", 2}, {"  Точка", 1}, {"  Без стрелки", 0}};
const std::vector<EndMenuItem> kOdDirections{{"  Влево", -1}, {"  Вправо", 1}, {"  Вверх", 2}, {"  Вниз", 3}};

ui::mfc::DialogTemplate ObjectMarkerLayout() {
  return {kDlgObjectMarker,
          "Маркер ДРАФТОН-Объекта",
          460,
          250,
          {
              {0, Kind::GroupBox, {14, 14, 300, 150}, "Параметры", 0},
              {kEdtOmUpper, Kind::Edit, {80, 36, 290, 60}, "", 0},
              {kPicOm, Kind::Picture, {40, 64, 290, 100}, "", 0},
              {kEdtOmLower, Kind::Edit, {80, 104, 290, 128}, "", 0},
              {0, Kind::GroupBox, {310, 14, 446, 150}, "Отображение", 0},
              {kChkOmLeader, Kind::CheckBox, {320, 36, 360, 76}, "", kPushLike},
              {kChkOmLine, Kind::CheckBox, {364, 36, 404, 76}, "", kPushLike},
              {kChkOmParallel, Kind::CheckBox, {408, 36, 440, 76}, "", kPushLike},
              {kChkOmFixed, Kind::CheckBox, {320, 84, 446, 104}, "Фиксированный размер", 0},
              {kChkOmId, Kind::CheckBox, {320, 108, 446, 128}, "Идентификатор (ID)", 0},
              {kBtnOmTip, Kind::Button, {14, 160, 46, 190}, "", 0},
              {kPicOmLayer, Kind::Picture, {200, 160, 230, 190}, "", 0},
              {kCmbLayer, Kind::ComboDropList, {234, 162, 446, 320}, "", ui::mfc::kOwnerDraw},
              {kBtnOmOptions, Kind::Button, {14, 206, 46, 236}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {134, 208, 234, 236}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {238, 208, 338, 236}, "Отмена", 0},
              {kBtnOmHelp, Kind::Button, {342, 208, 446, 236}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate ObjectMarkerOptionsLayout() {
  return {kDlgObjectMarkerOptions,
          "Символ маркера ДРАФТОН-Объекта",
          460,
          230,
          {
              {0, Kind::Picture, {14, 14, 200, 180}, "", 0},
              {0, Kind::Static, {214, 20, 360, 40}, "Размер (А), град.", 0},
              {kEdtOmAngle, Kind::Edit, {364, 18, 424, 40}, "", 0},
              {kSpnOmAngle, Kind::Spin, {424, 18, 440, 40}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {214, 54, 360, 74}, "Размер (B), мм", 0},
              {kEdtOmHeight, Kind::Edit, {364, 52, 424, 74}, "", 0},
              {kSpnOmHeight, Kind::Spin, {424, 52, 440, 74}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {214, 92, 360, 112}, "Направление полки", 0},
              {kBtnOmDirection, Kind::Button, {364, 86, 400, 120}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {134, 190, 234, 218}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {238, 190, 338, 218}, "Отмена", 0},
              {kBtnOmOptionsHelp, Kind::Button, {342, 190, 446, 218}, "Справка", 0},
          }};
}

int OdDirectionIcon(int code) {
  switch (code) {
    case -1: return kIconOmLeft;
    case 1: return kIconOmRight;
    case 2: return kIconOmUp;
    case 3: return kIconOmDown;
    default: return kOdNoIcon;
  }
}

std::string OdIntText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", static_cast<int>(v));
  return text;
}

}  // namespace

cMarkerDlg::cMarkerDlg(cMarker& marker, bool isNew)
    : CSymdocDialog(ObjectMarkerLayout(), kOdSection, kHelpObjectMarker), marker_(marker), isNew_(isNew) {}

bool cMarkerDlg::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kChkOmLeader, kIconOmLeader, kStrOmLeader);
  AddPictureButton(kChkOmLine, kIconOmLine, kStrOmLine);
  AddPictureButton(kChkOmParallel, kIconOmParallel, kStrOmParallel);
  AddPictureButton(kBtnOmTip, ArrowIconId(tipKind), kStrOmTip);
  AddPictureButton(kBtnOmOptions, kIconParameters, kStrParameters);
  SetButtonIcon(kPicOm, kBmpOm);
  SetButtonIcon(kPicOmLayer, kIconCutDialog);
  MakeEndMenu(GetDlgItem(kBtnOmTip), kOdTips, kOdFirstMenuCommand, [this](int code) { SetTip(code); });
  const cMarkerData& d = marker_.Marker();
  parallel = d.parallel, fixedSize = d.fixedSize, useId = d.useId;
  SetDlgItemText(kEdtOmUpper, d.upperText);
  SetDlgItemText(kEdtOmLower, d.lowerText);
  tipKind = d.tipKind;
  UpdateData(false);
  ShowForm(d.mode == kObjectMarkerTwoLevels ? kObjectMarkerTwoLevels : kObjectMarkerLeader);
  if (isNew_) {
    ShowForm(ReadSetting("MarkerMode") == "1" ? kObjectMarkerTwoLevels : kObjectMarkerLeader);
    parallel = ReadSetting("MarkerParallel") == "1" && formMode == kObjectMarkerTwoLevels;
    fixedSize = ReadSetting("MarkerFixedSize") == "1";
    useId = ReadSetting("MarkerID") == "1";
    if (const std::string tip = ReadSetting("MarkerTip"); !tip.empty()) tipKind = std::atoi(tip.c_str());
    RestoreLayer();
    UpdateData(false);
  }
  SetTip(tipKind);
  GetDlgItem(kChkOmFixed)->SetEnabled(isNew_);
  GetDlgItem(kChkOmId)->SetEnabled(isNew_);
  return true;
}

void cMarkerDlg::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkOmParallel, parallel);
  ui::mfc::DDX_Check(dx, kChkOmFixed, fixedSize);
  ui::mfc::DDX_Check(dx, kChkOmId, useId);
}

void cMarkerDlg::ShowForm(int mode) {
  formMode = mode;
  CheckDlgButton(kChkOmLeader, mode == kObjectMarkerLeader);
  CheckDlgButton(kChkOmLine, mode == kObjectMarkerTwoLevels);
  const bool leader = mode == kObjectMarkerLeader;
  GetDlgItem(kPicOm)->SetVisible(leader);
  GetDlgItem(kBtnOmTip)->SetVisible(leader);
  if (leader) {
    parallel = 0;
    CheckDlgButton(kChkOmParallel, 0);
  }
  GetDlgItem(kChkOmParallel)->SetEnabled(!leader && isNew_);
}

void cMarkerDlg::SetTip(int kind) {
  tipKind = kind;
  SetButtonIcon(kBtnOmTip, ArrowIconId(kind));
}

bool cMarkerDlg::OnCommand(int id) {
  switch (id) {
    case kChkOmLeader: ShowForm(kObjectMarkerLeader); return true;
    case kChkOmLine: ShowForm(kObjectMarkerTwoLevels); return true;
    case kBtnOmOptions: {
      cMarkerOptionsDlg options;
      options.DoModal();
      return true;
    }
    case kBtnOmHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void cMarkerDlg::OnOK() {
  if (!UpdateData(true)) return;
  cMarkerData& d = marker_.Marker();
  d.parallel = parallel, d.fixedSize = fixedSize, d.useId = useId;
  d.upperText = GetDlgItemText(kEdtOmUpper), d.lowerText = GetDlgItemText(kEdtOmLower);
  d.tipKind = tipKind;
  // A leader line becoming a text line: the text starts where the old shelf ended.
  if (d.mode == kObjectMarkerLeader && formMode != kObjectMarkerLeader) {
    const double shelf = marker_.ShelfLength() * GetSymdocApp().viewScale;
    if (d.shelfDirection == -1) d.shelfOffset[0] -= shelf, d.shelfDirection = 1;
    else if (d.shelfDirection == 3) d.shelfOffset[1] -= shelf, d.shelfDirection = 2;
  }
  d.mode = formMode;
  d.RebuildTextTree();
  if (isNew_) {
    WriteSetting("MarkerMode", formMode == kObjectMarkerLeader ? "0" : "1");
    WriteSetting("MarkerParallel", parallel ? "1" : "0");
    WriteSetting("MarkerFixedSize", fixedSize ? "1" : "0");
    WriteSetting("MarkerID", useId ? "1" : "0");
    WriteSetting("MarkerTip", tipKind);
    StoreLayer();
  }
  EndDialog(ui::mfc::IDOK);
}

cMarkerOptionsDlg::cMarkerOptionsDlg()
    : CSymdocDialog(ObjectMarkerOptionsLayout(), kOdOptionsSection, kHelpObjectMarkerOptions) {}

cMarkerOptionsDlg::~cMarkerOptionsDlg() {
  if (angle_) angle_->KillTimer(CTimerEdit::kTimerId);
}

bool cMarkerOptionsDlg::OnInitDialog() {
  InitCommon(0);
  Item<ui::TUpDown>(kSpnOmAngle)->SetMin(0);
  Item<ui::TUpDown>(kSpnOmAngle)->SetMax(kOdAngleSpin);
  Item<ui::TUpDown>(kSpnOmHeight)->SetMin(0);
  Item<ui::TUpDown>(kSpnOmHeight)->SetMax(kOdHeightSpin);
  MakeEndMenu(GetDlgItem(kBtnOmDirection), kOdDirections, kOdFirstMenuCommand, [this](int code) { SetDirection(code); });
  angle_ = Subclass(kEdtOmAngle, new CTimerEdit(nullptr));
  const ObjectMarkerOptions& o = MarkerOptions();
  const std::string a = ReadSetting("DefMarkerA"), c = ReadSetting("DefMarkerC"), dir = ReadSetting("DefMarkerDir");
  if (angle_) {
    angle_->m_nMin = kOdMinAngle, angle_->m_nMax = kOdMaxAngle;
    angle_->m_nTimer = angle_->SetTimer(CTimerEdit::kTimerId, CTimerEdit::kTimerPeriod);
    angle_->m_nDelay = CTimerEdit::kDefaultDelay;
    angle_->SetText(a.empty() ? OdIntText(o.angle) : a);
    angle_->OnChange = [this](ui::TObject*) { angle_->Restart(); };
  }
  SetDlgItemText(kEdtOmHeight, c.empty() ? OdIntText(o.height) : c);
  SetDirection(dir.empty() ? o.direction : std::atoi(dir.c_str()));
  return true;
}

void cMarkerOptionsDlg::SetDirection(int code) {
  direction = code;
  SetButtonIcon(kBtnOmDirection, OdDirectionIcon(code));
}

bool cMarkerOptionsDlg::OnCommand(int id) {
  if (id == kBtnOmOptionsHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void cMarkerOptionsDlg::OnOK() {
  ObjectMarkerOptions& o = MarkerOptions();
  const std::string a = GetDlgItemText(kEdtOmAngle), c = GetDlgItemText(kEdtOmHeight);
  WriteSetting("DefMarkerA", a);
  o.angle = std::atof(a.c_str());
  WriteSetting("DefMarkerC", c);
  o.height = std::atof(c.c_str());
  WriteSetting("DefMarkerDir", direction);
  o.direction = direction;
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
