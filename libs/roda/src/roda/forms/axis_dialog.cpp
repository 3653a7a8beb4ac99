/*
 * Lays out and runs the dialog for a straight or a concentric axis, one flag choosing the
 * differing controls. OnInitDialog fills the lists from the public fields, which the caller
 * therefore sets beforehand. After that the data returns by two routes: list and marker handlers
 * write their fields at once, while the texts, the numbers and the input type pass through
 * DoDataExchange. The choice of input type also decides whether the length can be edited.
 */
#include "roda/forms/axis_dialog.h"

#include <cmath>
#include <cstdio>

#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/forms/dialog_support.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "ui/combobox.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace roda {
namespace {

using ui::mfc::Kind;
constexpr int kStaticLengthLabel = 1016, kStaticConcentricLengthLabel = 1017, kStaticLabel = 1003,
              kStaticOpening = 1018;
constexpr unsigned kHelpContextCommand = 1;  // HELP_CONTEXT
// Zero-based line of kStrByTwoPoints in the list filled by OnInitDialog; reordering that list
// means changing this too.
constexpr int kByTwoPointsIndex = 2;
constexpr double kDialogHeightTolerance = 0.0005;

// These three arrays run in parallel, and the shared index is the value of `markerMode`: 2 means
// the box, icon and tip for both ends.
const int kMarkerBoxes[] = {kChkMarkerStart, kChkMarkerEnd, kChkMarkerBoth, kChkNoMarkers};
const int kMarkerIcons[] = {kIconMarkerStart, kIconMarkerEnd, kIconMarkerBoth, kIconNoMarkers};
const int kMarkerTips[] = {kStrMarkerStart, kStrMarkerEnd, kStrMarkerBoth, kStrNoMarkers};

ui::mfc::DialogTemplate Layout(bool concentric) {
  ui::mfc::DialogTemplate t{concentric ? kDlgConcentricAxis : kDlgAxis,
                            concentric ? "Концентрическая координационная ось" : "Прямая координационная ось",
                            360,
                            300,
                            {}};
  auto& items = t.items;
  items.push_back({kStaticLabel, Kind::Static, {10, 10, 120, 30}, "Обозначение:", 0});
  items.push_back({kEdtAxisLabel, Kind::Edit, {130, 10, 230, 30}, "", 0});
  items.push_back({kPicDiameter, Kind::Picture, {10, 40, 40, 62}, "", 0});
  items.push_back({kCmbMarkerDiameter, Kind::ComboDropList, {50, 40, 140, 62}, "", 0});
  items.push_back({kPicTextHeight, Kind::Picture, {160, 40, 190, 62}, "", 0});
  items.push_back({kCmbTextHeight, Kind::ComboDropList, {200, 40, 290, 62}, "", 0});
  for (int i = 0; i < 4; ++i) {
    // The boxes stand 50 units apart and are 45 wide, so the fourth (i = 3) spans 160 to 205.
    items.push_back({kMarkerBoxes[i], Kind::CheckBox, {10 + 50 * i, 75, 55 + 50 * i, 100}, "", ui::mfc::kPushLike});
  }
  const int lengthEdit = concentric ? kEdtRadius : kEdtAxisLength;
  items.push_back({concentric ? kStaticConcentricLengthLabel : kStaticLengthLabel, Kind::Static, {10, 115, 120, 135},
                   "Длина оси:", 0});
  items.push_back({lengthEdit, Kind::Edit, {130, 115, 230, 135}, "", 0});
  // An auto-buddy spin attaches to the control created before it, so it must directly follow its
  // edit.
  items.push_back({kSpnAxisLength, Kind::Spin, {230, 115, 246, 135}, "", ui::mfc::kAutoBuddy});
  if (concentric) {
    items.push_back({kStaticOpening, Kind::Static, {10, 145, 120, 165}, "Створ, град:", 0});
    items.push_back({kEdtOpening, Kind::Edit, {130, 145, 230, 165}, "", 0});
    items.push_back({kSpnOpening, Kind::Spin, {230, 145, 246, 165}, "", ui::mfc::kAutoBuddy});
  }
  items.push_back({kCmbInputType, Kind::ComboDropList, {10, 180, 350, 202}, "", 0});
  AddClosingButtons(items, 260);
  return t;
}

const ui::TMessageMap<CAxisDialogBase>& MessageMap() {
  // One table serves all dialogs of this kind; it is built on first use, and the constructor
  // connects it to its own instance.
  static const ui::TMessageMap<CAxisDialogBase> map{
      {kCmbMarkerDiameter, ui::TNotify::SelChange, &CAxisDialogBase::OnDiameterChosen},
      {kCmbTextHeight, ui::TNotify::SelChange, &CAxisDialogBase::OnHeightChosen},
      {kCmbInputType, ui::TNotify::SelChange, &CAxisDialogBase::OnInputTypeChosen},
  };
  return map;
}

}  // namespace

CAxisDialogBase::CAxisDialogBase(const LibrarySettings& settings, bool concentric, bool redefine)
    : CDialog(Layout(concentric)), settings_(settings), concentric_(concentric), redefine_(redefine) {
  MessageMap().Connect(*this);
}

CAxisDialogBase::~CAxisDialogBase() = default;

// Both variants keep their number in `length`; only the control that shows it differs.
int CAxisDialogBase::LengthId() const { return concentric_ ? kEdtRadius : kEdtAxisLength; }

bool CAxisDialogBase::OnInitDialog() {
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  for (int i = 0; i < 4; ++i) {
    SetButtonIcon(kMarkerBoxes[i], kMarkerIcons[i]);
    CheckDlgButton(kMarkerBoxes[i], markerMode == i ? 1 : 0);
    tooltip_->AddTool(GetDlgItem(kMarkerBoxes[i]), LibText(kMarkerTips[i]));
  }
  tooltip_->AddTool(GetDlgItem(kPicDiameter), LibText(kStrMarkerDiameter));
  tooltip_->AddTool(GetDlgItem(kPicTextHeight), LibText(kStrFontSize));
  tooltip_->Activate(true);

  FillMarkerDiameters(*Item<ui::TComboBox>(kCmbMarkerDiameter), diameter);

  auto* heights = Item<ui::TComboBox>(kCmbTextHeight);
  FillTextHeights(*heights, settings_);
  // The list was filled from the start of this table, so a list line is also a valid table index.
  const auto& table = settings_.textHeights;
  int heightIndex = 0;
  for (int i = 0; i < heights->Items().Count(); ++i) {
    // Heights are compared with a tolerance because equality of doubles is unreliable: 1.8003
    // would still match 1.8. Without a match the first line is shown.
    if (std::fabs(table[static_cast<std::size_t>(i)] - textHeight) < kDialogHeightTolerance && heightIndex == 0) {
      heightIndex = i;
    }
  }
  heights->SetItemIndex(heightIndex);

  // The redefining line, when offered, comes after the three modes, at index 3, so their own
  // indices do not depend on `redefine_`.
  FillInputTypes(*Item<ui::TComboBox>(kCmbInputType), {kStrByPointAndLength, kStrByPointLengthAngle, kStrByTwoPoints},
                 redefine_, inputType);

  Item<ui::TUpDown>(kSpnAxisLength)->SetMin(0);
  Item<ui::TUpDown>(kSpnAxisLength)->SetMax(static_cast<int>(kMaxLength));
  if (concentric_) {
    Item<ui::TUpDown>(kSpnOpening)->SetMin(0);
    Item<ui::TUpDown>(kSpnOpening)->SetMax(static_cast<int>(kMaxOpening));
  }
  // Moves the fields into the controls; `inputType` is not written by the exchange, so its list is
  // selected above.
  UpdateData(false);
  EnableLength();
  return true;
}

// Two points already fix the length, so the edit is closed for that mode and open for the others,
// including no choice (-1).
void CAxisDialogBase::EnableLength() { GetDlgItem(LengthId())->SetEnabled(inputType != kByTwoPointsIndex); }

void CAxisDialogBase::OnDiameterChosen() {
  // Without a choice the previous diameter is kept, so one outside the list survives until the
  // user picks another.
  if (const auto d = ChosenMarkerDiameter(*Item<ui::TComboBox>(kCmbMarkerDiameter))) diameter = *d;
}

void CAxisDialogBase::OnHeightChosen() {
  if (const auto h = ChosenTextHeight(*Item<ui::TComboBox>(kCmbTextHeight), settings_)) textHeight = *h;
}

void CAxisDialogBase::OnInputTypeChosen() {
  // `inputType` is refreshed by this exchange, so it must come before EnableLength, which would
  // otherwise judge by the former choice.
  UpdateData(true);
  EnableLength();
}

bool CAxisDialogBase::OnCommand(int id) {
  for (int i = 0; i < 4; ++i) {
    if (id != kMarkerBoxes[i]) continue;
    // One choice of four: the ticked box stays ticked when clicked again.
    markerMode = i;
    // All four boxes are set again, since they are separate check boxes that do not clear one
    // another.
    for (int j = 0; j < 4; ++j) CheckDlgButton(kMarkerBoxes[j], j == i ? 1 : 0);
    return true;
  }
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CAxisDialogBase::OnHelpCommand() {
  platform::ShowHelp(settings_.HelpPath(), kHelpContextCommand,
                     static_cast<std::uint32_t>(concentric_ ? kHelpConcentricAxis : kHelpAxis));
}

void CAxisDialogBase::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtAxisLabel, label);
  ui::mfc::DDX_Text(dx, LengthId(), length);
  // The limit is the one given to the spin, so typed values and arrow steps share one range.
  ui::mfc::DDV_MinMaxDouble(dx, length, 0, kMaxLength);
  if (concentric_) {
    ui::mfc::DDX_Text(dx, kEdtOpening, opening);
    ui::mfc::DDV_MinMaxDouble(dx, opening, 0, kMaxOpening);
  }
  // Read only when saving: while the controls are being filled, the list must not overwrite the
  // field.
  if (dx.SaveAndValidate()) inputType = Item<ui::TComboBox>(kCmbInputType)->ItemIndex();
}

}  // namespace roda
