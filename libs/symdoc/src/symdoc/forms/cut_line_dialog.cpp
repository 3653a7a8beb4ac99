/*
 * Two modal dialogs edit a break line. The main one chooses its kind and switches, starting from
 * saved settings for a new line and from the symbol's data for a placed one, and stores them in
 * both on OK. The settings dialog edits the four sizes of the same line data and can make them the
 * defaults for the application. Its OK takes effect at once, before the main dialog closes. The
 * fixed step belongs to the straight kind only, so its button is enabled and disabled along with
 * the kind.
 */
#include "symdoc/forms/cut_line_dialog.h"

#include <algorithm>
#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/symbols/cut_line.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;

constexpr const char* kCutLineSection = "DlgCutLine";
constexpr const char* kKindKey = "CLType";
constexpr const char* kFixedStepKey = "CLFixStep";
constexpr const char* kNormalKey = "CLNormal";
constexpr const char* kShowAreaKey = "CLShowClearField";
// The sizes of a curved or cylindrical line are measured against a quarter of its length.
constexpr double kCurvedSizeFactor = 0.25;

// The two arrays run in parallel: one index means the same size in both, in the order A, B, C, D.
// The layout, the exchange and EnableSizes rely on this.
const int kSizeEdits[] = {kEdtSizeA, kEdtSizeB, kEdtSizeC, kEdtSizeD};
const int kSizeSpins[] = {kSpnSizeA, kSpnSizeB, kSpnSizeC, kSpnSizeD};

ui::mfc::DialogTemplate CutLineLayout() {
  return {kDlgCutLine,
          "Линия обрыва",
          330,
          180,
          {
              {0, Kind::GroupBox, {10, 5, 190, 62}, "Отображение", 0},
              {kChkCutStraight, Kind::CheckBox, {18, 22, 54, 56}, "", kPushLike},
              {kChkCutFixedStep, Kind::CheckBox, {60, 22, 96, 56}, "", kPushLike},
              {kChkCutCurved, Kind::CheckBox, {102, 22, 138, 56}, "", kPushLike},
              {kChkCutCylindrical, Kind::CheckBox, {144, 22, 180, 56}, "", kPushLike},
              {kChkCutNormal, Kind::CheckBox, {18, 70, 54, 104}, "", kPushLike},
              {kChkCutShowArea, Kind::CheckBox, {60, 70, 96, 104}, "", kPushLike},
              {kBtnCutSettings, Kind::Button, {102, 70, 138, 104}, "", 0},
              {kPicCutDialog, Kind::Picture, {200, 10, 320, 104}, "", 0},
              {kCmbLayer, Kind::ComboDropList, {10, 114, 320, 136}, "", ui::mfc::kOwnerDraw},
              {ui::mfc::IDOK, Kind::Button, {10, 146, 100, 172}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {120, 146, 210, 172}, "Отмена", 0},
              {kBtnHelp, Kind::Button, {230, 146, 320, 172}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate SettingsLayout() {
  ui::mfc::DialogTemplate t{kDlgCutLineSettings, "Символ линии обрыва", 480, 290, {}};
  t.items.push_back({0, Kind::GroupBox, {10, 5, 300, 240}, "Параметры символа", 0});
  const char* labels[] = {"Размер (A), мм", "Размер (B), мм", "Размер (C), мм", "Размер (D), мм"};
  for (int i = 0; i < 4; ++i) {
    // The rows start at 25, 61, 97 and 133; the last ends at 155, above the check box at 172.
    const int top = 25 + 36 * i;
    t.items.push_back({0, Kind::Static, {20, top, 160, top + 22}, labels[i], 0});
    t.items.push_back({kSizeEdits[i], Kind::Edit, {170, top, 260, top + 22}, "", 0});
    t.items.push_back({kSizeSpins[i], Kind::Spin, {260, top, 276, top + 22}, "", ui::mfc::kAutoBuddy});
  }
  t.items.push_back({kChkAutoSize, Kind::CheckBox, {20, 172, 290, 194}, "Автоопределение размеров", 0});
  t.items.push_back({kChkUseDefault, Kind::CheckBox, {20, 204, 290, 226}, "Использовать по умолчанию", 0});
  t.items.push_back({kPicCutSettings, Kind::Picture, {310, 10, 470, 240}, "", 0});
  t.items.push_back({ui::mfc::IDOK, Kind::Button, {10, 254, 100, 280}, "OK", ui::mfc::kDefault});
  t.items.push_back({ui::mfc::IDCANCEL, Kind::Button, {120, 254, 210, 280}, "Отмена", 0});
  t.items.push_back({kBtnSettingsHelp, Kind::Button, {230, 254, 320, 280}, "Справка", 0});
  return t;
}

// The two kinds for which the fixed step does not apply and the sizes are measured against a
// quarter of the length.
bool IsCurved(std::int32_t kind) { return kind == kCutCurved || kind == kCutCylindrical; }

}  // namespace

CDialogCutLine::CDialogCutLine(CCutLine& symbol, bool newSymbol)
    : CSymdocDialog(CutLineLayout(), kCutLineSection, kHelpCutLine), symbol_(symbol), newSymbol_(newSymbol) {}

bool CDialogCutLine::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kChkCutStraight, kIconCutStraight, kStrCutStraight);
  AddPictureButton(kChkCutFixedStep, kIconCutFixedStep, kStrCutFixedStep);
  AddPictureButton(kChkCutCurved, kIconCutCurved, kStrCutCurved);
  AddPictureButton(kChkCutCylindrical, kIconCutCylindrical, kStrCutCylindrical);
  AddPictureButton(kChkCutNormal, kIconNormal, kStrNormalToElement);
  AddPictureButton(kChkCutShowArea, kIconCutShowArea, kStrCutShowArea);
  AddPictureButton(kBtnCutSettings, kIconParameters, kStrParameters);
  SetButtonIcon(kPicCutDialog, kIconCutDialog);
  if (newSymbol_) {
    RestoreLayer();
    // The kind is read first because it decides whether the saved fixed step is read or its button
    // is disabled.
    ReadSetting(kKindKey, kind);
    if (kind == kCutStraight) {
      ReadSetting(kFixedStepKey, fixedStep);
    } else {
      GetDlgItem(kChkCutFixedStep)->SetEnabled(false);
    }
    ReadSetting(kNormalKey, normal);
    ReadSetting(kShowAreaKey, showRemovalArea);
    Show();
  } else {
    // A placed line shows its own data; the saved settings and the saved layer are not read for
    // it.
    const CCutLineData& d = symbol_.Line();
    kind = d.kind;
    if (IsCurved(kind)) {
      GetDlgItem(kChkCutFixedStep)->SetEnabled(false);
    } else {
      fixedStep = d.fixedStep;
    }
    normal = d.normal;
    showRemovalArea = d.showRemovalArea;
    Show();
    // A placed line keeps the removal area it was drawn with.
    GetDlgItem(kChkCutShowArea)->SetEnabled(false);
  }
  return true;
}

// Three buttons stand for the one field kind, so they are set here by hand and are not part of
// DoDataExchange. Call this after each change of kind.
void CDialogCutLine::Show() {
  UpdateData(false);
  CheckDlgButton(kChkCutStraight, kind == kCutStraight ? 1 : 0);
  CheckDlgButton(kChkCutCurved, kind == kCutCurved ? 1 : 0);
  CheckDlgButton(kChkCutCylindrical, kind == kCutCylindrical ? 1 : 0);
}

void CDialogCutLine::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkCutFixedStep, fixedStep);
  ui::mfc::DDX_Check(dx, kChkCutNormal, normal);
  ui::mfc::DDX_Check(dx, kChkCutShowArea, showRemovalArea);
}

bool CDialogCutLine::OnCommand(int id) {
  switch (id) {
    case kChkCutStraight:
    case kChkCutCurved:
    case kChkCutCylindrical:
      // The kind buttons act as one choice; the other check boxes keep what they show.
      UpdateData(true);
      kind = id == kChkCutStraight ? kCutStraight : id == kChkCutCurved ? kCutCurved : kCutCylindrical;
      // A click on the pressed button releases it, and Show presses it again, so one kind is
      // always shown as chosen.
      Show();
      // Only the button is disabled. The field keeps its value, so going back to the straight kind
      // shows the earlier choice.
      GetDlgItem(kChkCutFixedStep)->SetEnabled(kind == kCutStraight);
      return true;
    case kBtnCutSettings: {
      CDialogCutLineSettings settings(symbol_.Line());
      settings.DoModal();
      return true;
    }
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogCutLine::OnOK() {
  if (!UpdateData(true)) return;
  StoreLayer();
  // The settings are written for placed lines too, so the next new line starts with the choices
  // made last.
  WriteSetting(kKindKey, kind);
  WriteSetting(kFixedStepKey, fixedStep);
  WriteSetting(kNormalKey, normal);
  WriteSetting(kShowAreaKey, showRemovalArea);
  CCutLineData& d = symbol_.Line();
  d.kind = kind;
  // A curved kind leaves the stored step as it was. The comparison with 1 turns any other check
  // state into 0.
  if (!IsCurved(kind)) d.fixedStep = fixedStep == 1 ? 1 : 0;
  d.normal = normal == 1 ? 1 : 0;
  d.showRemovalArea = showRemovalArea == 1 ? 1 : 0;
  EndDialog(ui::mfc::IDOK);
}

// The "use by default" box starts from the application's flag, which OnOK of an earlier settings
// dialog may have set.
CDialogCutLineSettings::CDialogCutLineSettings(CCutLineData& data)
    : CSymdocDialog(SettingsLayout(), kCutLineSection, kHelpCutLineSettings),
      useDefault(GetSymdocApp().breakLineDefault),
      data_(data) {}

bool CDialogCutLineSettings::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicCutSettings, kBmpCutSettings);
  for (int spin : kSizeSpins) {
    auto* updown = Item<ui::TUpDown>(spin);
    updown->SetMin(kMinSize);
    updown->SetMax(kMaxSize);
  }
  // A stored line shorter than its zigzag shows the sizes it is drawn with.
  const double scale = DrawingScale();
  // f is the share of the full size that fits the line. With sizeB 20 at scale 2 the zigzag takes
  // 10, so a length of 5 gives f = 0.5; a curved line of length 20 gives 2 * 0.25 = 0.5 as well. A
  // sizeB of 0 would divide by zero and gives 1 instead.
  double f = data_.sizeB > 0 ? data_.length / (data_.sizeB / scale) : 1.0;
  if (IsCurved(data_.kind)) f *= kCurvedSizeFactor;
  // Sizes are only ever shown smaller, never larger, and a line without a host object yet shows
  // them unscaled.
  if (f > 1 || data_.obj <= 0) f = 1;
  // The product is cut to a whole number and held at 1 or more: with f = 0.5 a size of 5 shows as
  // 2 and a size of 1 still shows as 1.
  const auto shown = [f](double size) { return std::max(1, static_cast<int>(f * size)); };
  sizeA = shown(data_.sizeA);
  sizeB = shown(data_.sizeB);
  sizeC = shown(data_.sizeC);
  sizeD = shown(data_.sizeD);
  // Set before UpdateData so that the box appears ticked.
  if (f < 1) autoSize = 1;
  UpdateData(false);
  if (f < 1) {
    // Reduced sizes stay locked until the automatic box is cleared. When nothing was reduced, the
    // box itself is disabled.
    EnableSizes(false);
  } else {
    GetDlgItem(kChkAutoSize)->SetEnabled(false);
  }
  return true;
}

void CDialogCutLineSettings::EnableSizes(bool enabled) {
  for (int edit : kSizeEdits) GetDlgItem(edit)->SetEnabled(enabled);
}

void CDialogCutLineSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  // The pointers must keep the order of kSizeEdits. Each range check comes directly after its own
  // exchange, as MFC expects, so that a failure concerns the field just read.
  int* sizes[] = {&sizeA, &sizeB, &sizeC, &sizeD};
  for (int i = 0; i < 4; ++i) {
    ui::mfc::DDX_Text(dx, kSizeEdits[i], *sizes[i]);
    ui::mfc::DDV_MinMaxInt(dx, *sizes[i], kMinSize, kMaxSize);
  }
  ui::mfc::DDX_Check(dx, kChkAutoSize, autoSize);
  ui::mfc::DDX_Check(dx, kChkUseDefault, useDefault);
}

bool CDialogCutLineSettings::OnCommand(int id) {
  if (id == kChkAutoSize) {
    // Only this box is read. A full UpdateData would also check the sizes, which may be half typed
    // at this moment.
    autoSize = IsDlgButtonChecked(kChkAutoSize);
    EnableSizes(autoSize == 0);
    return true;
  }
  if (id == kBtnSettingsHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogCutLineSettings::OnOK() {
  if (!UpdateData(true)) return;
  // With automatic sizing the fields hold reduced numbers. Storing them would lose the real sizes:
  // a sizeB of 20 shown as 10 has to stay 20.
  if (autoSize == 0) {
    data_.sizeA = sizeA;
    data_.sizeB = sizeB;
    data_.sizeC = sizeC;
    data_.sizeD = sizeD;
  }
  CutLineDefaults& defaults = GetCutLineDefaults();
  if (useDefault != 0) {
    defaults = {static_cast<double>(sizeA), static_cast<double>(sizeB), static_cast<double>(sizeC),
                static_cast<double>(sizeD)};
    GetSymdocApp().breakLineDefault = 1;
  } else {
    // Clearing the box drops the custom defaults altogether and returns to the initial values of
    // CutLineDefaults. The flag is kept in step, since the constructor reads it the next time.
    defaults = CutLineDefaults();
    GetSymdocApp().breakLineDefault = 0;
  }
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
