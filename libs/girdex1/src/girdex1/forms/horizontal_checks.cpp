// The horizontals' check boxes of the segment dialogs, and the layout dialogs 504 and 505 share.
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"

namespace girdex1 {

// Not only a display step: when the horizontal is not free its bit is removed from the caller's
// flags, and the box is shown disabled and unchecked. With flags 7 and bit 4, the flags become 3.
void ShowHorizontal(ui::TCheckBox& box, std::uint16_t& flags, std::uint16_t bit, bool free) {
  box.SetEnabled(free);
  if (!free) flags &= static_cast<std::uint16_t>(~bit);
  ui::owl::SetCheck(box, (flags & bit) ? 1 : 0);
}

// Only the given bit changes. With flags 3 and bit 4, a checked box gives 7 and an unchecked one
// leaves 3.
void TakeCheck(const ui::TCheckBox& box, std::uint16_t& flags, std::uint16_t bit) {
  flags = box.Checked() ? (flags | bit) : (flags & ~bit);
}

// flags is kept as a reference and must outlive the dialog, whereas group is read only during
// construction and may be a temporary. Group supplies the ids and captions by which the derived
// dialogs differ.
OneValueSegmentDialog::OneValueSegmentDialog(ui::owl::TWindow* parent, int resourceId, std::uint16_t& flags,
                                             bool upperFree, bool lowerFree, const Group& group)
    : LBaseDialog(parent, resourceId), flags_(flags), upperFree_(upperFree), lowerFree_(lowerFree) {
  SetCaption("Параметры сегмента");
  SetClientWidth(276);
  SetClientHeight(206);
  kit::Label(this, this, "Длина по направляющей", {8, 12, 0, 0});
  length_ = kit::Edit(this, this, ids::kIdLength, {178, 8, 90, 21});
  upper_ = kit::Check(this, this, ids::kIdUpper, "Верхняя горизонталь", {8, 36, 0, 0});
  lower_ = kit::Check(this, this, ids::kIdLower, "Нижняя горизонталь", {8, 58, 0, 0});
  auto* box = kit::IdControl<ui::TGroupBox>(this, this, group.id, group.caption, {8, 82, 260, 82});
  check_ = kit::Check(this, box, group.checkId, group.check, {10, 20, 0, 0});
  kit::Label(this, box, group.label, {10, 50, 0, 0});
  value_ = kit::Edit(this, box, group.valueId, {166, 46, 84, 21});
  kit::OkCancelHelp(this, 8, 174);
}

void OneValueSegmentDialog::ShowHorizontals() {
  ShowHorizontal(*upper_, flags_, kFlagUpper, upperFree_);
  // The lower horizontal has its own bit here, kFlagLowerBC; the dialog of kind E uses kFlagLowerE
  // instead.
  ShowHorizontal(*lower_, flags_, kFlagLowerBC, lowerFree_);
}

void OneValueSegmentDialog::UpperClicked() { TakeCheck(*upper_, flags_, kFlagUpper); }
void OneValueSegmentDialog::LowerClicked() { TakeCheck(*lower_, flags_, kFlagLowerBC); }

}  // namespace girdex1
