/*
 * Runs the dialog that chooses a wall's style, offset, length, input and display. The public
 * fields carry the values both ways: OnInitDialog puts them into the controls, and OnOK and
 * DoDataExchange read them back. List selections and left fields arrive through the message map,
 * clicks through OnCommand, which passes ids it does not know to the shared style buttons. The
 * offset depends on the thickness of the chosen style, so a new style, centring or a change of
 * side rewrites its text. ShowChosen has to run before Thickness, because it sets the style name
 * by which the thickness is looked up.
 */
#include "roda/forms/wall_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/browser/browser.h"
#include "roda/forms/dialog_support.h"
#include "roda/geometry/plan_point.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/message_map.h"

namespace roda {
namespace {

using ui::mfc::Kind;
// Positions in the input list, counted from 0 in the order OnInitDialog hands the texts to
// FillInputTypes; reordering those texts means changing these two.
constexpr int kWallByTwoPoints = 2, kWallContinuous = 3;
constexpr int kStcOffsetLabel = 1245, kStcLengthLabel = 1246, kStcThicknessLabel = 1247;

// The position of a box is the mode it stands for: a click on box i stores i in baseLineMode or
// drawMode, and OnInitDialog presses the box whose index equals the mode. The order here must
// therefore follow the mode constants.
const int kWallBaseLineBoxes[] = {kChkShowBaseLine, kChkHideBaseLine, kChkOnlyBaseLine};
const int kWallBodyBoxes[] = {kChkDrawFully, kChkNoHatch, kChkOutlineOnly};
// The first three icons belong to the base-line boxes and the last three to the body boxes, which
// OnInitDialog reaches with 3 + i.
const int kWallDisplayIcons[] = {1024, 1025, 1026, 1027, 1028, 1029};
const int kWallBaseLineTips[] = {kStrShowBaseLine, kStrHideBaseLine, kStrOnlyBaseLine};
const int kWallBodyTips[] = {kStrDrawFully, kStrNoHatch, kStrOutlineOnly};
// Suggestions for the drop-down, not limits: the field takes typed text too, and OnOffsetLeft
// holds it to the thickness.
const char* const kWallOffsets[] = {"0",   "50",  "75",  "80",  "100", "120", "125", "150", "180",
                                "200", "225", "250", "300", "350", "400", "500", "600", "750"};
const char* const kWallLengths[] = {"100",  "200",  "250",  "300",  "400",  "500",  "600",  "750",
                                "800",  "1000", "1200", "1500", "1800", "2000", "2200", "2500",
                                "3000", "3500", "4000", "5000", "6000", "8000", "10000"};

ui::mfc::DialogTemplate WallDialogLayout() {
  ui::mfc::DialogTemplate t{kDlgWall, "Стены", 520, 380, {}};
  auto& items = t.items;
  StyleListButtons::AddLayout(items, 360);
  items.push_back({kStcThicknessLabel, Kind::Static, {370, 10, 450, 30}, "Толщина:", 0});
  items.push_back({kStcThickness, Kind::Static, {455, 10, 515, 30}, "10.0", 0});
  items.push_back({kStcOffsetLabel, Kind::Static, {370, 40, 450, 60}, "Смещение:", 0});
  items.push_back({kCmbBaseOffset, Kind::ComboDropDown, {370, 62, 470, 84}, "", 0});
  items.push_back({kPicMeasureSide, Kind::Picture, {475, 62, 505, 84}, "", 0});
  items.push_back({kRadFromFirstSide, Kind::Radio, {370, 88, 440, 106}, "1", 0});
  items.push_back({kRadFromSecondSide, Kind::Radio, {445, 88, 515, 106}, "2", 0});
  items.push_back({kChkCentred, Kind::CheckBox, {370, 110, 515, 130}, "Установить посередине", 0});
  items.push_back({kStcLengthLabel, Kind::Static, {370, 140, 450, 160}, "Длина:", 0});
  items.push_back({kCmbWallLength, Kind::ComboDropDown, {370, 162, 470, 184}, "", 0});
  // Both rows share their columns: the boxes start at x = 210, 255 and 300 and are 40 wide. They
  // are push-like check boxes, so OnCommand has to keep one pressed per row.
  for (int i = 0; i < 3; ++i) {
    items.push_back({kWallBaseLineBoxes[i], Kind::CheckBox, {210 + 45 * i, 200, 250 + 45 * i, 230}, "", ui::mfc::kPushLike});
    items.push_back({kWallBodyBoxes[i], Kind::CheckBox, {210 + 45 * i, 240, 250 + 45 * i, 270}, "", ui::mfc::kPushLike});
  }
  items.push_back({kChkThinOutline, Kind::CheckBox, {350, 240, 390, 270}, "", ui::mfc::kPushLike});
  items.push_back({kChkRebuildAfter, Kind::CheckBox, {400, 240, 440, 270}, "", ui::mfc::kPushLike});
  items.push_back({kCmbInputType, Kind::ComboDropList, {10, 290, 360, 312}, "", 0});
  AddClosingButtons(items, 340);
  return t;
}

std::string WallFixed2(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string LowerText(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Built on the first call and shared by later dialogs; the constructor connects it to its own
// instance.
const ui::TMessageMap<CDialogWall>& WallDialogMessages() {
  static const ui::TMessageMap<CDialogWall> map{
      {kLstStyles, ui::TNotify::SelChange, &CDialogWall::OnStyleChosen},
      {kCmbInputType, ui::TNotify::SelChange, &CDialogWall::OnInputTypeChosen},
      {kCmbBaseOffset, ui::TNotify::KillFocus, &CDialogWall::OnOffsetLeft},
      {kCmbWallLength, ui::TNotify::KillFocus, &CDialogWall::OnLengthLeft},
  };
  return map;
}

}  // namespace

// buttons_ is declared last in the class, so settings_ is already set when it is passed on here.
// The lambda holds `this`, which is valid because buttons_ lives inside the dialog. No `edited`
// step is given, so an edited style is refreshed through OnStyleChosen alone.
CDialogWall::CDialogWall(const LibrarySettings& settings, CBrowser& browser, bool redefine)
    : CDialog(WallDialogLayout()),
      settings_(settings),
      browser_(browser),
      redefine_(redefine),
      buttons_(*this, settings_, kWallKind, [this] { OnStyleChosen(); }) {
  WallDialogMessages().Connect(*this);
}

CDialogWall::~CDialogWall() = default;

// The number at the start of the text counts: "12,5" gives 12.5. When strtod consumes nothing, end
// stays at begin and the result is 0; infinity and NaN also become 0, so that they never reach the
// clamping or the rounding.
double CDialogWall::ParseNumber(const std::string& text) {
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', '.');
  const char* begin = s.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  return end == begin || !std::isfinite(v) ? 0.0 : v;
}

// Asked of the browser on each call and not kept, so a new styleName takes effect at once.
double CDialogWall::Thickness() const { return browser_.GetWallStyleThickness(styleName); }

// The controls are filled before the handlers' helpers run on them: EnableLength reads the input
// list, and OnStyleChosen needs the style list, the preview window and the offset text.
bool CDialogWall::OnInitDialog() {
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  for (int i = 0; i < 3; ++i) {
    SetButtonIcon(kWallBaseLineBoxes[i], kWallDisplayIcons[i]);
    SetButtonIcon(kWallBodyBoxes[i], kWallDisplayIcons[3 + i]);
    tooltip_->AddTool(GetDlgItem(kWallBaseLineBoxes[i]), LibText(kWallBaseLineTips[i]));
    tooltip_->AddTool(GetDlgItem(kWallBodyBoxes[i]), LibText(kWallBodyTips[i]));
    CheckDlgButton(kWallBaseLineBoxes[i], baseLineMode == i ? 1 : 0);
    CheckDlgButton(kWallBodyBoxes[i], drawMode == i ? 1 : 0);
  }
  SetButtonIcon(kChkRebuildAfter, kIconRebuildAfter);
  SetButtonIcon(kChkThinOutline, kIconThinOutline);
  SetButtonIcon(kPicMeasureSide, kIconFirstSide);
  tooltip_->AddTool(GetDlgItem(kChkRebuildAfter), LibText(kStrRebuildAfterPlacingTip));
  tooltip_->AddTool(GetDlgItem(kChkThinOutline), LibText(kStrThinOutline));
  tooltip_->Activate(true);
  EnableBody();

  // The selection is made here from inputType because DoDataExchange does not write it to the
  // list, but just reads it back.
  FillInputTypes(*Item<ui::TComboBox>(kCmbInputType),
                 {kStrByPointAndLength, kStrByPointLengthAngle, kStrByTwoPoints, kStrContinuous}, redefine_, inputType);
  EnableLength();

  auto* offsets = Item<ui::TComboBox>(kCmbBaseOffset);
  for (const char* o : kWallOffsets) offsets->Items().Add(o);
  auto* lengths = Item<ui::TComboBox>(kCmbWallLength);
  for (const char* l : kWallLengths) lengths->Items().Add(l);
  SetDlgItemText(kCmbWallLength, std::to_string(RoundToInt(length)));
  SetDlgItemText(kCmbBaseOffset, std::to_string(RoundToInt(baseOffset)));
  // The dialog opens measuring from the first side whatever fromFirstSide held before. This fits
  // baseOffset, which OnOK stores as measured from the first side.
  CheckDlgButton(kRadFromFirstSide, 1);
  fromFirstSide = 1;
  UpdateData(false);
  preview_ = PreviewWindow(*this, kPicPreview);
  FillStyles(styleName);
  // The first paint: the preview's caption, the thickness and the offset held to it.
  OnStyleChosen();
  return true;
}

// Reloads both name arrays, shows the drawing's names and selects the first one that begins with
// `select`, compared in lower case. Without a match the first line is chosen; an empty list gets
// -1, no selection.
void CDialogWall::FillStyles(const std::string& select) {
  browser_.FillStyleNames(documentNames_, true, kWallKind);
  browser_.FillStyleNames(fileNames_, false, kWallKind);
  auto* list = Item<ui::TListBox>(kLstStyles);
  list->Clear();
  list->Items().AddStrings(documentNames_);
  int chosen = list->Items().Count() > 0 ? 0 : -1;
  const std::string prefix = LowerText(select);
  for (int i = 0; i < list->Items().Count(); ++i) {
    // rfind with position 0 can match at the very start alone, which makes this a prefix test and
    // not a search through the whole name.
    if (LowerText(list->Items()[i]).rfind(prefix, 0) == 0) {
      chosen = i;
      break;
    }
  }
  list->SetItemIndex(chosen);
  buttons_.EnableDelete();
}

// The length can be entered only where the input type uses it; walls by two points and continuous
// walls get it from their points. The list itself is read, so this works before inputType has been
// updated.
void CDialogWall::EnableLength() {
  const int index = Item<ui::TComboBox>(kCmbInputType)->ItemIndex();
  GetDlgItem(kCmbWallLength)->SetEnabled(index != kWallByTwoPoints && index != kWallContinuous);
}

// The body modes have no effect when the base line alone is drawn. Call this after baseLineMode
// changes; drawMode keeps its value while the boxes are disabled.
void CDialogWall::EnableBody() {
  for (int id : kWallBodyBoxes) GetDlgItem(id)->SetEnabled(baseLineMode != kBaseLineOnly);
}

// ShowChosen comes first since it sets styleName. Its result is not needed: with no line chosen
// the name stays as it was, and the thickness shown is still that of the earlier style.
void CDialogWall::OnStyleChosen() {
  buttons_.ShowChosen(browser_, preview_, styleName, kStrWallKind);
  const double t = Thickness();
  SetDlgItemText(kStcThickness, WallFixed2(t));
  double offset = ParseNumber(GetDlgItemText(kCmbBaseOffset));
  if (centred) {
    // A centred wall takes half the thickness as a whole number, whatever the field held: 380
    // gives 190.
    offset = RoundToInt(t / 2);
  } else {
    // An offset beyond the wall is pulled to its far side: 200 with a thickness of 120 becomes
    // 120. The inner max keeps the upper bound from falling below 0, since std::clamp requires
    // ordered bounds.
    offset = std::clamp(offset, 0.0, std::max(t, 0.0));
  }
  SetDlgItemText(kCmbBaseOffset, WallFixed2(offset));
}

void CDialogWall::OnInputTypeChosen() {
  UpdateData(true);
  EnableLength();
}

// Applies the same limits as a style change, so a typed offset ends between 0 and the thickness.
// Text that is no number becomes "0.00".
void CDialogWall::OnOffsetLeft() {
  const double t = Thickness();
  const double offset = std::clamp(ParseNumber(GetDlgItemText(kCmbBaseOffset)), 0.0, std::max(t, 0.0));
  SetDlgItemText(kCmbBaseOffset, WallFixed2(offset));
}

// The length is reformatted to two decimals but not limited; "2500" becomes "2500.00".
void CDialogWall::OnLengthLeft() { SetDlgItemText(kCmbWallLength, WallFixed2(ParseNumber(GetDlgItemText(kCmbWallLength)))); }

// Reads the box first, as `centred` still holds the old state. Unticking unlocks the field and
// leaves the computed offset in it as a starting value.
void CDialogWall::OnCentred() {
  UpdateData(true);
  if (centred) SetDlgItemText(kCmbBaseOffset, WallFixed2(RoundToInt(Thickness() / 2)));
  GetDlgItem(kCmbBaseOffset)->SetEnabled(!centred);
}

// `side` is 1 for the first side and 0 for the second. The base line stays where it is and only
// the side it is measured from changes, so the offset is mirrored: 100 in a wall of 380 becomes
// 280, and switching back gives 100 again.
void CDialogWall::OnSide(int side) {
  // A second click on the side already chosen must not mirror the offset again; the button is just
  // pressed once more.
  if (side == fromFirstSide) {
    CheckDlgButton(side ? kRadFromFirstSide : kRadFromSecondSide, 1);
    return;
  }
  fromFirstSide = side;
  CheckDlgButton(kRadFromFirstSide, side);
  CheckDlgButton(kRadFromSecondSide, 1 - side);
  SetButtonIcon(kPicMeasureSide, side ? kIconFirstSide : kIconSecondSide);
  SetDlgItemText(kCmbBaseOffset, WallFixed2(Thickness() - ParseNumber(GetDlgItemText(kCmbBaseOffset))));
}

bool CDialogWall::OnCommand(int id) {
  // Each row of three check boxes behaves like radio buttons. All three are set again after a
  // click, so clicking the pressed box cannot leave the row without a choice.
  for (int i = 0; i < 3; ++i) {
    if (id == kWallBaseLineBoxes[i]) {
      baseLineMode = i;
      for (int j = 0; j < 3; ++j) CheckDlgButton(kWallBaseLineBoxes[j], j == i ? 1 : 0);
      EnableBody();
      return true;
    }
    if (id == kWallBodyBoxes[i]) {
      drawMode = i;
      for (int j = 0; j < 3; ++j) CheckDlgButton(kWallBodyBoxes[j], j == i ? 1 : 0);
      return true;
    }
  }
  switch (id) {
    case kChkCentred: OnCentred(); return true;
    case kRadFromFirstSide: OnSide(1); return true;
    case kRadFromSecondSide: OnSide(0); return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return buttons_.OnCommand(browser_, id);
  }
}

// The numeric texts are read here because DoDataExchange leaves them out. The offset goes back to
// the first side before it is stored: 280 from the second side of a 380 wall is kept as 100.
void CDialogWall::OnOK() {
  length = ParseNumber(GetDlgItemText(kCmbWallLength));
  baseOffset = ParseNumber(GetDlgItemText(kCmbBaseOffset));
  if (!fromFirstSide) baseOffset = Thickness() - baseOffset;
  CDialog::OnOK();
}

void CDialogWall::OnHelpCommand() {
  ShowRodaHelp(settings_, kHelpWall);
}

void CDialogWall::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkRebuildAfter, rebuildAfterPlacing);
  ui::mfc::DDX_Check(dx, kChkThinOutline, thin);
  ui::mfc::DDX_Check(dx, kChkCentred, centred);
  // Taken on saving only, so that writing the fields out does not overwrite the caller's
  // inputType.
  if (dx.SaveAndValidate()) inputType = Item<ui::TComboBox>(kCmbInputType)->ItemIndex();
}

}  // namespace roda
