// Dialog 506 "Параметры сегмента", kind D.
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/dialogs/segment_dialogs.h"
#include "girdex1/dialogs/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"
#include "ui/message_map.h"

namespace girdex1 {

// Handlers write straight into *segment, so the segment must outlive the dialog, and edits take
// effect as they are typed rather than at OK. sprengels_.Build comes before the button row because
// its return value decides how high the row sits, and before the validators because two of them go
// onto the span and count boxes of that block.
Seg4Dialog::Seg4Dialog(ui::owl::TWindow* parent, Segment4* segment, bool upperFree)
    : LBaseDialog(parent, ids::kDlgSegmentD), segment_(segment), upperFree_(upperFree) {
  SetCaption("Параметры сегмента");
  SetClientWidth(316);
  SetClientHeight(270);
  kit::Label(this, this, "Длина по направляющей", {8, 12, 0, 0});
  length_ = kit::Edit(this, this, ids::kIdLength, {178, 8, 90, 21});
  upper_ = kit::Check(this, this, ids::kIdUpper, "Верхняя горизонталь", {8, 36, 0, 0});
  const int bottom = sprengels_.Build(this, 8, 64, true);
  kit::OkCancelHelp(this, 8, bottom + 8);
  length_->SetValidator(dt::GetValidator(kMinLength, kMaxLength, dt::kValidateReal));
  sprengels_.span->SetValidator(dt::GetValidator(kMinLength, kMaxLength, dt::kValidateReal));
  sprengels_.count->SetValidator(dt::GetValidator(0, kMaxSprengels, dt::kValidateWhole));
}

int Seg4Dialog::GetIdTopicHelp() { return ids::kHelpSegmentD; }

void Seg4Dialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  {
    const auto quiet = sprengels_.writing.Hold();
    length_->SetText(kit::TrimNumber("%f", segment_->length));
  }
  // This can change the segment as well as the box: with upperFree_ false the upper bit is cleared
  // as soon as the dialog is shown.
  ShowHorizontal(*upper_, segment_->flags, kFlagUpper, upperFree_);
  sprengels_.ShowList(segment_->spans, (segment_->flags & kFlagEvenD) != 0);
  ConvertLangSource();
}

void Seg4Dialog::LengthChanged() {
  // Text that fails the range check is ignored, so the segment keeps the last length that passed
  // while the user is still typing.
  if (length_->IsValid(false)) segment_->length = static_cast<float>(kit::EditNumber(*length_));
}

void Seg4Dialog::CountChanged() {
  // A raised writing guard means that the program is filling the boxes itself; without this test
  // such a write would be taken for a typed count and rebuild the spans.
  if (sprengels_.writing || !sprengels_.count->IsValid(false)) return;
  sprengels_.MakeEven(segment_->spans, segment_->flags, kFlagEvenD, sprengels_.TypedCount());
}

void Seg4Dialog::EvenClicked() {
  // Only a button that ends up checked acts, so a click notice from an unchecked one does not
  // rebuild the list.
  if (sprengels_.even->Checked())
    sprengels_.MakeEven(segment_->spans, segment_->flags, kFlagEvenD, sprengels_.TypedCount());
}

void Seg4Dialog::ManualClicked() {
  if (sprengels_.manual->Checked())
    sprengels_.MakeManual(segment_->spans, segment_->flags, kFlagEvenD, sprengels_.TypedCount());
}

void Seg4Dialog::ChoiceChanged() { sprengels_.ShowChosenSpan(segment_->spans); }

void Seg4Dialog::SpanChanged() { sprengels_.TakeChosenSpan(segment_->spans); }

void Seg4Dialog::UpperClicked() { TakeCheck(*upper_, segment_->flags, kFlagUpper); }

// Covers a count that stands in the box while the span list is still empty. With 3 typed and no
// spans, the list is filled with three zeros and marked as even; a list that already has entries
// is left alone, and so is a count of 0. This has to happen before the base class handles OK.
void Seg4Dialog::CmOk() {
  const int typed = sprengels_.TypedCount();
  if (typed > 0 && segment_->spans.Count() == 0) {
    segment_->spans.Fill(static_cast<std::uint32_t>(typed), 0.f);
    segment_->flags |= kFlagEvenD;
  }
  LBaseDialog::CmOk();
}

void Seg4Dialog::ConnectTable() {
  // The table holds only ids and member pointers, so one static copy serves all instances; Connect
  // binds it to this one.
  static const ui::TMessageMap<Seg4Dialog> table = {
      {ids::kIdLength, ui::TNotify::Change, &Seg4Dialog::LengthChanged},
      {ids::kIdCount, ui::TNotify::Change, &Seg4Dialog::CountChanged},
      {ids::kIdEven, ui::TNotify::Clicked, &Seg4Dialog::EvenClicked},
      {ids::kIdManual, ui::TNotify::Clicked, &Seg4Dialog::ManualClicked},
      {ids::kIdSpanChoice, ui::TNotify::SelChange, &Seg4Dialog::ChoiceChanged},
      {ids::kIdSpan, ui::TNotify::Change, &Seg4Dialog::SpanChanged},
      {ids::kIdUpper, ui::TNotify::Clicked, &Seg4Dialog::UpperClicked},
  };
  table.Connect(*this);
}

}  // namespace girdex1
