#include "symdoc/forms/external_element_dialog.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/forms/scale_lists.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/symbols/marker_ee.h"
#include "ui/combobox.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;
constexpr const char* kEeRefSection = "DlgExternalElement";
constexpr int kErMaxSpin = 10000, kErMaxSize = 1000;
constexpr double kErZeroScale = 0.01;
constexpr const char* kErDefaultScale = "1:20";
constexpr const char* kErMachineScale = "1:1";

ui::mfc::DialogTemplate EeRefLayout() {
  return {kDlgExternalElement,
          "Ссылка на выносной элемент",
          686,
          380,
          {
              {0, Kind::GroupBox, {14, 14, 424, 324}, "Параметры", 0},
              {kPicErPreview, Kind::Picture, {20, 98, 418, 254}, "", 0},
              {kChkErHideDesignation, Kind::CheckBox, {64, 106, 88, 130}, "", kPushLike},
              {kCmbErDesignation, Kind::ComboDropDown, {92, 106, 204, 322}, "", 0},
              {kEdtErNumber, Kind::Edit, {212, 106, 270, 130}, "", 0},
              {kSpnErNumber, Kind::Spin, {270, 106, 286, 130}, "", ui::mfc::kAutoBuddy},
              {kChkErHideSheet, Kind::CheckBox, {298, 106, 322, 130}, "", kPushLike},
              {kChkErAutoSheet, Kind::CheckBox, {322, 106, 346, 130}, "", kPushLike | ui::mfc::kDisabled},
              {kEdtErSheet, Kind::Edit, {350, 106, 396, 130}, "", 0},
              {kSpnErSheet, Kind::Spin, {396, 106, 412, 130}, "", ui::mfc::kAutoBuddy},
              {kCmbErLowerText, Kind::ComboDropDown, {72, 144, 274, 320}, "", 0},
              {kChkErHideLower, Kind::CheckBox, {298, 144, 322, 168}, "", kPushLike},
              {kChkErAutoLower, Kind::CheckBox, {322, 144, 346, 168}, "", kPushLike | ui::mfc::kDisabled},
              {kEdtErLower, Kind::Edit, {350, 144, 396, 168}, "", 0},
              {kSpnErLower, Kind::Spin, {396, 144, 412, 168}, "", ui::mfc::kAutoBuddy},
              {0, Kind::GroupBox, {430, 14, 672, 282}, "Отображение", 0},
              {kRadErCircle, Kind::Radio, {508, 36, 550, 78}, "", kPushLike},
              {kRadErOval, Kind::Radio, {552, 36, 594, 78}, "", kPushLike},
              {0, Kind::Static, {446, 104, 620, 120}, "Выносной элемент (ВЭ)", 0},
              {kChkErDetailView, Kind::CheckBox, {622, 104, 642, 120}, "", 0},
              {0, Kind::Static, {446, 132, 620, 148}, "Маркер ВЭ", 0},
              {kChkErMarker, Kind::CheckBox, {622, 132, 642, 148}, "", 0},
              {0, Kind::Static, {446, 160, 620, 176}, "Контур ВЭ", 0},
              {kChkErContour, Kind::CheckBox, {622, 160, 642, 176}, "", 0},
              {0, Kind::Static, {446, 188, 620, 204}, "Связь ВЭ с чертежом", 0},
              {kChkErLinked, Kind::CheckBox, {622, 188, 642, 204}, "", 0},
              {0, Kind::Static, {450, 238, 556, 254}, "Масштаб ВЭ", 0},
              {kCmbErScale, Kind::ComboDropList, {558, 234, 658, 378}, "", 0},
              {kCmbLayer, Kind::ComboDropList, {470, 296, 672, 452}, "", ui::mfc::kOwnerDraw},
              {kBtnErSettings, Kind::Button, {14, 336, 46, 366}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {362, 338, 462, 366}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {466, 338, 566, 366}, "Отмена", 0},
              {kBtnErHelp, Kind::Button, {570, 338, 670, 366}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate EeRefSettingsLayout() {
  return {kDlgEeRefSettings,
          "Символ ссылки на выносной элемент",
          630,
          348,
          {
              {0, Kind::Picture, {14, 14, 348, 284}, "", 0},
              {0, Kind::Static, {360, 20, 510, 40}, "Параметры текста:", 0},
              {kBtnErFont, Kind::Button, {516, 14, 616, 42}, "Шрифт...", 0},
              {0, Kind::GroupBox, {360, 62, 616, 166}, "Параметры символа", 0},
              {0, Kind::Static, {384, 96, 508, 116}, "Размер (А), мм", 0},
              {kEdtErSizeA, Kind::Edit, {510, 92, 590, 116}, "", 0},
              {kSpnErSizeA, Kind::Spin, {590, 92, 606, 116}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {384, 130, 508, 150}, "Размер (B), мм", 0},
              {kEdtErSizeB, Kind::Edit, {510, 126, 590, 150}, "", 0},
              {kSpnErSizeB, Kind::Spin, {590, 126, 606, 150}, "", ui::mfc::kAutoBuddy},
              {0, Kind::GroupBox, {360, 178, 616, 284}, "Масштабный ряд ВЭ", 0},
              {kRadErBuilding, Kind::Radio, {384, 214, 518, 234}, "Строительство", 0},
              {kRadErMachine, Kind::Radio, {384, 244, 534, 264}, "Машиностроение", 0},
              {ui::mfc::IDOK, Kind::Button, {308, 306, 408, 334}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {412, 306, 512, 334}, "Отмена", 0},
              {kBtnErHelp, Kind::Button, {516, 306, 616, 334}, "Справка", 0},
          }};
}

ui::TComboBox& ErBox(const CDialogExternalElement& d, int id) { return *d.Item<ui::TComboBox>(id); }

}  // namespace

CDialogExternalElement::CDialogExternalElement(CExternalElement& reference, bool isNew)
    : CReferenceDialog(EeRefLayout(), kEeRefSection, kHelpExternalElement), reference_(reference), isNew_(isNew) {
}

CDialogExternalElement::~CDialogExternalElement() { Close(); }

bool CDialogExternalElement::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kChkErHideDesignation, kIconHide, kStrHide);
  AddPictureButton(kChkErHideSheet, kIconHide, kStrHide);
  AddPictureButton(kChkErAutoSheet, kIconAuto, kStrAuto);
  AddPictureButton(kChkErHideLower, kIconHide, kStrHide);
  AddPictureButton(kChkErAutoLower, kIconAuto, kStrAuto);
  AddPictureButton(kRadErCircle, kIconCircle, kStrCircle);
  AddPictureButton(kRadErOval, kIconOval, kStrOval);
  AddPictureButton(kBtnErSettings, kIconParameters, kStrParameters);
  SetButtonIcon(kPicErPreview, kBmpExternalElement);
  for (int spin : {kSpnErNumber, kSpnErSheet, kSpnErLower}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kErMaxSpin);
  }
  auto& scales = ErBox(*this, kCmbErScale);
  FillMenuItemCombo(&scales);
  const CExternalElementData& d = reference_.Ref();
  auto& doc = appbase::GetDocument2D();
  if (isNew_) {
    const std::string scale = ReadSetting("MinScale");
    if (!SelectComboText(scales, scale.empty() ? kErDefaultScale : scale) && scales.Items().Count() > 0) {
      scales.SetItemIndex(0);
    }
    FillHistories();
    RestoreLayer();
    const double next = doc ? ReadAttrDouble(doc->Reference(), kNextDetailNumberKey) : -1;
    number = next < 0 ? 1 : static_cast<int>(next);
    SetDlgItemText(kEdtErSheet, "1");
    SetDlgItemText(kEdtErLower, "1");
    hideDesignation = 1;
    hideSheet = 1;
    UpdateData(false);
    GetDlgItem(kCmbErDesignation)->SetEnabled(false);
    GetDlgItem(kEdtErSheet)->SetEnabled(false);
    GetDlgItem(kSpnErSheet)->SetEnabled(false);
    GetDlgItem(kChkErLinked)->SetEnabled(false);
  } else {
    if (d.viewNumber != -1) SelectComboByScale(ViewScaleOfNumber(d.viewNumber), &scales);
    hideDesignation = !d.designation.empty() && d.designation[0] == '$' ? 1 : 0;
    ErBox(*this, kCmbErDesignation).SetText(hideDesignation ? d.designation.substr(1) : d.designation);
    number = MagnitudeInt32(d.number);
    SetDlgItemText(kEdtErSheet, SheetText(d.sheet));
    hideSheet = d.sheet < 0 ? 1 : 0;
    sheetAuto = MagnitudeInt32(d.sheet) == kAnySheet ? 1 : 0;
    ErBox(*this, kCmbErLowerText).SetText(d.lowerText);
    SetDlgItemText(kEdtErLower, SheetText(d.lowerSheet));
    hideLowerSheet = d.lowerSheet < 0 ? 1 : 0;
    lowerSheetAuto = MagnitudeInt32(d.lowerSheet) == kAnySheet ? 1 : 0;
    markerInView = d.markerInView, detailView = d.detailView, viewLinked = d.viewLinked;
    contourInView = d.contourInView;
    shape = d.boundaryShape == kBoundaryOval ? kBoundaryOval : kBoundaryCircle;
    UpdateData(false);
    GetDlgItem(kCmbErDesignation)->SetEnabled(!hideDesignation);
    EnableSheets();
    // Scale and shape stay as placed.
    for (int id : {kCmbErScale, kRadErCircle, kRadErOval, kChkErDetailView}) GetDlgItem(id)->SetEnabled(false);
    GetDlgItem(kChkErMarker)->SetEnabled(detailView && viewLinked);
    GetDlgItem(kChkErContour)->SetEnabled(detailView && viewLinked);
    GetDlgItem(kChkErLinked)->SetEnabled(detailView != 0);
    if (detailView) ApplyLinkRule();
  }
  MarkShown();
  return true;
}

void CDialogExternalElement::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkErHideDesignation, hideDesignation);
  ui::mfc::DDX_Check(dx, kChkErHideSheet, hideSheet);
  ui::mfc::DDX_Check(dx, kChkErAutoSheet, sheetAuto);
  ui::mfc::DDX_Check(dx, kChkErHideLower, hideLowerSheet);
  ui::mfc::DDX_Check(dx, kChkErAutoLower, lowerSheetAuto);
  ui::mfc::DDX_Check(dx, kChkErDetailView, detailView);
  ui::mfc::DDX_Check(dx, kChkErMarker, markerInView);
  ui::mfc::DDX_Check(dx, kChkErLinked, viewLinked);
  ui::mfc::DDX_Check(dx, kChkErContour, contourInView);
  int circle = shape == kBoundaryCircle ? 1 : 0, oval = shape == kBoundaryOval ? 1 : 0;
  ui::mfc::DDX_Check(dx, kRadErCircle, circle);
  ui::mfc::DDX_Check(dx, kRadErOval, oval);
  if (oval) shape = kBoundaryOval;
  if (circle) shape = kBoundaryCircle;
  ui::mfc::DDX_Text(dx, kEdtErNumber, number);
}

void CDialogExternalElement::EnableSheets() {
  GetDlgItem(kEdtErSheet)->SetEnabled(!hideSheet && !sheetAuto);
  GetDlgItem(kSpnErSheet)->SetEnabled(!hideSheet && !sheetAuto);
  GetDlgItem(kEdtErLower)->SetEnabled(!hideLowerSheet && !lowerSheetAuto);
  GetDlgItem(kSpnErLower)->SetEnabled(!hideLowerSheet && !lowerSheetAuto);
}

void CDialogExternalElement::ApplyLinkRule() {
  const bool l = viewLinked != 0;
  for (int id : {kChkErHideDesignation, kEdtErNumber, kSpnErNumber, kChkErHideSheet, kCmbErLowerText, kChkErHideLower,
                 kChkErMarker, kChkErContour, kCmbErScale}) {
    GetDlgItem(id)->SetEnabled(l);
  }
  GetDlgItem(kCmbErDesignation)->SetEnabled(l && !hideDesignation);
  GetDlgItem(kEdtErSheet)->SetEnabled(l && !hideSheet);
  GetDlgItem(kSpnErSheet)->SetEnabled(l && !hideSheet);
  GetDlgItem(kEdtErLower)->SetEnabled(l && !hideLowerSheet);
  GetDlgItem(kSpnErLower)->SetEnabled(l && !hideLowerSheet);
}

bool CDialogExternalElement::OnCommand(int id) {
  switch (id) {
    case kChkErHideDesignation:
      UpdateData(true);
      GetDlgItem(kCmbErDesignation)->SetEnabled(!hideDesignation);
      return true;
    case kChkErHideSheet:
    case kChkErHideLower:
      UpdateData(true);
      EnableSheets();
      return true;
    case kChkErAutoSheet:
    case kChkErAutoLower:
      UpdateData(true);
      EnableSheets();
      if (id == kChkErAutoSheet) SetDlgItemText(kEdtErSheet, sheetAuto ? "#" : "1");
      if (id == kChkErAutoLower) SetDlgItemText(kEdtErLower, lowerSheetAuto ? "#" : "1");
      return true;
    case kChkErDetailView:
      UpdateData(true);
      for (int c : {kChkErMarker, kChkErContour, kCmbErScale}) GetDlgItem(c)->SetEnabled(detailView != 0);
      GetDlgItem(kChkErLinked)->SetEnabled(detailView && !isNew_);
      return true;
    case kChkErLinked:
      UpdateData(true);
      ApplyLinkRule();
      return true;
    case kRadErCircle:
    case kRadErOval:
      UpdateData(true);
      shape = id == kRadErOval ? kBoundaryOval : kBoundaryCircle;
      return true;
    case kBtnErSettings: {
      CSymdocApp& app = GetSymdocApp();
      CDialogEESettings settings(reference_, app.scaleSeries);
      if (settings.DoModal() == ui::mfc::IDOK) {
        const bool other = settings.series != app.scaleSeries;
        app.scaleSeries = settings.series;
        if (other) {
          auto& scales = ErBox(*this, kCmbErScale);
          scales.Items().Clear();
          FillMenuItemCombo(&scales);
          SelectComboText(scales, app.scaleSeries == 1 ? kErDefaultScale : kErMachineScale);
        }
      }
      return true;
    }
    case kBtnErHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogExternalElement::OnOK() {
  UpdateData(true);
  CExternalElementData& d = reference_.Ref();
  const auto& scales = ErBox(*this, kCmbErScale);
  const double scale = ParseScaleRatio(scales.Text());
  d.detailScale = scale;
  const std::string designation = (hideDesignation ? "$" : "") + ErBox(*this, kCmbErDesignation).Text();
  if (designation != d.designation) changed = true;
  d.designation = designation;
  if (number != d.number) changed = true;
  d.number = number;
  auto sheetOf = [this](int edit, int autoOn, int hidden) {
    const std::int32_t v = autoOn ? kAnySheet : LeadingInt32(GetDlgItemText(edit));
    return hidden ? NegatedInt32(v) : v;
  };
  d.sheet = sheetOf(kEdtErSheet, sheetAuto, hideSheet);
  d.lowerText = ErBox(*this, kCmbErLowerText).Text();
  const std::int32_t lower = sheetOf(kEdtErLower, lowerSheetAuto, hideLowerSheet);
  if (lower != d.lowerSheet) changed = true;
  d.lowerSheet = lower;
  d.outsideRebuild = false;
  if (shape != d.boundaryShape || (detailView != 0) != d.detailView || (markerInView != 0) != d.markerInView ||
      (contourInView != 0) != d.contourInView) {
    changed = true;
  }
  d.boundaryShape = shape;
  // A scale text that does not parse would be a divisor of 0.
  d.detailScale = scale == 0 ? kErZeroScale : scale;
  d.shelfSide = d.shelfStart[0] >= d.centre[0] ? 1 : -1;
  d.detailView = detailView != 0, d.markerInView = markerInView != 0;
  d.viewLinked = viewLinked != 0, d.contourInView = contourInView != 0;
  // The document then holds the next number (a stored number at the top stays there).
  if (number < std::numeric_limits<decltype(number)>::max()) ++number;
  UpdateData(false);
  CloseWith(ui::mfc::IDOK);
}

void CDialogExternalElement::Closing() {
  WriteSetting("MinScale", ErBox(*this, kCmbErScale).Text());
  StoreHistories();
  StoreLastLowerText();
  StoreLayer();
  // Written on every closing, Cancel and edited references included.
  WriteDocumentNumber(kNextDetailNumberKey, number, !isNew_);
}

CDialogEESettings::CDialogEESettings(CExternalElement& reference, int scaleSeries)
    : CSymdocDialog(EeRefSettingsLayout(), kEeRefSection, kHelpEeRefSettings), reference_(reference) {
  series = scaleSeries;
}

bool CDialogEESettings::OnInitDialog() {
  InitCommon(0);
  for (int spin : {kSpnErSizeA, kSpnErSizeB}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kErMaxSize);
  }
  sizeA = static_cast<int>(reference_.Ref().sizeA);
  sizeB = static_cast<int>(reference_.Ref().sizeB);
  UpdateData(false);
  return true;
}

void CDialogEESettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtErSizeA, sizeA);
  ui::mfc::DDX_Text(dx, kEdtErSizeB, sizeB);
  int building = series == 1 ? 1 : 0, machine = series == 1 ? 0 : 1;
  ui::mfc::DDX_Check(dx, kRadErBuilding, building);
  ui::mfc::DDX_Check(dx, kRadErMachine, machine);
  series = machine ? 2 : 1;
}

bool CDialogEESettings::OnCommand(int id) {
  if (id == kBtnErFont) {
    EditFont(reference_.Ref().font);
    return true;
  }
  if (id == kRadErBuilding || id == kRadErMachine) {
    series = id == kRadErBuilding ? 1 : 2;
    return true;
  }
  if (id == kBtnErHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogEESettings::OnOK() {
  if (!UpdateData(true)) return;
  reference_.Ref().sizeA = sizeA;
  reference_.Ref().sizeB = sizeB;
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
