#include "symdoc/forms/marker_ee_dialog.h"

#include <cstdlib>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/history_combo.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/symbols/marker_ee.h"
#include "ui/combobox.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;
constexpr const char* kMarkerEeSection = "DlgMarkerEE";
constexpr int kMaxSpin = 10000;
constexpr int kMinGap = 0, kMaxGap = 4, kMinDiameter = 12, kMaxDiameter = 14;

ui::mfc::DialogTemplate MarkerEeLayout() {
  return {kDlgMarkerEe,
          "Маркер выносного элемента",
          380,
          226,
          {
              {kPicEePreview, Kind::Picture, {10, 10, 120, 120}, "", 0},
              {0, Kind::GroupBox, {130, 6, 372, 178}, "Параметры", 0},
              {kCmbEeDesignation, Kind::ComboDropDown, {140, 26, 296, 48}, "", ui::mfc::kSort | ui::mfc::kDisabled},
              {kChkEeHideDesignation, Kind::CheckBox, {304, 24, 330, 50}, "", kPushLike},
              {kEdtEeNumber, Kind::Edit, {140, 60, 220, 82}, "", 0},
              {kSpnEeNumber, Kind::Spin, {220, 60, 236, 82}, "", ui::mfc::kAutoBuddy},
              {kEdtEeSheet, Kind::Edit, {140, 94, 220, 116}, "", 0},
              {kSpnEeSheet, Kind::Spin, {220, 94, 236, 116}, "", ui::mfc::kAutoBuddy},
              {kChkEeHideSheet, Kind::CheckBox, {304, 92, 330, 118}, "", kPushLike},
              {kChkEeAutoSheet, Kind::CheckBox, {336, 92, 362, 118}, "", kPushLike | ui::mfc::kDisabled},
              {kCmbLayer, Kind::ComboDropList, {140, 140, 362, 162}, "", ui::mfc::kOwnerDraw},
              {kPicEe, Kind::Picture, {10, 126, 120, 178}, "", 0},
              {kBtnEeSettings, Kind::Button, {10, 190, 36, 216}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {140, 190, 214, 216}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {220, 190, 294, 216}, "Отмена", 0},
              {kBtnEeHelp, Kind::Button, {300, 190, 372, 216}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate SettingsMarkerLayout() {
  return {kDlgMarkerEeSettings,
          "Символ маркера выносного элемента",
          400,
          200,
          {
              {kPicEeSettings, Kind::Picture, {10, 10, 170, 150}, "", 0},
              {0, Kind::Static, {180, 20, 300, 40}, "Размер (A), мм", 0},
              {kEdtEeGap, Kind::Edit, {306, 18, 370, 40}, "", ui::mfc::kReadOnly},
              {kSpnEeGap, Kind::Spin, {370, 18, 386, 40}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {180, 54, 300, 74}, "Размер (D), мм", 0},
              {kEdtEeDiameter, Kind::Edit, {306, 52, 370, 74}, "", ui::mfc::kReadOnly},
              {kSpnEeDiameter, Kind::Spin, {370, 52, 386, 74}, "", ui::mfc::kAutoBuddy},
              {kBtnEeFont, Kind::Button, {180, 90, 300, 114}, "Шрифт...", 0},
              {ui::mfc::IDOK, Kind::Button, {150, 164, 226, 190}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {232, 164, 308, 190}, "Отмена", 0},
              {kBtnEeHelp, Kind::Button, {314, 164, 390, 190}, "Справка", 0},
          }};
}

const ui::TMessageMap<CDialogMarkerEE>& MarkerEeMessageMap() {
  static const ui::TMessageMap<CDialogMarkerEE> map{
      {kCmbEeDesignation, ui::TNotify::KillFocus, &CDialogMarkerEE::OnDesignationLeft},
      {kCmbEeDesignation, ui::TNotify::SelChange, &CDialogMarkerEE::OnDesignationChosen},
      {kEdtEeNumber, ui::TNotify::KillFocus, &CDialogMarkerEE::OnValueLeft},
      {kEdtEeSheet, ui::TNotify::KillFocus, &CDialogMarkerEE::OnValueLeft},
  };
  return map;
}

ui::TComboBox& List(const CDialogMarkerEE& d) { return *d.Item<ui::TComboBox>(kCmbEeDesignation); }

}  // namespace

std::string& LastDesignation() {
  static std::string last;
  return last;
}

CDialogMarkerEE::CDialogMarkerEE(CMarkerEE& marker, bool isNew)
    : CSymbolDialog(MarkerEeLayout(), kMarkerEeSection, kHelpMarkerEe), marker_(marker), isNew_(isNew) {
  LastDesignation().clear();
  MarkerEeMessageMap().Connect(*this);
}

CDialogMarkerEE::~CDialogMarkerEE() { Close(); }

bool CDialogMarkerEE::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kChkEeHideDesignation, kIconHide, kStrHide);
  AddPictureButton(kChkEeHideSheet, kIconHide, kStrHide);
  AddPictureButton(kChkEeAutoSheet, kIconAuto, kStrAuto);
  AddPictureButton(kBtnEeSettings, kIconParameters, kStrParameters);
  SetButtonIcon(kPicEe, kBmpMarkerEe);
  for (int spin : {kSpnEeNumber, kSpnEeSheet}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kMaxSpin);
  }
  const CMarkerEEData& d = marker_.Marker();
  if (isNew_) {
    FillHistory(List(*this), ReadSetting("EELabel"));
    LastDesignation() = ReadSetting("EELabelLast");
    RestoreLayer();
    numberText = "1";
    SetDlgItemText(kEdtEeSheet, "1");
    List(*this).SetText(LastDesignation());
  } else {
    hideDesignation = !d.designation.empty() && d.designation[0] == '$' ? 1 : 0;
    List(*this).SetText(hideDesignation ? d.designation.substr(1) : d.designation);
    numberText = std::to_string(MagnitudeInt32(d.number));
    const std::int32_t sheet = d.sheet == kAnySheet || d.sheet == -kAnySheet ? kAnySheet : MagnitudeInt32(d.sheet);
    SetDlgItemText(kEdtEeSheet, sheet == kAnySheet ? "#" : std::to_string(sheet));
    hideSheet = d.sheet < 0 ? 1 : 0;
    autoSheet = sheet == kAnySheet ? 1 : 0;
  }
  UpdateData(false);
  EnableControls();
  savedScale_ = GetSymdocApp().viewScale;
  GetSymdocApp().viewScale = 1.0;
  MarkShown();
  ApplyToRecord();
  DrawPreview();
  return true;
}

void CDialogMarkerEE::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkEeHideDesignation, hideDesignation);
  ui::mfc::DDX_Check(dx, kChkEeHideSheet, hideSheet);
  ui::mfc::DDX_Check(dx, kChkEeAutoSheet, autoSheet);
  ui::mfc::DDX_Text(dx, kEdtEeNumber, numberText);
}

void CDialogMarkerEE::EnableControls() {
  GetDlgItem(kCmbEeDesignation)->SetEnabled(!hideDesignation);
  GetDlgItem(kEdtEeSheet)->SetEnabled(!hideSheet && !autoSheet);
}

void CDialogMarkerEE::ApplyToRecord() {
  UpdateData(true);
  CMarkerEEData& d = marker_.Marker();
  const std::string designation = (hideDesignation ? "$" : "") + List(*this).Text();
  if (!isNew_ && designation != d.designation) changed = true;
  d.designation = designation;
  const std::int32_t number = LeadingInt32(numberText);
  if (!isNew_ && number != d.number) changed = true;
  d.number = number;
  std::int32_t sheet = autoSheet ? kAnySheet : LeadingInt32(GetDlgItemText(kEdtEeSheet));
  if (hideSheet) sheet = NegatedInt32(sheet);
  if (!isNew_ && sheet != d.sheet) changed = true;
  d.sheet = sheet;
}

void CDialogMarkerEE::DrawPreview() {
  auto& doc = appbase::GetDocument2D();
  if (!doc || !doc->BeginGroup(1)) return;
  doc->BeginMacro(0);
  marker_.Draw();
  const dt::reference macro = doc->EndText();
  const dt::reference group = doc->EndGroup();
  if (ui::TControl* frame = GetDlgItem(kPicEePreview); frame && group != 0) {
    doc->DrawGroupInWindow(frame->Handle(), group);
  }
  if (macro != 0) doc->DeleteObject(macro);
}

void CDialogMarkerEE::OnDesignationLeft() {
  LeaveHistory(List(*this), LastDesignation());
  ApplyToRecord();
  DrawPreview();
}

void CDialogMarkerEE::OnDesignationChosen() {
  ChooseHistory(List(*this), LastDesignation());
}

void CDialogMarkerEE::OnValueLeft() {
  ApplyToRecord();
  DrawPreview();
}

bool CDialogMarkerEE::OnCommand(int id) {
  switch (id) {
    case kChkEeHideDesignation:
    case kChkEeHideSheet:
      UpdateData(true);
      EnableControls();
      ApplyToRecord();
      DrawPreview();
      return true;
    case kChkEeAutoSheet:
      UpdateData(true);
      EnableControls();
      SetDlgItemText(kEdtEeSheet, autoSheet ? "#" : "1");
      return true;
    case kBtnEeSettings: {
      CDialogSettingsMarker settings(marker_);
      if (settings.DoModal() == ui::mfc::IDOK) DrawPreview();
      return true;
    }
    case kBtnEeHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogMarkerEE::Closing() {
  WriteSetting("EELabel", StoredHistory(List(*this)));
  WriteSetting("EELabelLast", LastDesignation());
  StoreLayer();
  GetSymdocApp().viewScale = savedScale_;
}

void CDialogMarkerEE::OnOK() {
  ApplyToRecord();
  CloseWith(ui::mfc::IDOK);
  if (!marker_.Marker().standalone && changed) appbase::ShowWarning(TableText(kStrChangeReference));
}

CDialogSettingsMarker::CDialogSettingsMarker(CMarkerEE& marker)
    : CSymdocDialog(SettingsMarkerLayout(), kMarkerEeSection, kHelpMarkerEeSettings), marker_(marker) {}

bool CDialogSettingsMarker::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicEeSettings, kBmpMarkerEeSettings);
  Item<ui::TUpDown>(kSpnEeGap)->SetMin(kMinGap);
  Item<ui::TUpDown>(kSpnEeGap)->SetMax(kMaxGap);
  Item<ui::TUpDown>(kSpnEeDiameter)->SetMin(kMinDiameter);
  Item<ui::TUpDown>(kSpnEeDiameter)->SetMax(kMaxDiameter);
  diameter = 2 * marker_.Marker().radius;
  textGap = marker_.Marker().textGap;
  UpdateData(false);
  return true;
}

void CDialogSettingsMarker::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtEeGap, textGap);
  ui::mfc::DDX_Text(dx, kEdtEeDiameter, diameter);
}

bool CDialogSettingsMarker::OnCommand(int id) {
  if (id == kBtnEeFont) {
    EditFont(marker_.Marker().font);
    return true;
  }
  if (id == kBtnEeHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogSettingsMarker::OnOK() {
  if (!UpdateData(true)) return;
  marker_.Marker().radius = diameter * 0.5;
  marker_.Marker().textGap = textGap;
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
