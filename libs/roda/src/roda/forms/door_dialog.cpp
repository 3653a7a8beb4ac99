/*
 * Extends the shared opening dialog with a door's type, hand, threshold, quarter and side panels.
 * Seed copies a record into the dialog's fields and Record copies them back, with the base
 * handling the part common to openings. Clicks on the boxes update the fields first and then call
 * Redraw, while the panel widths and the type arrive through DoDataExchange. Preview builds a
 * temporary record from the current fields and has the element draw it.
 */
#include "roda/forms/door_dialog.h"

#include "roda/app/image_lists.h"
#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/elements/draw_element.h"
#include "roda/openings/door.h"
#include "ui/combobox.h"
#include "ui/message_map.h"
#include "ui/mfc/combo_box_ex.h"
#include "ui/updown.h"

namespace roda {
namespace {

using ui::mfc::Kind;
// Passed to RecordOpening as the line of the input list that stands for redefining.
constexpr int kDoorDlgRedefine = 1;
// Bounds both the spins and the typed widths, so the two ways of entry agree; it also fits the int
// the spins take.
constexpr double kMaxPanel = 10000000;
constexpr int kStcPanels = 1148, kStcThreshold = 1158;

ui::mfc::DialogTemplate DoorDialogLayout() {
  // The base lays out the common controls, and the door's own are appended to the same template.
  ui::mfc::DialogTemplate t = COpeningDialog::OpeningLayout(kDlgDoor, "Дверь", "Марка двери:");
  auto& items = t.items;
  items.push_back({kCmbDoorType, Kind::ComboEx, {10, 210, 270, 232}, "", 0});
  items.push_back({kChkFlipQuarter, Kind::CheckBox, {460, 130, 500, 160}, "", ui::mfc::kPushLike});
  items.push_back({kChkFlipDoor, Kind::CheckBox, {505, 130, 545, 160}, "", ui::mfc::kPushLike});
  items.push_back({kChkLeftDoor, Kind::CheckBox, {410, 170, 450, 200}, "", ui::mfc::kPushLike});
  items.push_back({kChkRightDoor, Kind::CheckBox, {460, 170, 500, 200}, "", ui::mfc::kPushLike});
  items.push_back({kStcThreshold, Kind::Static, {280, 215, 340, 235}, "Порог:", 0});
  items.push_back({kChkThreshold1, Kind::CheckBox, {340, 210, 380, 240}, "", ui::mfc::kPushLike});
  items.push_back({kChkThreshold2, Kind::CheckBox, {385, 210, 425, 240}, "", ui::mfc::kPushLike});
  items.push_back({kStcPanels, Kind::GroupBox, {280, 245, 550, 300}, "Боковые панели", 0});
  items.push_back({kEdtSidePanel1, Kind::Edit, {290, 265, 390, 285}, "", 0});
  // Follows its edit directly, since an auto-buddy spin takes the control before it as its
  // partner.
  items.push_back({kSpnSidePanel1, Kind::Spin, {390, 265, 406, 285}, "", ui::mfc::kAutoBuddy});
  items.push_back({kEdtSidePanel2, Kind::Edit, {420, 265, 520, 285}, "", 0});
  items.push_back({kSpnSidePanel2, Kind::Spin, {520, 265, 536, 285}, "", ui::mfc::kAutoBuddy});
  return t;
}

const ui::TMessageMap<CDialogDoor>& DoorDialogMessages() {
  static const ui::TMessageMap<CDialogDoor> map{
      {kEdtSidePanel1, ui::TNotify::KillFocus, &CDialogDoor::OnPanelLeft},
      {kEdtSidePanel2, ui::TNotify::KillFocus, &CDialogDoor::OnPanelLeft},
      {kCmbDoorType, ui::TNotify::SelChange, &CDialogDoor::OnTypeChosen},
  };
  return map;
}

}  // namespace

CDialogDoor::CDialogDoor(const LibrarySettings& settings, CDoor& element, bool redefine)
    : COpeningDialog(DoorDialogLayout(), settings, redefine, kHelpDoor), element_(element) {
  DoorDialogMessages().Connect(*this);
}

// Mirrors Record: a new door field has to be added to both, or it is lost between the record and
// the dialog.
void CDialogDoor::Seed(const CDoorData& r) {
  SeedOpening(r);
  orientation = r.orientation;
  doorType = r.doorType;
  doorHand = r.doorHand;
  threshold = r.threshold;
  sidePanel1 = r.sidePanel1;
  sidePanel2 = r.sidePanel2;
}

void CDialogDoor::Record(CDoorData& r) const {
  RecordOpening(r, kDoorDlgRedefine);
  r.orientation = orientation;
  r.doorType = doorType;
  r.doorHand = doorHand;
  r.threshold = threshold;
  r.sidePanel1 = sidePanel1;
  r.sidePanel2 = sidePanel2;
}

// Derives the six boxes from the fields. The hand is a choice of two, with nonzero meaning right,
// while threshold and orientation are two-bit masks: orientation 3 ticks both flip boxes, and
// threshold 2 ticks only the second threshold box.
void CDialogDoor::TickBoxes() {
  CheckDlgButton(kChkLeftDoor, doorHand == 0 ? 1 : 0);
  CheckDlgButton(kChkRightDoor, doorHand == 0 ? 0 : 1);
  CheckDlgButton(kChkThreshold1, (threshold & 1) ? 1 : 0);
  CheckDlgButton(kChkThreshold2, (threshold & 2) ? 1 : 0);
  CheckDlgButton(kChkFlipQuarter, (orientation & 1) ? 1 : 0);
  CheckDlgButton(kChkFlipDoor, (orientation & 2) ? 1 : 0);
}

bool CDialogDoor::OnInitDialog() {
  // The shared controls are prepared first, then the door's own.
  COpeningDialog::OnInitDialog();
  const std::pair<int, int> icons[] = {{kChkFlipQuarter, kIconFlipQuarter}, {kChkFlipDoor, kIconFlipDoor},
                                       {kChkThreshold2, kIconThreshold2},   {kChkThreshold1, kIconThreshold1},
                                       {kChkRightDoor, kIconRightDoor},     {kChkLeftDoor, kIconLeftDoor}};
  for (const auto& [box, icon] : icons) SetButtonIcon(box, icon);
  const std::pair<int, int> tips[] = {{kChkFlipQuarter, kStrFlipQuarter}, {kChkFlipDoor, kStrFlipDoor},
                                      {kChkLeftDoor, kStrLeftDoor}, {kChkRightDoor, kStrRightDoor}};
  for (const auto& [box, text] : tips) tooltip_->AddTool(GetDlgItem(box), LibText(text));
  TickBoxes();
  for (int spin : {kSpnSidePanel1, kSpnSidePanel2}) {
    Item<ui::TUpDown>(spin)->SetMin(0);
    Item<ui::TUpDown>(spin)->SetMax(static_cast<int>(kMaxPanel));
  }
  auto* types = Item<ui::mfc::CComboBoxEx>(kCmbDoorType);
  const auto& names = settings_.doorTypeNames;
  types->SetImageList(&DoorTypeImageList());
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Line and picture number are both the index in the names table, which is also the value kept
    // in `doorType`.
    types->InsertItem(-1, names[i], static_cast<int>(i), static_cast<int>(i));
  }
  // A record's type beyond the known names leaves the list without a selection.
  types->SetItemIndex(doorType >= 0 && doorType < types->Items().Count() ? doorType : -1);
  // Comes last, when the spins have their ranges and the type list is filled.
  UpdateData(false);
  return true;
}

void CDialogDoor::OnPanelLeft() { Redraw(); }
void CDialogDoor::OnTypeChosen() { Redraw(); }

bool CDialogDoor::OnCommand(int id) {
  switch (id) {
    case kChkLeftDoor:
    case kChkRightDoor:
      // One hand of two: a click on the present one ticks it again.
      doorHand = id == kChkLeftDoor ? 0 : 1;
      // Needed because the two hands are independent check boxes: the other one has to be cleared
      // here.
      TickBoxes();
      Redraw();
      return true;
    case kChkThreshold1:
    case kChkThreshold2:
      // The mask is rebuilt from both boxes instead of flipping one bit, so it cannot drift from
      // what is shown: first off and second on gives 2.
      threshold = (IsDlgButtonChecked(kChkThreshold1) ? 1 : 0) + (IsDlgButtonChecked(kChkThreshold2) ? 2 : 0);
      Redraw();
      return true;
    case kChkFlipQuarter:
    case kChkFlipDoor:
      // Same scheme as the threshold: bit 1 for the quarter, bit 2 for the door, so both ticked
      // give 3.
      orientation = (IsDlgButtonChecked(kChkFlipQuarter) ? 1 : 0) + (IsDlgButtonChecked(kChkFlipDoor) ? 2 : 0);
      Redraw();
      return true;
    // Commands that are not the door's own go on to the shared dialog.
    default: return COpeningDialog::OnCommand(id);
  }
}

void CDialogDoor::DoDataExchange(ui::mfc::CDataExchange& dx) {
  COpeningDialog::DoDataExchange(dx);
  ui::mfc::DDX_Text(dx, kEdtSidePanel1, sidePanel1);
  ui::mfc::DDV_MinMaxDouble(dx, sidePanel1, 0, kMaxPanel);
  ui::mfc::DDX_Text(dx, kEdtSidePanel2, sidePanel2);
  ui::mfc::DDV_MinMaxDouble(dx, sidePanel2, 0, kMaxPanel);
  // Taken from the list only when saving; on filling, OnInitDialog has already selected the line.
  if (dx.SaveAndValidate()) doorType = Item<ui::TComboBox>(kCmbDoorType)->ItemIndex();
}

void CDialogDoor::Preview(std::int32_t window) {
  // A fresh record starts from CDoorData's defaults and Record fills it, so the drawing shows the
  // dialog's present fields, not the element's stored ones.
  CDoorData r;
  Record(r);
  element_.DrawPreview(window, r);
}

}  // namespace roda
