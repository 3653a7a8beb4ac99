// Dialog 504 "Параметры сегмента", kind B.
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/dialogs/segment_dialogs.h"
#include "girdex1/dialogs/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"
#include "ui/message_map.h"

namespace girdex1 {

// The dialog keeps the caller's pointer and its handlers write straight into that segment, so the
// segment must outlive the dialog. The controls are created here but get their values in
// SetupWindow.
Seg2Dialog::Seg2Dialog(ui::owl::TWindow* parent, Segment2* segment, bool upperFree, bool lowerFree)
    : LBaseDialog(parent, ids::kDlgSegmentB), segment_(segment), upperFree_(upperFree), lowerFree_(lowerFree) {
  SetCaption("Параметры сегмента");
  SetClientWidth(276);
  SetClientHeight(206);
  kit::Label(this, this, "Длина по направляющей", {8, 12, 0, 0});
  length_ = kit::Edit(this, this, ids::kIdLength, {178, 8, 90, 21});
  upper_ = kit::Check(this, this, ids::kIdUpper, "Верхняя горизонталь", {8, 36, 0, 0});
  lower_ = kit::Check(this, this, ids::kIdLower, "Нижняя горизонталь", {8, 58, 0, 0});
  auto* brace = kit::IdControl<ui::TGroupBox>(this, this, ids::kIdBraceGroup, "Параметры раскоса", {8, 82, 260, 82});
  braceLeft_ = kit::Check(this, brace, ids::kIdBraceLeft, "Раскос слева", {10, 20, 0, 0});
  kit::Label(this, brace, "Расстояние до раскоса :", {10, 50, 0, 0});
  distance_ = kit::Edit(this, brace, ids::kIdCount, {166, 46, 84, 21});
  kit::OkCancelHelp(this, 8, 174);
  length_->SetValidator(dt::GetValidator(0, kMaxLength, dt::kValidateReal));
  // This upper limit is the length at construction; LengthChanged replaces it whenever a new valid
  // length is typed.
  distance_->SetValidator(dt::GetValidator(0, segment_->length, dt::kValidateReal));
}

int Seg2Dialog::GetIdTopicHelp() { return ids::kHelpSegmentB; }

void Seg2Dialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  // Taken before either edit is filled, so the text shown comes from the value the segment arrived
  // with, whatever a change handler stores meanwhile.
  const float distance = segment_->braceDistance;
  length_->SetText(kit::TrimNumber("%f", segment_->length));
  distance_->SetText(kit::TrimNumber("%f", distance));
  upper_->SetEnabled(upperFree_);
  // A horizontal that is not free loses its flag in the segment itself, so merely opening the
  // dialog can change it. This precedes the SetCheck calls, which then show the box cleared.
  if (!upperFree_) segment_->flags &= static_cast<std::uint16_t>(~kFlagUpper);
  lower_->SetEnabled(lowerFree_);
  if (!lowerFree_) segment_->flags &= static_cast<std::uint16_t>(~kFlagLowerBC);
  ui::owl::SetCheck(*braceLeft_, (segment_->flags & kFlagBraceLeft) ? 1 : 0);
  ui::owl::SetCheck(*upper_, (segment_->flags & kFlagUpper) ? 1 : 0);
  ui::owl::SetCheck(*lower_, (segment_->flags & kFlagLowerBC) ? 1 : 0);
  ConvertLangSource();
}

// Text that is not valid leaves the last good length in the segment. After a valid change from
// 3000 to 2000, the distance edit accepts 0 to 2000.
void Seg2Dialog::LengthChanged() {
  if (!length_->IsValid(false)) return;
  segment_->length = static_cast<float>(kit::EditNumber(*length_));
  distance_->SetValidator(dt::GetValidator(0, segment_->length, dt::kValidateReal));
}

// Validity is judged by the validator in force, whose upper limit follows the segment's length.
void Seg2Dialog::DistanceChanged() {
  if (distance_->IsValid(false)) segment_->braceDistance = static_cast<float>(kit::EditNumber(*distance_));
}

// Only this box's bit is set or cleared; the segment's other flags keep their state.
void Seg2Dialog::UpperClicked() {
  segment_->flags = upper_->Checked() ? (segment_->flags | kFlagUpper) : (segment_->flags & ~kFlagUpper);
}
void Seg2Dialog::LowerClicked() {
  segment_->flags = lower_->Checked() ? (segment_->flags | kFlagLowerBC) : (segment_->flags & ~kFlagLowerBC);
}
void Seg2Dialog::BraceLeftClicked() {
  segment_->flags =
      braceLeft_->Checked() ? (segment_->flags | kFlagBraceLeft) : (segment_->flags & ~kFlagBraceLeft);
}

// Rows find controls by id, so each id must match the one given in the constructor; the distance
// edit goes by kIdCount. The table is static, built on the first call and reused by later dialogs.
void Seg2Dialog::ConnectTable() {
  static const ui::TMessageMap<Seg2Dialog> table = {
      {ids::kIdLength, ui::TNotify::Change, &Seg2Dialog::LengthChanged},
      {ids::kIdCount, ui::TNotify::Change, &Seg2Dialog::DistanceChanged},
      {ids::kIdUpper, ui::TNotify::Clicked, &Seg2Dialog::UpperClicked},
      {ids::kIdLower, ui::TNotify::Clicked, &Seg2Dialog::LowerClicked},
      {ids::kIdBraceLeft, ui::TNotify::Clicked, &Seg2Dialog::BraceLeftClicked},
  };
  table.Connect(*this);
}

}  // namespace girdex1
