/*
 * Edits a fragment reference in one dialog and its symbol's placement, sizes, font and scale
 * series in a second one opened from it. OnInitDialog fills the members from stored settings for a
 * new fragment or from the fragment's data for an existing one, and UpdateData moves them to and
 * from the controls. OnOK compares the entered values with the old data to decide on replaceView,
 * writes them into the fragment and advances the number; Closing then stores that number and the
 * last choices for the next dialog. The settings dialog writes to the same fragment on its own OK,
 * before the main dialog is accepted, and leaves the scale series for the main dialog to pick up.
 */
#include "symdoc/forms/fragment_dialog.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/history_combo.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/forms/scale_lists.h"
#include "symdoc/symbols/fragment.h"
#include "ui/combobox.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;
// Both dialogs are built with this same section name.
constexpr const char* kFdSection = "DlgFragment";
constexpr const char* kFdDefaultScale = "1:20";
constexpr const char* kFdMachineScale = "1:1";
constexpr int kFdMaxSpin = 10000, kFdMaxSize = 1000;

// As with the auto-buddy style of the Windows up-down control, a spin pairs with the control
// before it, so each spin row has to stay directly after its edit row.
ui::mfc::DialogTemplate FragmentLayout() {
  return {kDlgFragment,
          "Ссылка на фрагмент",
          600,
          340,
          {
              {0, Kind::GroupBox, {14, 14, 380, 200}, "Параметры", 0},
              {kPicFr, Kind::Picture, {20, 36, 374, 194}, "", 0},
              {kCmbFrDesignation, Kind::ComboDropDown, {40, 60, 150, 240}, "", ui::mfc::kSort},
              {kEdtFrNumber, Kind::Edit, {156, 60, 204, 84}, "", 0},
              {kSpnFrNumber, Kind::Spin, {204, 60, 220, 84}, "", ui::mfc::kAutoBuddy},
              {kChkFrHideSheet, Kind::CheckBox, {232, 60, 256, 84}, "", kPushLike},
              {kChkFrUnused, Kind::CheckBox, {260, 60, 284, 84}, "", kPushLike | ui::mfc::kDisabled},
              {kEdtFrSheet, Kind::Edit, {290, 60, 338, 84}, "", 0},
              {kSpnFrSheet, Kind::Spin, {338, 60, 354, 84}, "", ui::mfc::kAutoBuddy},
              {kEdtFrLower, Kind::Edit, {40, 100, 338, 124}, "", 0},
              {0, Kind::GroupBox, {390, 14, 586, 200}, "Фрагмент", 0},
              {kChkFrMake, Kind::CheckBox, {400, 36, 580, 56}, "Фрагмент (ФР)", 0},
              {kChkFrMarker, Kind::CheckBox, {400, 60, 580, 80}, "Маркер ФР", 0},
              {kChkFrLinked, Kind::CheckBox, {400, 84, 580, 104}, "Связь ФР с чертежом", 0},
              {kChkFrRotate, Kind::CheckBox, {400, 108, 580, 128}, "Поворот ФР", 0},
              {0, Kind::Static, {400, 136, 480, 156}, "Масштаб ФР", 0},
              {kCmbFrScale, Kind::ComboDropList, {484, 134, 580, 300}, "", 0},
              {kPicFrSides, Kind::Picture, {14, 206, 200, 280}, "", 0},
              {kChkFrBreakTop, Kind::CheckBox, {210, 210, 246, 246}, "", kPushLike},
              {kChkFrBreakBottom, Kind::CheckBox, {250, 210, 286, 246}, "", kPushLike},
              {kChkFrBreakLeft, Kind::CheckBox, {290, 210, 326, 246}, "", kPushLike},
              {kChkFrBreakRight, Kind::CheckBox, {330, 210, 366, 246}, "", kPushLike},
              {kCmbLayer, Kind::ComboDropList, {390, 214, 586, 380}, "", ui::mfc::kOwnerDraw},
              {kBtnFrSettings, Kind::Button, {14, 296, 46, 326}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {274, 298, 374, 326}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {378, 298, 478, 326}, "Отмена", 0},
              {kBtnFrHelp, Kind::Button, {482, 298, 586, 326}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate FragmentSettingsLayout() {
  return {kDlgFragmentSettings,
          "Символ ссылки на фрагмент",
          560,
          300,
          {
              {kPicFrSettings, Kind::Picture, {14, 14, 260, 240}, "", 0},
              {0, Kind::GroupBox, {270, 14, 546, 110}, "Размещение текста", 0},
              {kRadFrAuto, Kind::Radio, {282, 36, 540, 56}, "Автоматическое", 0},
              {kRadFrManual, Kind::Radio, {282, 60, 540, 80}, "Ручное", 0},
              {kRadFrShelf, Kind::Radio, {282, 84, 540, 104}, "На полке", 0},
              {0, Kind::Static, {282, 124, 420, 144}, "Размер (А), мм", 0},
              {kEdtFrGap, Kind::Edit, {430, 120, 510, 144}, "", 0},
              {kSpnFrGap, Kind::Spin, {510, 120, 526, 144}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {282, 156, 420, 176}, "Размер (R), мм", 0},
              {kEdtFrRadius, Kind::Edit, {430, 152, 510, 176}, "", 0},
              {kSpnFrRadius, Kind::Spin, {510, 152, 526, 176}, "", ui::mfc::kAutoBuddy},
              {0, Kind::GroupBox, {270, 184, 546, 240}, "Масштабный ряд ФР", 0},
              {kRadFrBuilding, Kind::CheckBox, {282, 206, 410, 230}, "Строительство", kPushLike},
              {kRadFrMachine, Kind::CheckBox, {414, 206, 540, 230}, "Машиностроение", kPushLike},
              {kBtnFrFont, Kind::Button, {14, 256, 120, 284}, "Шрифт...", 0},
              {ui::mfc::IDOK, Kind::Button, {234, 256, 334, 284}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {338, 256, 438, 284}, "Отмена", 0},
              {kBtnFrSettingsHelp, Kind::Button, {442, 256, 546, 284}, "Справка", 0},
          }};
}

// The designation last seen in the box, which LeaveHistory needs to know which entry to drop when
// the text is emptied. It is one string for all dialogs of this kind, so the constructor clears
// it.
std::string& FdLastDesignation() {
  static std::string last;
  return last;
}

const ui::TMessageMap<CDialogFragment>& FragmentMessageMap() {
  static const ui::TMessageMap<CDialogFragment> map{
      {kCmbFrDesignation, ui::TNotify::KillFocus, &CDialogFragment::OnDesignationLeft},
      {kCmbFrDesignation, ui::TNotify::SelChange, &CDialogFragment::OnDesignationChosen},
      {kCmbFrScale, ui::TNotify::SelChange, &CDialogFragment::OnScaleChosen},
  };
  return map;
}

// Returns a reference, so the id must be that of a combo box in the dialog's layout.
ui::TComboBox& FdBox(const CDialogFragment& d, int id) { return *d.Item<ui::TComboBox>(id); }

}  // namespace

CDialogFragment::CDialogFragment(CFragment& fragment, bool isNew)
    : CSymbolDialog(FragmentLayout(), kFdSection, kHelpFragment), fragment_(fragment), isNew_(isNew) {
  // The static string outlives a dialog; without this, leaving an empty box could delete an entry
  // remembered from the previous one.
  FdLastDesignation().clear();
  FragmentMessageMap().Connect(*this);
}

// Close runs here while the object is still a CDialogFragment; during the base destructor a
// virtual call would no longer reach this class's Closing.
CDialogFragment::~CDialogFragment() { Close(); }

bool CDialogFragment::OnInitDialog() {
  InitCommon(kCmbLayer);
  SetButtonIcon(kPicFr, kBmpFragment);
  SetButtonIcon(kPicFrSides, kBmpFragmentSides);
  AddPictureButton(kChkFrHideSheet, kIconHide, kStrHide);
  SetButtonIcon(kChkFrUnused, kIconAuto);
  AddPictureButton(kChkFrBreakTop, kIconFrBreakTop, kStrFrBreakTop);
  AddPictureButton(kChkFrBreakBottom, kIconFrBreakBottom, kStrFrBreakBottom);
  AddPictureButton(kChkFrBreakLeft, kIconFrBreakLeft, kStrFrBreakLeft);
  AddPictureButton(kChkFrBreakRight, kIconFrBreakRight, kStrFrBreakRight);
  AddPictureButton(kBtnFrSettings, kIconParameters, kStrParameters);
  for (int spin : {kSpnFrNumber, kSpnFrSheet}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kFdMaxSpin);
  }
  auto& scales = FdBox(*this, kCmbFrScale);
  // The list must be filled before either branch below selects a scale in it.
  FillMenuItemCombo(&scales);
  const CFragmentData& d = fragment_.Ref();
  auto& designation = FdBox(*this, kCmbFrDesignation);
  if (isNew_) {
    const std::string scale = ReadSetting("MinScale");
    // The stored scale may be missing from the current list, for instance after the series was
    // changed. Then the first entry is taken, so a new fragment starts with a scale whenever the
    // list has one.
    if (!SelectComboText(scales, scale.empty() ? kFdDefaultScale : scale) && scales.Items().Count() > 0) {
      scales.SetItemIndex(0);
    }
    FillHistory(designation, ReadSetting("FRLabel"));
    designation.SetText(ReadSetting("FRName"));
    auto& doc = appbase::GetDocument2D();
    const double next = doc ? ReadAttrDouble(doc->Reference(), kNextFragmentNumberKey) : -1;
    // No document gives -1, and a value below 1 counts as no number: -1 and 0.5 both start at 1,
    // while 7 is offered as 7.
    number = next < 1 ? 1 : static_cast<int>(next);
    RestoreLayer();
    // A new fragment's link cannot be switched off; the box becomes usable when an existing
    // fragment that has its view option set is edited.
    GetDlgItem(kChkFrLinked)->SetEnabled(false);
  } else {
    scales.SetEnabled(false);
    designation.SetText(d.designation);
    number = d.fragmentNumber;
    SetDlgItemText(kEdtFrLower, d.lowerText);
    // The sign carries the hidden state and the magnitude the sheet: -3 shows sheet 3 with hiding
    // on. Zero is shown as sheet 1, the lowest value the spin allows.
    sheet = std::abs(d.sheetNumber);
    if (sheet == 0) sheet = 1;
    hideSheet = d.sheetNumber < 0 ? 1 : 0;
    // A view number of -1 has no view to take a scale from, so the scale list is left as it is.
    if (d.viewNumber != -1) SelectComboByScale(ViewScaleOfNumber(d.viewNumber), &scales);
    makeFragment = d.makeFragment, showMarker = d.showMarker, linked = d.linked, rotate = d.rotateFragment;
    breakTop = (d.breakSides & kBreakTop) != 0, breakBottom = (d.breakSides & kBreakBottom) != 0;
    breakLeft = (d.breakSides & kBreakLeft) != 0, breakRight = (d.breakSides & kBreakRight) != 0;
    placementAtOpen_ = d.textPlacement;
  }
  // Shows the members just set. The enabling below works from the same members and so has to
  // follow the branch that fills them.
  UpdateData(false);
  GetDlgItem(kEdtFrSheet)->SetEnabled(!hideSheet);
  GetDlgItem(kSpnFrSheet)->SetEnabled(!hideSheet);
  if (!isNew_) {
    GetDlgItem(kChkFrMarker)->SetEnabled(makeFragment && linked);
    GetDlgItem(kChkFrRotate)->SetEnabled(makeFragment && linked);
    GetDlgItem(kChkFrLinked)->SetEnabled(makeFragment != 0);
    GetDlgItem(kChkFrMake)->SetEnabled(false);
    // Runs last because it switches the same controls by the link alone, including the scale list
    // disabled above. With a linked fragment the scale can therefore be changed again; without a
    // fragment it stays off.
    if (makeFragment) ApplyLinkRule();
  }
  // The settings dialog can change the placement while this dialog is open; OnOK compares with
  // this copy to find out.
  placementAtOpen_ = d.textPlacement;
  MarkShown();
  return true;
}

// Moves the numbers and check boxes only. The designation, the lower text and the scale are not
// handled here; OnOK reads them from their controls.
void CDialogFragment::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtFrNumber, number);
  // Typing into the edit does not go through the spin, so the number is checked against the same
  // upper limit here. A failed check makes UpdateData return false and OnOK keeps the dialog open.
  ui::mfc::DDV_MinMaxInt(dx, number, 1, kFdMaxSpin);
  ui::mfc::DDX_Text(dx, kEdtFrSheet, sheet);
  ui::mfc::DDX_Check(dx, kChkFrHideSheet, hideSheet);
  ui::mfc::DDX_Check(dx, kChkFrMake, makeFragment);
  ui::mfc::DDX_Check(dx, kChkFrMarker, showMarker);
  ui::mfc::DDX_Check(dx, kChkFrLinked, linked);
  ui::mfc::DDX_Check(dx, kChkFrRotate, rotate);
  ui::mfc::DDX_Check(dx, kChkFrBreakTop, breakTop);
  ui::mfc::DDX_Check(dx, kChkFrBreakBottom, breakBottom);
  ui::mfc::DDX_Check(dx, kChkFrBreakLeft, breakLeft);
  ui::mfc::DDX_Check(dx, kChkFrBreakRight, breakRight);
}

// An unlinked fragment has its label, marker, rotation and scale controls locked. The sheet pair
// needs a second condition, since it also stays off while the sheet is hidden.
void CDialogFragment::ApplyLinkRule() {
  const bool on = linked != 0;
  for (int id : {kCmbFrDesignation, kEdtFrNumber, kSpnFrNumber, kChkFrHideSheet, kEdtFrLower, kChkFrMarker, kChkFrRotate,
                 kCmbFrScale})
    GetDlgItem(id)->SetEnabled(on);
  GetDlgItem(kEdtFrSheet)->SetEnabled(on && !hideSheet);
  GetDlgItem(kSpnFrSheet)->SetEnabled(on && !hideSheet);
}

void CDialogFragment::OnDesignationLeft() { LeaveHistory(FdBox(*this, kCmbFrDesignation), FdLastDesignation()); }
void CDialogFragment::OnDesignationChosen() { ChooseHistory(FdBox(*this, kCmbFrDesignation), FdLastDesignation()); }
// The scale list is not part of the comparison in OnOK, so a change of scale is recorded here.
void CDialogFragment::OnScaleChosen() { replaceView = true; }

bool CDialogFragment::OnCommand(int id) {
  switch (id) {
    case kChkFrHideSheet:
      // The click has changed only the control; the member must be read before the sheet boxes are
      // switched by it.
      UpdateData(true);
      GetDlgItem(kEdtFrSheet)->SetEnabled(!hideSheet);
      GetDlgItem(kSpnFrSheet)->SetEnabled(!hideSheet);
      return true;
    case kChkFrLinked:
      UpdateData(true);
      // The link rule applies to existing fragments only, as the link box is disabled for a new
      // one.
      if (!isNew_) ApplyLinkRule();
      return true;
    case kChkFrMake:
      UpdateData(true);
      for (int c : {kChkFrMarker, kChkFrRotate, kCmbFrScale}) GetDlgItem(c)->SetEnabled(makeFragment != 0);
      // Marker, rotation and scale depend on the fragment option alone here, but the link also
      // needs an existing fragment.
      GetDlgItem(kChkFrLinked)->SetEnabled(makeFragment != 0 && !isNew_);
      return true;
    case kBtnFrSettings: {
      CSymdocApp& app = GetSymdocApp();
      CDialogFragmentSettings settings(fragment_, app.scaleSeries);
      // Placement and sizes are already in the fragment when DoModal returns IDOK, so only the
      // series is left to handle. An unchanged series skips the refill and keeps the chosen scale.
      if (settings.DoModal() == ui::mfc::IDOK && settings.series != app.scaleSeries) {
        // FillMenuItemCombo is given nothing but the box, so the new series is put into the app
        // before the list is refilled.
        app.scaleSeries = settings.series;
        auto& scales = FdBox(*this, kCmbFrScale);
        scales.Items().Clear();
        FillMenuItemCombo(&scales);
        // The refill loses the selection, so the series' default is chosen: "1:20" for series 1,
        // "1:1" otherwise.
        SelectComboText(scales, app.scaleSeries == 1 ? kFdDefaultScale : kFdMachineScale);
      }
      return true;
    }
    case kBtnFrHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

// Nothing is written to the fragment until the exchange succeeds, so a rejected number leaves the
// data untouched and the dialog open.
void CDialogFragment::OnOK() {
  if (!UpdateData(true)) return;
  CFragmentData& d = fragment_.Ref();
  d.fragmentScale = ParseScaleRatio(FdBox(*this, kCmbFrScale).Text());
  const std::string designation = FdBox(*this, kCmbFrDesignation).Text();
  // Packs the four boxes into one bit mask, the reverse of the unpacking in OnInitDialog; top and
  // left alone give kBreakTop | kBreakLeft.
  const int sides = (breakTop ? kBreakTop : 0) | (breakBottom ? kBreakBottom : 0) | (breakLeft ? kBreakLeft : 0) |
                    (breakRight ? kBreakRight : 0);
  // The comparison needs the old data and so must come before the assignments below. replaceView
  // may already be set by a chosen scale and is not reset here.
  if (designation != d.designation || number != d.fragmentNumber || (showMarker != 0) != d.showMarker ||
      (rotate != 0) != d.rotateFragment || sides != d.breakSides) {
    replaceView = true;
  }
  d.designation = designation;
  d.fragmentNumber = number;
  d.lowerText = GetDlgItemText(kEdtFrLower);
  // Keeps the sheet even when it is hidden: sheet 3 is stored as -3, and reopening shows 3 again.
  d.sheetNumber = hideSheet ? -sheet : sheet;
  d.makeFragment = makeFragment != 0, d.showMarker = showMarker != 0, d.rotateFragment = rotate != 0;
  d.linked = linked != 0, d.breakSides = sides, d.outsideRebuild = false;
  // The label point is recomputed only when the settings dialog has changed the placement;
  // otherwise the label stays where it is.
  if (d.textPlacement != placementAtOpen_) fragment_.AutoLabelPoint();
  // The fragment already has its number; the increment is for Closing, which stores this member as
  // the document's next one. After fragment 7 the next dialog offers 8.
  if (number < std::numeric_limits<int>::max()) ++number;  // a stored number at the top stays there
  // Puts the advanced number into the box too, so that another read of the controls does not bring
  // the old one back.
  UpdateData(false);
  CloseWith(ui::mfc::IDOK);
}

// Takes the scale and designation from the controls, so it has to run while they still exist.
// These are the keys OnInitDialog reads for the next new fragment. Without an OK the number has
// not been advanced.
void CDialogFragment::Closing() {
  WriteSetting("MinScale", FdBox(*this, kCmbFrScale).Text());
  WriteSetting("FRLabel", StoredHistory(FdBox(*this, kCmbFrDesignation)));
  WriteSetting("FRName", FdBox(*this, kCmbFrDesignation).Text());
  StoreLayer();
  WriteDocumentNumber(kNextFragmentNumberKey, number, !isNew_);
}

// The series is passed in because it belongs to the application and not to the fragment's data.
CDialogFragmentSettings::CDialogFragmentSettings(CFragment& fragment, int scaleSeries)
    : CSymdocDialog(FragmentSettingsLayout(), kFdSection, kHelpFragmentSettings), fragment_(fragment) {
  series = scaleSeries;
}

bool CDialogFragmentSettings::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicFrSettings, kBmpFragmentSettings);
  for (int spin : {kSpnFrGap, kSpnFrRadius}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kFdMaxSize);
  }
  const CFragmentData& d = fragment_.Ref();
  // The boxes hold whole millimetres, so the cast drops a fraction: a gap of 2.5 is shown as 2.
  placement = d.textPlacement, gap = static_cast<int>(d.gapA), radius = static_cast<int>(d.radiusR);
  UpdateData(false);
  return true;
}

// The two series buttons are push-like check boxes that do not exclude each other by themselves,
// so both are set here from one value. Any series other than 1 shows as the second button.
void CDialogFragmentSettings::ShowChoices() {
  CheckDlgButton(kRadFrAuto, placement == kLabelAuto);
  CheckDlgButton(kRadFrManual, placement == kLabelManual);
  CheckDlgButton(kRadFrShelf, placement == kLabelShelf);
  CheckDlgButton(kRadFrBuilding, series == 1);
  CheckDlgButton(kRadFrMachine, series != 1);
}

void CDialogFragmentSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  if (dx.SaveAndValidate()) {
    // Automatic is the fallback when neither of the other two buttons is checked. The series is
    // not read here, because OnCommand keeps it up to date.
    placement = IsDlgButtonChecked(kRadFrShelf) ? kLabelShelf : IsDlgButtonChecked(kRadFrManual) ? kLabelManual : kLabelAuto;
  } else {
    ShowChoices();
  }
  ui::mfc::DDX_Text(dx, kEdtFrGap, gap);
  ui::mfc::DDX_Text(dx, kEdtFrRadius, radius);
}

bool CDialogFragmentSettings::OnCommand(int id) {
  switch (id) {
    case kRadFrBuilding:
    case kRadFrMachine:
      // Kept in the member only; the dialog that opened this one compares it with the
      // application's series after OK.
      series = id == kRadFrBuilding ? 1 : 2;
      ShowChoices();
      return true;
    case kBtnFrFont: {
      // EditFont works on this copy, and an accepted font goes into the fragment at once, ahead of
      // this dialog's OK.
      CFontParams font = fragment_.Ref().labelFont;
      if (EditFont(font)) fragment_.Ref().labelFont = font;
      return true;
    }
    case kBtnFrSettingsHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogFragmentSettings::OnOK() {
  if (!UpdateData(true)) return;
  CFragmentData& d = fragment_.Ref();
  d.textPlacement = placement, d.gapA = gap, d.radiusR = radius;
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
