#include "symdoc/forms/section_ee_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/section_ee.h"
#include "ui/combobox.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;
constexpr const char* kSeSection = "DlgSectionEE";
constexpr int kSeMaxSpin = 10000, kSeMaxNumber = 100000, kSeMaxSize = 1000;
constexpr const char* kSeFormSingle = "circle";
constexpr const char* kSeFormDouble = "ellipse";
constexpr double kSeMinWidth = 0.1;

ui::mfc::DialogTemplate SectionEeLayout() {
  return {kDlgSectionEe,
          "Ссылка на выносной элемент в сечении",
          560,
          330,
          {
              {0, Kind::GroupBox, {14, 14, 424, 270}, "Параметры", 0},
              {kPicErPreview, Kind::Picture, {20, 40, 418, 260}, "", 0},
              {kChkErHideDesignation, Kind::CheckBox, {64, 106, 88, 130}, "", kPushLike},
              {kCmbErDesignation, Kind::ComboDropDown, {92, 106, 204, 322}, "", ui::mfc::kSort},
              {kEdtErNumber, Kind::Edit, {212, 106, 270, 130}, "", 0},
              {kSpnErNumber, Kind::Spin, {270, 106, 286, 130}, "", ui::mfc::kAutoBuddy},
              {kChkErHideSheet, Kind::CheckBox, {298, 106, 322, 130}, "", kPushLike},
              {kEdtErSheet, Kind::Edit, {350, 106, 396, 130}, "", 0},
              {kSpnErSheet, Kind::Spin, {396, 106, 412, 130}, "", ui::mfc::kAutoBuddy},
              {kCmbErLowerText, Kind::ComboDropDown, {72, 144, 274, 320}, "", ui::mfc::kSort},
              {kChkErHideLower, Kind::CheckBox, {298, 144, 322, 168}, "", kPushLike},
              {kEdtErLower, Kind::Edit, {350, 144, 396, 168}, "", 0},
              {kSpnErLower, Kind::Spin, {396, 144, 412, 168}, "", ui::mfc::kAutoBuddy},
              {0, Kind::GroupBox, {430, 14, 546, 200}, "Отображение", 0},
              {kRadSeSingle, Kind::CheckBox, {444, 40, 486, 82}, "", kPushLike},
              {kRadSeDouble, Kind::CheckBox, {490, 40, 532, 82}, "", kPushLike},
              {kRadSeHorizontal, Kind::CheckBox, {444, 100, 486, 142}, "", kPushLike},
              {kRadSeVertical, Kind::CheckBox, {490, 100, 532, 142}, "", kPushLike},
              {kCmbLayer, Kind::ComboDropList, {430, 220, 546, 380}, "", ui::mfc::kOwnerDraw},
              {kBtnErSettings, Kind::Button, {14, 286, 46, 316}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {236, 288, 336, 316}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {340, 288, 440, 316}, "Отмена", 0},
              {kBtnErHelp, Kind::Button, {444, 288, 544, 316}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate SectionSettingsLayout() {
  return {kDlgSectionEeSettings,
          "Символ ссылки на выносной элемент в сечении",
          630,
          348,
          {
              {0, Kind::Picture, {14, 14, 348, 284}, "", 0},
              {kBtnErFont, Kind::Button, {516, 14, 616, 42}, "Шрифт...", 0},
              {0, Kind::GroupBox, {360, 52, 616, 290}, "Параметры символа", 0},
              {0, Kind::Static, {372, 80, 508, 100}, "Размер (А), мм", 0},
              {kEdtErSizeA, Kind::Edit, {510, 76, 590, 100}, "", 0},
              {kSpnErSizeA, Kind::Spin, {590, 76, 606, 100}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {372, 120, 508, 140}, "Размер (B), мм", 0},
              {kEdtErSizeB, Kind::Edit, {510, 116, 590, 140}, "", 0},
              {kSpnErSizeB, Kind::Spin, {590, 116, 606, 140}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {372, 160, 508, 180}, "Размер (C), мм", 0},
              {kEdtSeSizeC, Kind::Edit, {510, 156, 590, 180}, "", 0},
              {kSpnSeSizeC, Kind::Spin, {590, 156, 606, 180}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {372, 200, 508, 220}, "Размер (D), мм", 0},
              {kEdtSeSizeD, Kind::Edit, {510, 196, 590, 220}, "", 0},
              {kSpnSeSizeD, Kind::Spin, {590, 196, 606, 220}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {372, 240, 508, 260}, "Размер (E), мм", 0},
              {kEdtSeSizeE, Kind::Edit, {510, 236, 590, 260}, "", 0},
              {kSpnSeSizeE, Kind::Spin, {590, 236, 606, 260}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {308, 306, 408, 334}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {412, 306, 512, 334}, "Отмена", 0},
              {kBtnErHelp, Kind::Button, {516, 306, 616, 334}, "Справка", 0},
          }};
}

ui::TComboBox& SeBox(const CDialogSectionEE& d, int id) { return *d.Item<ui::TComboBox>(id); }

}  // namespace

CDialogSectionEE::CDialogSectionEE(CSectionEE& reference, bool isNew)
    : CReferenceDialog(SectionEeLayout(), kSeSection, kHelpSectionEe), reference_(reference), isNew_(isNew) {}

CDialogSectionEE::~CDialogSectionEE() { Close(); }

bool CDialogSectionEE::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kChkErHideDesignation, kIconHide, kStrHide);
  AddPictureButton(kChkErHideSheet, kIconHide, kStrHide);
  AddPictureButton(kChkErHideLower, kIconHide, kStrHide);
  AddPictureButton(kRadSeSingle, kIconSeSingle, kStrSeSingle);
  AddPictureButton(kRadSeDouble, kIconSeDouble, kStrSeDouble);
  AddPictureButton(kRadSeHorizontal, kIconSeHorizontal, kStrSeHorizontal);
  AddPictureButton(kRadSeVertical, kIconSeVertical, kStrSeVertical);
  AddPictureButton(kBtnErSettings, kIconParameters, kStrParameters);
  SetButtonIcon(kPicErPreview, kBmpSectionEe);
  for (int spin : {kSpnErNumber, kSpnErSheet, kSpnErLower}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kSeMaxSpin);
  }
  const CSectionEEData& d = reference_.Ref();
  if (isNew_) {
    FillHistories();
    auto& doc = appbase::GetDocument2D();
    const double next = doc ? ReadAttrDouble(doc->Reference(), kNextSectionEeNumberKey) : -1;
    number = next < 1 ? 1 : static_cast<int>(next);
    kind = ReadSetting("EEForm") == kSeFormDouble ? kSectionEeDouble : kSectionEeSingle;
    RestoreLayer();
    SetDlgItemText(kEdtErSheet, "1");
    SetDlgItemText(kEdtErLower, "1");
    hideDesignation = 1, hideSheet = 1;
  } else {
    hideDesignation = !d.designation.empty() && d.designation[0] == '$' ? 1 : 0;
    SeBox(*this, kCmbErDesignation).SetText(hideDesignation ? d.designation.substr(1) : d.designation);
    number = MagnitudeInt32(d.number);
    SetDlgItemText(kEdtErSheet, SheetText(d.sheet));
    sheetAny = MagnitudeInt32(d.sheet) == kAnySheet ? 1 : 0;
    hideSheet = d.sheet < 0 ? 1 : 0;
    SeBox(*this, kCmbErLowerText).SetText(d.lowerText);
    SetDlgItemText(kEdtErLower, SheetText(d.lowerSheet));
    lowerSheetAny = MagnitudeInt32(d.lowerSheet) == kAnySheet ? 1 : 0;
    hideLowerSheet = d.lowerSheet < 0 ? 1 : 0;
    kind = d.referenceKind == kSectionEeDouble ? kSectionEeDouble : kSectionEeSingle;
    orientation = d.markOrientation == kMarkVertical ? kMarkVertical : kMarkHorizontal;
    // A reference cannot change between single and double.
    GetDlgItem(kRadSeSingle)->SetEnabled(false);
    GetDlgItem(kRadSeDouble)->SetEnabled(false);
  }
  UpdateData(false);
  EnableControls();
  MarkShown();
  return true;
}

void CDialogSectionEE::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkErHideDesignation, hideDesignation);
  ui::mfc::DDX_Check(dx, kChkErHideSheet, hideSheet);
  ui::mfc::DDX_Check(dx, kChkErHideLower, hideLowerSheet);
  // Two pairs of push-like buttons acting as radios: the toolkit groups every radio of a dialog as one.
  if (!dx.SaveAndValidate()) ShowChoices();
  ui::mfc::DDX_Text(dx, kEdtErNumber, number);
  ui::mfc::DDV_MinMaxInt(dx, number, 1, kSeMaxNumber);
}

void CDialogSectionEE::ShowChoices() {
  CheckDlgButton(kRadSeSingle, kind == kSectionEeSingle);
  CheckDlgButton(kRadSeDouble, kind == kSectionEeDouble);
  CheckDlgButton(kRadSeHorizontal, orientation == kMarkHorizontal);
  CheckDlgButton(kRadSeVertical, orientation == kMarkVertical);
}

void CDialogSectionEE::EnableControls() {
  GetDlgItem(kCmbErDesignation)->SetEnabled(!hideDesignation);
  GetDlgItem(kEdtErSheet)->SetEnabled(!hideSheet && !sheetAny);
  GetDlgItem(kSpnErSheet)->SetEnabled(!hideSheet && !sheetAny);
  GetDlgItem(kEdtErLower)->SetEnabled(!hideLowerSheet && !lowerSheetAny);
  GetDlgItem(kSpnErLower)->SetEnabled(!hideLowerSheet && !lowerSheetAny);
}

bool CDialogSectionEE::OnCommand(int id) {
  switch (id) {
    case kChkErHideDesignation:
    case kChkErHideSheet:
    case kChkErHideLower:
      hideDesignation = IsDlgButtonChecked(kChkErHideDesignation);
      hideSheet = IsDlgButtonChecked(kChkErHideSheet);
      hideLowerSheet = IsDlgButtonChecked(kChkErHideLower);
      EnableControls();
      return true;
    case kRadSeSingle:
    case kRadSeDouble:
      kind = id == kRadSeDouble ? kSectionEeDouble : kSectionEeSingle;
      ShowChoices();
      return true;
    case kRadSeHorizontal:
    case kRadSeVertical:
      orientation = id == kRadSeVertical ? kMarkVertical : kMarkHorizontal;
      ShowChoices();
      return true;
    case kBtnErSettings: {
      CDialogSectionSettings settings(reference_);
      settings.DoModal();
      return true;
    }
    case kBtnErHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogSectionEE::OnOK() {
  if (!UpdateData(true)) return;
  CSectionEEData& d = reference_.Ref();
  d.designation = (hideDesignation ? "$" : "") + SeBox(*this, kCmbErDesignation).Text();
  d.number = number;
  auto numberOf = [this](int edit, int any, int hidden) {
    const std::int32_t v = any ? kAnySheet : LeadingInt32(GetDlgItemText(edit));
    return hidden ? NegatedInt32(v) : v;
  };
  d.sheet = numberOf(kEdtErSheet, sheetAny, hideSheet);
  d.lowerText = SeBox(*this, kCmbErLowerText).Text();
  d.lowerSheet = numberOf(kEdtErLower, lowerSheetAny, hideLowerSheet);
  d.referenceKind = kind, d.markOrientation = orientation;
  // Kept as the command has it: an edited shelf below the stroke comes back above it.
  if (!isNew_) d.leaderY = std::abs(d.leaderY);
  if (number < std::numeric_limits<int>::max()) ++number;  // a stored number at the top stays there
  UpdateData(false);
  CloseWith(ui::mfc::IDOK);
}

void CDialogSectionEE::Closing() {
  StoreHistories();
  WriteSetting("EEForm", kind == kSectionEeDouble ? kSeFormDouble : kSeFormSingle);
  StoreLastLowerText();
  StoreLayer();
  WriteDocumentNumber(kNextSectionEeNumberKey, number, !isNew_);
}

CDialogSectionSettings::CDialogSectionSettings(CSectionEE& reference)
    : CSymdocDialog(SectionSettingsLayout(), kSeSection, kHelpSectionEeSettings), reference_(reference) {}

bool CDialogSectionSettings::OnInitDialog() {
  InitCommon(0);
  for (int spin : {kSpnErSizeA, kSpnErSizeB, kSpnSeSizeC, kSpnSeSizeD}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kSeMaxSize);
  }
  auto* spinE = Item<ui::TUpDown>(kSpnSeSizeE);
  spinE->SetMin(1);
  spinE->SetMax(kSeMaxSpin);
  // Size E moves in tenths and writes its edit itself.
  spinE->OnClick = [this](ui::TObject*, ui::TUDBtnType button) {
    UpdateData(true);
    StepSizeE(button == ui::btNext ? 1 : -1);
  };
  const CSectionEEData& d = reference_.Ref();
  sizeA = static_cast<int>(d.sizeA), sizeB = static_cast<int>(d.sizeB), sizeC = static_cast<int>(d.sizeC);
  sizeD = static_cast<int>(2 * d.strokeHalfLength), sizeE = d.strokeWidth;
  UpdateData(false);
  return true;
}

void CDialogSectionSettings::StepSizeE(int delta) {
  sizeE = std::max(kSeMinWidth, std::trunc(delta + 10 * sizeE) * 0.1);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", sizeE);
  SetDlgItemText(kEdtSeSizeE, text);
}

void CDialogSectionSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtErSizeA, sizeA);
  ui::mfc::DDX_Text(dx, kEdtErSizeB, sizeB);
  ui::mfc::DDX_Text(dx, kEdtSeSizeC, sizeC);
  ui::mfc::DDX_Text(dx, kEdtSeSizeD, sizeD);
  ui::mfc::DDX_Text(dx, kEdtSeSizeE, sizeE);
}

bool CDialogSectionSettings::OnCommand(int id) {
  if (id == kBtnErFont) {
    EditFont(reference_.Ref().font);
    return true;
  }
  if (id == kBtnErHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogSectionSettings::OnOK() {
  if (!UpdateData(true)) return;
  CSectionEEData& d = reference_.Ref();
  d.sizeB = sizeB, d.sizeA = sizeA, d.sizeC = sizeC, d.strokeHalfLength = sizeD * 0.5, d.strokeWidth = sizeE;
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
