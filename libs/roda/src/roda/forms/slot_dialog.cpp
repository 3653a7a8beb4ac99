#include "roda/forms/slot_dialog.h"

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/elements/draw_element.h"
#include "roda/geometry/plan_lines.h"
#include "roda/openings/slot.h"
#include "ui/combobox.h"
#include "ui/message_map.h"

namespace roda {
namespace {

using ui::mfc::Kind;
constexpr int kSlotDlgRedefine = 1;

ui::mfc::DialogTemplate SlotDialogLayout() {
  ui::mfc::DialogTemplate t = COpeningDialog::OpeningLayout(kDlgWindow, "Окно", "Марка окна:");
  t.items.push_back({kChkFlipQuarter, Kind::CheckBox, {460, 130, 500, 160}, "", ui::mfc::kPushLike});
  t.items.push_back({kCmbGlazing, Kind::ComboDropList, {10, 240, 270, 262}, "", 0});
  return t;
}

const ui::TMessageMap<CDialogSlot>& SlotDialogMessages() {
  static const ui::TMessageMap<CDialogSlot> map{
      {kCmbGlazing, ui::TNotify::SelChange, &CDialogSlot::OnGlazingChosen},
  };
  return map;
}

}  // namespace

CDialogSlot::CDialogSlot(const LibrarySettings& settings, CSlot& element, bool redefine)
    : COpeningDialog(SlotDialogLayout(), settings, redefine, kHelpWindow), element_(element) {
  SlotDialogMessages().Connect(*this);
}

bool CDialogSlot::OnInitDialog() {
  COpeningDialog::OnInitDialog();
  SetButtonIcon(kChkFlipQuarter, kIconFlipQuarter);
  tooltip_->AddTool(GetDlgItem(kChkFlipQuarter), LibText(kStrFlipWindow));
  auto* glazings = Item<ui::TComboBox>(kCmbGlazing);
  for (int id : {kStrOrdinaryGlazing, kStrDoubleGlazing, kStrTripleGlazing}) glazings->Items().Add(LibText(id));
  glazings->SetItemIndex(glazing >= 0 && glazing < glazings->Items().Count() ? glazing : -1);
  UpdateData(false);
  return true;
}

void CDialogSlot::OnGlazingChosen() { Redraw(); }

bool CDialogSlot::OnCommand(int id) {
  if (id == kChkFlipQuarter) {
    Redraw();
    return true;
  }
  return COpeningDialog::OnCommand(id);
}

void CDialogSlot::DoDataExchange(ui::mfc::CDataExchange& dx) {
  COpeningDialog::DoDataExchange(dx);
  ui::mfc::DDX_Check(dx, kChkFlipQuarter, flipped);
  if (dx.SaveAndValidate()) glazing = Item<ui::TComboBox>(kCmbGlazing)->ItemIndex();
}

void CDialogSlot::Seed(const CSlotData& r) {
  SeedOpening(r);
  flipped = r.flipped;
  glazing = r.glazing - 1;
}

void CDialogSlot::Record(CSlotData& r) const {
  RecordOpening(r, kSlotDlgRedefine);
  r.flipped = flipped;
  r.glazing = glazing + 1;
}

void CDialogSlot::Preview(std::int32_t window) {
  CSlotData r;
  Record(r);
  element_.DrawPreview(window, r);
}

}  // namespace roda
