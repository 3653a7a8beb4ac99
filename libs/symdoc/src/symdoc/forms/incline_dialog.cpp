/*
 * Edits a slope marker in one dialog, with a second one for its symbol sizes and precisions. The
 * view, direction, orientation and format live in members that OnCommand changes and ShowChoices
 * paints onto push-like buttons, while the other check boxes go through UpdateData. The slope is
 * held as a number beside its text: valueEdited tells whether the text has to be parsed again, and
 * filling_ keeps text set by the code from counting as an edit. In the stored record a '$' prefix
 * hides the letter and a negative sign hides the value or length, so the hidden content survives.
 * OnOK writes the record, and Closing stores the choices for the next new marker.
 */
#include "symdoc/forms/incline_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "symdoc/base/ids.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/symbols/incline.h"
#include "symdoc/symbols/slope_text.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;
constexpr const char* kIdSection = "DlgIncline";
constexpr char kIdBackspace = 8;
constexpr int kIdMaxSize = 100000;
// An entry's position is the precision that gets stored: choosing "*,**" stores 2.
constexpr const char* kIdPrecisions[] = {"*", "*,*", "*,**", "*,***"};

// The plan and section pictures share one rectangle, with the section one hidden at first; OnPlan
// and OnSection swap them. The four ratio buttons need consecutive ids, because the code reaches
// them as kChkInRatio + k.
ui::mfc::DialogTemplate InclineLayout() {
  return {kDlgIncline,
          "Маркер уклона",
          560,
          320,
          {
              {0, Kind::GroupBox, {14, 14, 330, 230}, "Параметры", 0},
              {kPicInTriangle, Kind::Picture, {24, 36, 150, 130}, "", 0},
              {kChkInHideLetter, Kind::CheckBox, {160, 40, 184, 64}, "", kPushLike},
              {kEdtInLetter, Kind::Edit, {190, 40, 320, 64}, "", 0},
              {kChkInMeasure, Kind::CheckBox, {160, 72, 184, 96}, "", kPushLike},
              {kChkInHideValue, Kind::CheckBox, {160, 104, 184, 128}, "", kPushLike},
              {kEdtInValue, Kind::Edit, {190, 104, 320, 128}, "", 0},
              {kChkInHideLength, Kind::CheckBox, {160, 136, 184, 160}, "", kPushLike},
              {kEdtInLength, Kind::Edit, {190, 136, 320, 160}, "", 0},
              {kPicInPlan, Kind::Picture, {24, 140, 150, 220}, "", 0},
              {kPicInSection, Kind::Picture, {24, 140, 150, 220}, "", ui::mfc::kHidden},
              {kChkInSymbol, Kind::CheckBox, {160, 170, 320, 190}, "Показывать символ уклона", 0},
              {kChkInPerMille, Kind::CheckBox, {160, 196, 320, 216}, "Показывать символ промилле", 0},
              {0, Kind::GroupBox, {340, 14, 546, 230}, "Отображение", 0},
              {kChkInPlan, Kind::CheckBox, {352, 36, 392, 76}, "", kPushLike},
              {kChkInSection, Kind::CheckBox, {396, 36, 436, 76}, "", kPushLike},
              {kChkInLeft, Kind::CheckBox, {444, 36, 484, 76}, "", kPushLike},
              {kChkInRight, Kind::CheckBox, {488, 36, 528, 76}, "", kPushLike},
              {kChkInParallel, Kind::CheckBox, {352, 86, 392, 126}, "", kPushLike},
              {kChkInNormal, Kind::CheckBox, {396, 86, 436, 126}, "", kPushLike},
              {kChkInRatio, Kind::CheckBox, {352, 140, 392, 180}, "", kPushLike},
              {kChkInRatio + 1, Kind::CheckBox, {396, 140, 436, 180}, "", kPushLike},
              {kChkInRatio + 2, Kind::CheckBox, {440, 140, 480, 180}, "", kPushLike},
              {kChkInRatio + 3, Kind::CheckBox, {484, 140, 524, 180}, "", kPushLike},
              {kCmbInLayer, Kind::ComboDropList, {340, 240, 546, 400}, "", ui::mfc::kOwnerDraw},
              {kBtnInSettings, Kind::Button, {14, 276, 46, 306}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {234, 278, 334, 306}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {338, 278, 438, 306}, "Отмена", 0},
              {kBtnInHelp, Kind::Button, {442, 278, 546, 306}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate InclineSettingsLayout() {
  std::vector<ui::mfc::LayoutItem> items{
      {0, Kind::Picture, {14, 14, 260, 240}, "", 0},
      {0, Kind::GroupBox, {270, 14, 546, 130}, "Параметры символа", 0},
      {0, Kind::Static, {282, 36, 420, 54}, "Размер (A), мм", 0},
      {kEdtInSizeA, Kind::Edit, {430, 34, 510, 54}, "", 0},
      {kSpnInSizeA, Kind::Spin, {510, 34, 526, 54}, "", ui::mfc::kAutoBuddy},
      {0, Kind::Static, {282, 60, 420, 78}, "Размер (B), мм", 0},
      {kEdtInSizeB, Kind::Edit, {430, 58, 510, 78}, "", 0},
      {kSpnInSizeB, Kind::Spin, {510, 58, 526, 78}, "", ui::mfc::kAutoBuddy},
      {0, Kind::Static, {282, 84, 420, 102}, "Размер (C), мм", 0},
      {kEdtInSizeC, Kind::Edit, {430, 82, 510, 102}, "", 0},
      {kSpnInSizeC, Kind::Spin, {510, 82, 526, 102}, "", ui::mfc::kAutoBuddy},
      {0, Kind::Static, {282, 108, 420, 126}, "Размер (D), мм", 0},
      {kEdtInSizeD, Kind::Edit, {430, 106, 510, 126}, "", 0},
      {kSpnInSizeD, Kind::Spin, {510, 106, 526, 126}, "", ui::mfc::kAutoBuddy},
      {0, Kind::GroupBox, {270, 136, 546, 268}, "Точность отображения", 0},
  };
  // One list under another, each a closed box's height and a gap apart; the drop-down part below.
  for (int k = 0; k < 4; ++k) {
    // The tops run 158, 184, 210 and 236, which keeps the last closed box inside the group frame
    // that ends at 268.
    const int y = 158 + k * 26;
    items.push_back({kCmbInPrecision + k, Kind::ComboDropList, {330, y, 440, y + 120}, "", 0});
  }
  items.push_back({ui::mfc::IDOK, Kind::Button, {234, 280, 334, 308}, "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, {338, 280, 438, 308}, "Отмена", 0});
  items.push_back({kBtnInSettingsHelp, Kind::Button, {442, 280, 546, 308}, "Справка", 0});
  return {kDlgInclineSettings, "Символ маркера уклона", 560, 322, items};
}

// Only the slope's text is watched; the length is read from its box in OnOK.
const ui::TMessageMap<CDialogIncline>& InclineMessageMap() {
  static const ui::TMessageMap<CDialogIncline> map{
      {kEdtInValue, ui::TNotify::Change, &CDialogIncline::OnValueChanged},
  };
  return map;
}

// The sign only tells whether the length is hidden, so it is left out of the text: -12.5 gives
// "12,50".
std::string IdLengthText(double length) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", std::fabs(length));
  std::string shown = text;
  for (char& c : shown)
    if (c == '.') c = ',';
  return shown;
}

// A leading '$' marks a hidden letter and the rest is the letter itself, so "$i" is a hidden "i".
bool IdHidden(const std::string& text) { return !text.empty() && text[0] == '$'; }

}  // namespace

// Filters typing in the slope box and returns 0 for a refused key. The point turns into a comma,
// the form the dialog shows, and the colon is let through for slopes written as a ratio such as
// 1:20.
ui::TChar InclineValueKey(ui::TChar key) {
  if (key == '.') return ',';
  if ((key >= '0' && key <= '9') || key == kIdBackspace || key == ',' || key == ':') return key;
  return 0;
}

// The same filter without the colon, since a length is a plain number.
ui::TChar InclineLengthKey(ui::TChar key) {
  if (key == '.') return ',';
  if ((key >= '0' && key <= '9') || key == kIdBackspace || key == ',') return key;
  return 0;
}

CDialogIncline::CDialogIncline(CIncline& marker, bool isNew)
    : CSymbolDialog(InclineLayout(), kIdSection, kHelpIncline), marker_(marker), isNew_(isNew) {
  InclineMessageMap().Connect(*this);
}

CDialogIncline::~CDialogIncline() { Close(); }

bool CDialogIncline::OnInitDialog() {
  // Stays set until the dialog is filled. Without it, setting the slope text would count as an
  // edit, and OnPlan or OnSection would read half-filled controls back into the members.
  filling_ = true;
  InitCommon(kCmbInLayer);
  SetButtonIcon(kPicInTriangle, kBmpInTriangle);
  SetButtonIcon(kPicInPlan, kBmpInPlan);
  SetButtonIcon(kPicInSection, kBmpInLeft);
  AddPictureButton(kChkInHideLetter, kIconHide, kStrHide);
  AddPictureButton(kChkInHideValue, kIconHide, kStrHide);
  AddPictureButton(kChkInHideLength, kIconHide, kStrHide);
  AddPictureButton(kChkInMeasure, kIconInMeasureOff, kStrInclineMeasure);
  AddPictureButton(kChkInPlan, kIconInPlan, kStrInclinePlan);
  AddPictureButton(kChkInSection, kIconInSection, kStrInclineSection);
  AddPictureButton(kChkInLeft, kIconInLeft, kStrInclineLeft);
  AddPictureButton(kChkInRight, kIconInRight, kStrInclineRight);
  AddPictureButton(kChkInParallel, kIconInParallel, kStrInclineParallel);
  AddPictureButton(kChkInNormal, kIconInNormal, kStrNormalToElement);
  for (int k = 0; k < 4; ++k) AddPictureButton(kChkInRatio + k, kIconInRatio + k, kStrInclineRatio + k);
  AddPictureButton(kBtnInSettings, kIconParameters, kStrParameters);
  Item<ui::TEdit>(kEdtInValue)->OnKeyPress = [](ui::TObject*, ui::TChar& key) { key = InclineValueKey(key); };
  Item<ui::TEdit>(kEdtInLength)->OnKeyPress = [](ui::TObject*, ui::TChar& key) { key = InclineLengthKey(key); };
  const CInclineData& d = marker_.Ref();
  plan = d.viewKind == kInclinePlan, left = d.risingLeft, parallel = d.orientation == kInclineParallel;
  // A stored format outside 1 to 4 has no button to show it, so it falls back to kSlopeDecimal.
  showSymbol = d.showSlopeSymbol, format = d.format >= 1 && d.format <= 4 ? d.format : kSlopeDecimal;
  value = std::fabs(d.value);
  // The hiding mark is not shown; the button beside the edit stands for it and OnOK puts it back.
  SetDlgItemText(kEdtInLetter, IdHidden(d.letter) ? d.letter.substr(1) : d.letter);
  SetDlgItemText(kEdtInValue, FormatSlope(PrecisionOf(d), value, format));
  SetDlgItemText(kEdtInLength, IdLengthText(d.length));
  // A value of zero or less counts as hidden. The length follows the same rule for an existing
  // marker only; a new one starts with its length shown unless a stored setting below says
  // otherwise.
  hideLetter = IdHidden(d.letter), hideValue = d.value <= 0, hideLength = !isNew_ && d.length <= 0;
  showPerMille = d.showPerMille;
  UpdateData(false);
  if (plan) OnPlan();
  else OnSection();
  OnSymbol();
  // The orientation and the measuring mode can be chosen only while the marker is being created.
  if (!isNew_) {
    GetDlgItem(kChkInParallel)->SetEnabled(false);
    GetDlgItem(kChkInNormal)->SetEnabled(false);
    GetDlgItem(kChkInMeasure)->SetEnabled(false);
  }
  // Settings from the last dialog override the record's defaults for a new marker. An empty string
  // means nothing was stored, and the default stays.
  if (isNew_) {
    RestoreLayer();
    if (!ReadSetting("ILType").empty()) {
      // The view is restored first, because the orientation below is taken only for a plan and
      // OnSection forces the parallel one.
      if (ReadSetting("ILType") == "0") OnPlan();
      else OnSection();
    }
    if (!ReadSetting("ILShowSymb").empty()) showSymbol = ReadSetting("ILShowSymb") == "1";
    if (plan && !ReadSetting("ILOrient").empty()) parallel = ReadSetting("ILOrient") == "0";
    const int stored = std::atoi(ReadSetting("ILRatio").c_str());
    // A missing setting reads as 0 and falls outside the range, so the format set above stays.
    if (stored >= 1 && stored <= 4) ChooseFormat(stored);
    if (!ReadSetting("ILLeftRight").empty()) left = ReadSetting("ILLeftRight") == "0";
    if (const std::string number = ReadSetting("ILNumber"); !number.empty()) {
      const double n = std::atof(number.c_str());
      // The stored number keeps its sign: "-12.50" gives a hidden length with 12,50 in the box.
      hideLength = n <= 0;
      SetDlgItemText(kEdtInLength, IdLengthText(n));
    }
    UpdateData(false);
    OnSymbol();
  }
  // Comes after the settings, since the hidden states and the format that decide the enabling may
  // just have changed.
  EnableEdits();
  valueEdited = false;
  filling_ = false;
  MarkShown();
  return true;
}

void CDialogIncline::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkInHideLetter, hideLetter);
  ui::mfc::DDX_Check(dx, kChkInMeasure, measure);
  ui::mfc::DDX_Check(dx, kChkInHideValue, hideValue);
  ui::mfc::DDX_Check(dx, kChkInHideLength, hideLength);
  ui::mfc::DDX_Check(dx, kChkInSymbol, showSymbol);
  ui::mfc::DDX_Check(dx, kChkInPerMille, showPerMille);
  // On saving, the paired buttons are not read: the view, direction, orientation and format are
  // set by the command handlers. On showing, they are painted from those members.
  if (!dx.SaveAndValidate()) ShowChoices();
}

// A push-like check box toggles itself when clicked, so both halves of each pair are set again
// here; clicking the active one leaves it pressed. Format 3 presses button kChkInRatio + 2.
void CDialogIncline::ShowChoices() {
  CheckDlgButton(kChkInPlan, plan), CheckDlgButton(kChkInSection, !plan);
  CheckDlgButton(kChkInLeft, left), CheckDlgButton(kChkInRight, !left);
  CheckDlgButton(kChkInParallel, parallel), CheckDlgButton(kChkInNormal, !parallel);
  for (int k = 0; k < 4; ++k) CheckDlgButton(kChkInRatio + k, format == k + 1);
}

void CDialogIncline::EnableEdits() {
  GetDlgItem(kEdtInLetter)->SetEnabled(!hideLetter);
  // A measured slope is not typed, so the edit is off in that mode as well as when the value is
  // hidden.
  GetDlgItem(kEdtInValue)->SetEnabled(!hideValue && !measure);
  GetDlgItem(kEdtInLength)->SetEnabled(!hideLength);
  GetDlgItem(kChkInPerMille)->SetEnabled(format == kSlopePerMille);
}

// Direction and symbol apply to a section only, so a plan disables them and switches measuring
// off. The members are read first, because the UpdateData(false) at the end would otherwise
// overwrite check boxes changed since the last read.
void CDialogIncline::OnPlan() {
  if (!filling_) UpdateData(true);
  plan = true;
  for (int id : {kChkInLeft, kChkInRight, kChkInSymbol}) GetDlgItem(id)->SetEnabled(false);
  GetDlgItem(kPicInPlan)->SetVisible(true);
  GetDlgItem(kPicInSection)->SetVisible(false);
  GetDlgItem(kChkInNormal)->SetEnabled(isNew_);
  measure = 0;
  SetButtonIcon(kChkInMeasure, kIconInMeasureOff);
  GetDlgItem(kChkInMeasure)->SetEnabled(false);
  UpdateData(false);
}

// The counterpart of OnPlan. A section allows only the parallel orientation, so it is forced here,
// and measuring is offered for a new marker only.
void CDialogIncline::OnSection() {
  if (!filling_) UpdateData(true);
  plan = false;
  for (int id : {kChkInLeft, kChkInRight, kChkInSymbol}) GetDlgItem(id)->SetEnabled(true);
  GetDlgItem(kPicInPlan)->SetVisible(false);
  GetDlgItem(kPicInSection)->SetVisible(true);
  GetDlgItem(kChkInNormal)->SetEnabled(false);
  GetDlgItem(kChkInMeasure)->SetEnabled(isNew_);
  SetButtonIcon(kChkInMeasure, measure ? kIconInMeasureOn : kIconInMeasureOff);
  parallel = true;
  UpdateData(false);
}

// Four pictures for two flags: with the slope symbol the left or right one is shown, without it
// the plus or minus one.
void CDialogIncline::OnDirection() {
  SetButtonIcon(kPicInSection, left ? (showSymbol ? kBmpInLeft : kBmpInPlus) : (showSymbol ? kBmpInRight : kBmpInMinus));
}

// The direction buttons change their icons together with the symbol, and the section picture
// depends on both flags, so it is refreshed last.
void CDialogIncline::OnSymbol() {
  SetButtonIcon(kChkInLeft, showSymbol ? kIconInLeft : kIconInPlus);
  SetButtonIcon(kChkInRight, showSymbol ? kIconInRight : kIconInMinus);
  OnDirection();
}

void CDialogIncline::OnValueChanged() {
  if (!filling_) valueEdited = true;
}

// Shows the same slope in another format. Typed text is parsed with the old format, so this must
// happen before format changes. Unedited text is not parsed: the number in value is formatted
// again, so switching back and forth adds no rounding.
void CDialogIncline::ChooseFormat(int newFormat) {
  // Called both while the dialog is being filled and from a click, so the earlier state is
  // restored instead of simply cleared.
  const bool was = filling_;
  filling_ = true;
  if (valueEdited) {
    value = ParseSlope(GetDlgItemText(kEdtInValue), format);
    valueEdited = false;
  }
  CInclineData& d = marker_.Ref();
  // The precisions are kept per format, counted from 0: format 3 uses precision[2].
  const int precision = newFormat >= 1 && newFormat <= 4 ? d.precision[newFormat - 1] : 0;
  format = newFormat;
  SetDlgItemText(kEdtInValue, FormatSlope(precision, value, format));
  ShowChoices();
  GetDlgItem(kChkInPerMille)->SetEnabled(format == kSlopePerMille);
  filling_ = was;
}

bool CDialogIncline::OnCommand(int id) {
  // The button's offset gives the format: kChkInRatio + 2 selects format 3.
  if (id >= kChkInRatio && id < kChkInRatio + 4) {
    UpdateData(true);
    ChooseFormat(id - kChkInRatio + 1);
    return true;
  }
  switch (id) {
    case kChkInPlan: OnPlan(); return true;
    case kChkInSection: OnSection(); return true;
    case kChkInLeft:
    case kChkInRight:
      // Taken from the id and not from the box's check mark, which the click has toggled.
      left = id == kChkInLeft;
      ShowChoices();
      OnDirection();
      return true;
    case kChkInSymbol:
      UpdateData(true);
      OnSymbol();
      return true;
    case kChkInParallel:
    case kChkInNormal:
      parallel = id == kChkInParallel;
      ShowChoices();
      return true;
    case kChkInHideLetter:
    case kChkInHideValue:
    case kChkInHideLength:
    case kChkInMeasure:
      UpdateData(true);
      SetButtonIcon(kChkInMeasure, measure ? kIconInMeasureOn : kIconInMeasureOff);
      EnableEdits();
      return true;
    case kBtnInSettings: {
      CDialogInclineSettings settings(marker_);
      // The precisions may have changed, so the slope text is written again.
      if (settings.DoModal() == ui::mfc::IDOK) {
        UpdateData(true);
        // Both assignments belong to the condition. A typed slope is parsed before the rewrite,
        // which would otherwise replace it with the old value.
        if (valueEdited) value = ParseSlope(GetDlgItemText(kEdtInValue), format), valueEdited = false;
        filling_ = true;
        SetDlgItemText(kEdtInValue, FormatSlope(PrecisionOf(marker_.Ref()), value, format));
        filling_ = false;
      }
      return true;
    }
    case kBtnInHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogIncline::OnOK() {
  std::string lengthText = GetDlgItemText(kEdtInLength);
  // The box shows a decimal comma, while atof expects a point: "12,5" has to become "12.5" to be
  // read whole.
  for (char& c : lengthText)
    if (c == ',') c = '.';
  SetDlgItemText(kEdtInLength, lengthText);
  if (!UpdateData(true)) return;
  CInclineData& d = marker_.Ref();
  // The dialog has no button for the leader view, so a marker that has it keeps it unless plan is
  // chosen; any other marker that is not a plan becomes a section.
  d.viewKind = plan ? kInclinePlan : (d.viewKind == kInclineLeader ? kInclineLeader : kInclineSection);
  d.risingLeft = left;
  d.orientation = parallel ? kInclineParallel : kInclineNormal;
  d.letter = (hideLetter ? "$" : "") + GetDlgItemText(kEdtInLetter);
  const double length = std::fabs(std::atof(lengthText.c_str()));
  // A hidden length keeps its size under a minus sign: 12.5 is stored as -12.5, and reopening
  // shows 12,50 with the hide button pressed.
  d.length = hideLength ? -length : length;
  d.measure = measure != 0, d.showPerMille = showPerMille != 0, d.showSlopeSymbol = showSymbol != 0;
  d.format = format;
  if (valueEdited) {
    const double parsed = ParseSlope(GetDlgItemText(kEdtInValue), format);
    // A result of -1 is not accepted, and the slope held before the edit stays. Unedited text is
    // not parsed at all, so its rounding does not get into the record.
    if (parsed != -1) value = parsed;
  }
  d.value = hideValue ? -std::fabs(value) : std::fabs(value);
  CloseWith(ui::mfc::IDOK);
}

// The buttons' states come from the dialog's members, but the format and length come from the
// marker's record, so those two reflect what OnOK wrote and not choices that were dropped.
void CDialogIncline::Closing() {
  StoreLayer();
  WriteSetting("ILType", plan ? "0" : "1");
  WriteSetting("ILShowSymb", showSymbol ? "1" : "0");
  WriteSetting("ILLeftRight", left ? "0" : "1");
  WriteSetting("ILOrient", parallel ? "0" : "1");
  WriteSetting("ILRatio", marker_.Ref().format);
  char text[64];
  // Written with its sign, unlike the text in the box, so the next new marker also learns whether
  // the length was hidden.
  std::snprintf(text, sizeof text, "%.2f", marker_.Ref().length);
  WriteSetting("ILNumber", text);
}

CDialogInclineSettings::CDialogInclineSettings(CIncline& marker)
    : CSymdocDialog(InclineSettingsLayout(), kIdSection, kHelpInclineSettings), marker_(marker) {}

bool CDialogInclineSettings::OnInitDialog() {
  InitCommon(0);
  for (int spin : {kSpnInSizeA, kSpnInSizeB, kSpnInSizeC, kSpnInSizeD}) {
    Item<ui::TUpDown>(spin)->SetMin(0);
    Item<ui::TUpDown>(spin)->SetMax(kIdMaxSize);
  }
  const CInclineData& d = marker_.Ref();
  // The four lists match the four slope formats in order, so list k edits precision[k].
  for (int k = 0; k < 4; ++k) {
    auto* box = Item<ui::TComboBox>(kCmbInPrecision + k);
    for (const char* item : kIdPrecisions) box->Items().Add(item);
    box->SetItemIndex(d.precision[k]);
  }
  // The boxes show whole sizes without a sign: -7.5 appears as 7. OnOK takes the sign from the
  // record again.
  sizeA = static_cast<int>(std::fabs(d.sizeA)), sizeB = static_cast<int>(std::fabs(d.sizeB));
  sizeC = static_cast<int>(std::fabs(d.sizeC)), sizeD = static_cast<int>(std::fabs(d.sizeD));
  UpdateData(false);
  return true;
}

// Only the sizes pass through here; OnOK reads the precision lists itself.
void CDialogInclineSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtInSizeA, sizeA);
  ui::mfc::DDX_Text(dx, kEdtInSizeB, sizeB);
  ui::mfc::DDX_Text(dx, kEdtInSizeC, sizeC);
  ui::mfc::DDX_Text(dx, kEdtInSizeD, sizeD);
}

bool CDialogInclineSettings::OnCommand(int id) {
  if (id != kBtnInSettingsHelp) return false;
  OnHelpCommand();
  return true;
}

void CDialogInclineSettings::OnOK() {
  if (!UpdateData(true)) return;
  CInclineData& d = marker_.Ref();
  // The entered sizes keep the sign each had: the side and the direction stay.
  auto signed_ = [](double old, int size) { return old < 0 ? -static_cast<double>(size) : static_cast<double>(size); };
  // With -5 in the record, entering 8 stores -8; with 5 it stores 8.
  d.sizeA = signed_(d.sizeA, sizeA), d.sizeB = signed_(d.sizeB, sizeB);
  d.sizeC = signed_(d.sizeC, sizeC), d.sizeD = signed_(d.sizeD, sizeD);
  for (int k = 0; k < 4; ++k) {
    const int index = Item<ui::TComboBox>(kCmbInPrecision + k)->ItemIndex();
    // A list with nothing chosen gives a negative index and is stored as 0, so the precision stays
    // within the four entries.
    d.precision[k] = static_cast<std::int16_t>(index >= 0 && index <= 3 ? index : 0);
  }
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
