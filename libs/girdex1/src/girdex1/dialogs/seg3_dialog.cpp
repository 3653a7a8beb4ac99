// Dialog 505 "Параметры сегмента", kind C.
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/dialogs/segment_dialogs.h"
#include "girdex1/dialogs/dialog_kit.h"
#include "hostapi/geometry.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/grid.h"
#include "girdex1/module/resource_ids.h"
#include "ui/message_map.h"

namespace girdex1 {

Seg3Dialog::Seg3Dialog(ui::owl::TWindow* parent, Segment3* segment, bool upperFree, bool lowerFree)
    : LBaseDialog(parent, ids::kDlgSegmentC), segment_(segment), upperFree_(upperFree), lowerFree_(lowerFree) {
  SetCaption("Параметры сегмента");
  SetClientWidth(276);
  SetClientHeight(206);
  kit::Label(this, this, "Длина по направляющей", {8, 12, 0, 0});
  length_ = kit::Edit(this, this, ids::kIdLength, {178, 8, 90, 21});
  upper_ = kit::Check(this, this, ids::kIdUpper, "Верхняя горизонталь", {8, 36, 0, 0});
  lower_ = kit::Check(this, this, ids::kIdLower, "Нижняя горизонталь", {8, 58, 0, 0});
  auto* gusset = kit::IdControl<ui::TGroupBox>(this, this, ids::kIdGussetGroup, "Параметры косынки", {8, 82, 260, 82});
  toLower_ = kit::Check(this, gusset, ids::kIdToLower, "До нижней горизонтали", {10, 20, 0, 0});
  kit::Label(this, gusset, "Высота косынки", {10, 50, 0, 0});
  height_ = kit::Edit(this, gusset, ids::kIdGussetHeight, {166, 46, 84, 21});
  kit::OkCancelHelp(this, 8, 174);
  // Only the length gets its limits here. The height's limit depends on the grid's leg angle as
  // well as the length, and SetupWindow sets it.
  length_->SetValidator(dt::GetValidator(kMinLength, kMaxLength, dt::kValidateReal));
}

int Seg3Dialog::GetIdTopicHelp() { return ids::kHelpSegmentC; }

// The scheme's leg angle, the one the drawing takes, also after the length changed.
double Seg3Dialog::FullHeight() const { return dt::SinD(segment_->grid->LegAngle(-1)) * segment_->length; }

void Seg3Dialog::MakeHeightValidator() {
  height_->SetValidator(dt::GetValidator(0, static_cast<float>(FullHeight()), dt::kValidateReal));
}

void Seg3Dialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  // Until the boxes show the segment's flags, ToLowerClicked must do nothing; run early, it would
  // read an unset box and clear kFlagToLower.
  ready_ = false;
  MakeHeightValidator();
  {
    // While this hold lives, the edit handlers return at once. Without it the height, shown with
    // two decimals, could be read back rounded: 123.456 would become 123.46. The braces end the
    // hold before the rest of the setup.
    const auto quiet = writing_.Hold();
    length_->SetText(kit::TrimNumber("%f", segment_->length));
    height_->SetText(kit::TrimNumber("%.2f", segment_->gussetHeight));
  }
  upper_->SetEnabled(upperFree_);
  if (!upperFree_) segment_->flags &= static_cast<std::uint16_t>(~kFlagUpper);
  lower_->SetEnabled(lowerFree_);
  if (!lowerFree_) segment_->flags &= static_cast<std::uint16_t>(~kFlagLowerBC);
  ui::owl::SetCheck(*upper_, (segment_->flags & kFlagUpper) ? 1 : 0);
  ui::owl::SetCheck(*lower_, (segment_->flags & kFlagLowerBC) ? 1 : 0);
  ui::owl::SetCheck(*toLower_, (segment_->flags & kFlagToLower) ? 1 : 0);
  // The height can be typed only while the gusset does not reach the lower horizontal; otherwise
  // it is computed.
  height_->SetEnabled((segment_->flags & kFlagToLower) == 0);
  ConvertLangSource();
  ready_ = true;
}

// Ends in ToLowerClicked so that a computed height follows the length: at sine 0.5, going from
// 2000 to 3000 moves it from 1000 to 1500. With the box off, the stored height is left alone.
void Seg3Dialog::LengthChanged() {
  if (writing_ || !length_->IsValid(false)) return;
  segment_->length = static_cast<float>(kit::EditNumber(*length_));
  MakeHeightValidator();
  ToLowerClicked();
}

// The hold test keeps text written by the dialog itself from replacing the more precise stored
// height.
void Seg3Dialog::HeightChanged() {
  if (writing_ || !height_->IsValid(false)) return;
  segment_->gussetHeight = static_cast<float>(kit::EditNumber(*height_));
}

void Seg3Dialog::ToLowerClicked() {
  if (!ready_) return;
  const bool toLower = toLower_->Checked();
  segment_->flags = toLower ? (segment_->flags | kFlagToLower) : (segment_->flags & ~kFlagToLower);
  height_->SetEnabled(!toLower);
  if (toLower) {
    // The segment takes the height at float precision and the edit only its two-decimal form, so
    // 866.0254 is shown as 866.03. The hold on the next line covers that write.
    segment_->gussetHeight = static_cast<float>(FullHeight());
    const auto quiet = writing_.Hold();
    height_->SetText(kit::TrimNumber("%.2f", segment_->gussetHeight));
  }
}

void Seg3Dialog::UpperClicked() {
  segment_->flags = upper_->Checked() ? (segment_->flags | kFlagUpper) : (segment_->flags & ~kFlagUpper);
}
void Seg3Dialog::LowerClicked() {
  segment_->flags = lower_->Checked() ? (segment_->flags | kFlagLowerBC) : (segment_->flags & ~kFlagLowerBC);
}

// The length and height handlers run on each change of text, so they meet half-typed numbers and
// must check validity themselves.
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
