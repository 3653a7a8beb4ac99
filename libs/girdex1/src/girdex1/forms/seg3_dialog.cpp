// Dialog 505 "Параметры сегмента", kind C.
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/geometry.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/grid.h"
#include "girdex1/module/resource_ids.h"
#include "ui/message_map.h"

namespace girdex1 {

// Only the length gets its validator here. The limit of the gusset height depends on the grid's
// leg angle and is set in SetupWindow.
Seg3Dialog::Seg3Dialog(ui::owl::TWindow* parent, Segment3* segment, bool upperFree, bool lowerFree)
    : OneValueSegmentDialog(parent, ids::kDlgSegmentC, segment->flags, upperFree, lowerFree,
                            {ids::kIdGussetGroup, "Параметры косынки", ids::kIdToLower, "До нижней горизонтали",
                             "Высота косынки", ids::kIdGussetHeight}),
      segment_(segment) {
  length_->SetValidator(dt::GetValidator(kMinLength, kMaxLength, dt::kValidateReal));
}

int Seg3Dialog::GetIdTopicHelp() { return ids::kHelpSegmentC; }

// The scheme's leg angle, the one the drawing takes, also after the length changed.
double Seg3Dialog::FullHeight() const { return dt::SinD(segment_->grid->LegAngle(-1)) * segment_->length; }

// The limit is the length times the sine of the leg angle: with a sine of 0.5 and a length of
// 1000, heights from 0 to 500 are accepted. It has to be renewed after each change of length.
void Seg3Dialog::MakeHeightValidator() {
  value_->SetValidator(dt::GetValidator(0, static_cast<float>(FullHeight()), dt::kValidateReal));
}

void Seg3Dialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  // Keeps ToLowerClicked idle while the controls are being filled, so setting the check box below
  // cannot recalculate the height.
  ready_ = false;
  MakeHeightValidator();
  {
    // Without the hold, the change handlers would read the texts back, and a height of 123.456,
    // shown as "123.46", would be stored rounded.
    const auto quiet = writing_.Hold();
    length_->SetText(kit::TrimNumber("%f", segment_->length));
    value_->SetText(kit::TrimNumber("%.2f", segment_->gussetHeight));
  }
  ShowHorizontals();
  ui::owl::SetCheck(*check_, (segment_->flags & kFlagToLower) ? 1 : 0);
  // The height can be typed only while it is not derived from the length.
  value_->SetEnabled((segment_->flags & kFlagToLower) == 0);
  ConvertLangSource();
  ready_ = true;
}

void Seg3Dialog::LengthChanged() {
  if (writing_ || !length_->IsValid(false)) return;
  segment_->length = static_cast<float>(kit::EditNumber(*length_));
  MakeHeightValidator();
  // Called after the new length is stored and the limit renewed, so a height tied to the lower
  // horizontal follows at once. When the box is unchecked, the typed height stays.
  ToLowerClicked();
}

void Seg3Dialog::HeightChanged() {
  if (writing_ || !value_->IsValid(false)) return;
  segment_->gussetHeight = static_cast<float>(kit::EditNumber(*value_));
}

void Seg3Dialog::ToLowerClicked() {
  if (!ready_) return;
  const bool toLower = check_->Checked();
  TakeCheck(*check_, segment_->flags, kFlagToLower);
  value_->SetEnabled(!toLower);
  if (toLower) {
    // The segment gets the unrounded height; only the text is cut to two decimals. The hold on the
    // next line stops HeightChanged from reading that text back over it.
    segment_->gussetHeight = static_cast<float>(FullHeight());
    const auto quiet = writing_.Hold();
    value_->SetText(kit::TrimNumber("%.2f", segment_->gussetHeight));
  }
}

void Seg3Dialog::ConnectTable() {
  static const ui::TMessageMap<Seg3Dialog> table = {
      {ids::kIdLength, ui::TNotify::Change, &Seg3Dialog::LengthChanged},
      {ids::kIdGussetHeight, ui::TNotify::Change, &Seg3Dialog::HeightChanged},
      {ids::kIdToLower, ui::TNotify::Clicked, &Seg3Dialog::ToLowerClicked},
      {ids::kIdUpper, ui::TNotify::Clicked, &Seg3Dialog::UpperClicked},
      {ids::kIdLower, ui::TNotify::Clicked, &Seg3Dialog::LowerClicked},
  };
  table.Connect(*this);
}

}  // namespace girdex1
