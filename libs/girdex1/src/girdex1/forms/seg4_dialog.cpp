// Dialog 506 "Параметры сегмента", kind D.
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"
#include "ui/message_map.h"

namespace girdex1 {

// The base takes segment->flags by reference, so the checkbox and radio handlers write straight
// into the segment, which must outlive the dialog. The base constructor has already made length_
// and upper_, and the body relies on length_.
Seg4Dialog::Seg4Dialog(ui::owl::TWindow* parent, Segment4* segment, bool upperFree)
    : SprengelSegmentDialog(parent, ids::kDlgSegmentD, segment->flags, upperFree, 270), segment_(segment) {
  // Build starts at 64 and returns 220, which puts the buttons at 228 in a client area 270 high.
  const int bottom = sprengels_.Build(this, 8, 64, true);
  kit::OkCancelHelp(this, 8, bottom + 8);
  length_->SetValidator(dt::GetValidator(kMinLength, kMaxLength, dt::kValidateReal));
  sprengels_.span->SetValidator(dt::GetValidator(kMinLength, kMaxLength, dt::kValidateReal));
  sprengels_.count->SetValidator(dt::GetValidator(0, kMaxSprengels, dt::kValidateWhole));
}

int Seg4Dialog::GetIdTopicHelp() { return ids::kHelpSegmentD; }

SArray<float>& Seg4Dialog::Shown() { return segment_->spans; }

std::uint16_t Seg4Dialog::ShownBit() const { return kFlagEvenD; }

// The base sets up the window first, because the calls after it write into its controls.
void Seg4Dialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  ShowLengthAndUpper(segment_->length);
  sprengels_.ShowList(segment_->spans, (segment_->flags & kFlagEvenD) != 0);
  ConvertLangSource();
}

// Text the validator rejects, such as a half-typed number, leaves the last valid length in the
// segment.
void Seg4Dialog::LengthChanged() {
  if (length_->IsValid(false)) segment_->length = static_cast<float>(kit::EditNumber(*length_));
}

void Seg4Dialog::CmOk() {
  const int typed = sprengels_.TypedCount();
  // A positive count with no spans behind it still yields sprengels: a typed 3 gives three spans
  // of 0 and the even bit. It must happen before the base handler accepts the dialog. A list that
  // already has spans is left alone, which keeps lengths typed by hand.
  if (typed > 0 && segment_->spans.Count() == 0) {
    segment_->spans.Fill(static_cast<std::uint32_t>(typed), 0.f);
    segment_->flags |= kFlagEvenD;
  }
  LBaseDialog::CmOk();
}

void Seg4Dialog::ConnectTable() {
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
