// Dialog 504 "Параметры сегмента", kind B.
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"
#include "ui/message_map.h"

namespace girdex1 {

// The value box of the shared layout is given kIdCount as its id, so in this dialog a change of
// kIdCount means the distance to the brace, not a number of sprengels. The base class keeps a
// reference to segment->flags, so the segment must outlive the dialog.
Seg2Dialog::Seg2Dialog(ui::owl::TWindow* parent, Segment2* segment, bool upperFree, bool lowerFree)
    : OneValueSegmentDialog(parent, ids::kDlgSegmentB, segment->flags, upperFree, lowerFree,
                            {ids::kIdBraceGroup, "Параметры раскоса", ids::kIdBraceLeft, "Раскос слева",
                             "Расстояние до раскоса :", ids::kIdCount}),
      segment_(segment) {
  length_->SetValidator(dt::GetValidator(0, kMaxLength, dt::kValidateReal));
  value_->SetValidator(dt::GetValidator(0, segment_->length, dt::kValidateReal));
}

int Seg2Dialog::GetIdTopicHelp() { return ids::kHelpSegmentB; }

void Seg2Dialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  // Taken before either box is written, so whatever a change handler does during the first write
  // cannot alter the distance shown.
  const float distance = segment_->braceDistance;
  length_->SetText(kit::TrimNumber("%f", segment_->length));
  value_->SetText(kit::TrimNumber("%f", distance));
  ShowHorizontals();
  ui::owl::SetCheck(*check_, (segment_->flags & kFlagBraceLeft) ? 1 : 0);
  ConvertLangSource();
}

void Seg2Dialog::LengthChanged() {
  if (!length_->IsValid(false)) return;
  segment_->length = static_cast<float>(kit::EditNumber(*length_));
  // The brace cannot be farther away than the segment is long: a length of 2000 limits the
  // distance to 0 to 2000. Only the validator is renewed here; the stored distance is not
  // recalculated.
  value_->SetValidator(dt::GetValidator(0, segment_->length, dt::kValidateReal));
}

void Seg2Dialog::DistanceChanged() {
  // Text outside the current limit is ignored, and the segment keeps its previous distance.
  if (value_->IsValid(false)) segment_->braceDistance = static_cast<float>(kit::EditNumber(*value_));
}

void Seg2Dialog::BraceLeftClicked() { TakeCheck(*check_, segment_->flags, kFlagBraceLeft); }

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
