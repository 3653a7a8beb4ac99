/*
 * Links the sprengel boxes of a segment dialog to a list of spans and to one bit in the segment's
 * flags, set for even spacing and clear for spans typed by hand. Change notifications go to
 * SprengelSegmentDialog, which asks its virtual methods for the list and bit shown and passes them
 * to SprengelControls. The controls edit that list in place and then refill the boxes. Since
 * writing a box can raise the same notification as typing, such writes hold the shared writing
 * flag, and the count and span handlers return while it is held.
 */
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"
#include "platform/numtext.h"

namespace girdex1 {

int SprengelControls::Build(ui::owl::TDialog* d, int left, int top, bool idLabels) {
  kit::Label(d, d, "Количество шпренгелей", {left, top + 4, 0, 0});
  count = kit::Edit(d, d, ids::kIdCount, {left + 170, top, 60, 21});
  auto* frame = kit::IdControl<ui::TGroupBox>(d, d, -1, "", {left, top + 28, 300, 64});
  auto* hidden = kit::IdControl<ui::TGroupBox>(d, d, ids::kIdHiddenGroup, "", {left, top + 28, 300, 64});
  hidden->SetVisible(false);
  // Both radios have the frame as parent, so their coordinates count from its corner and not from
  // left and top.
  even = kit::Radio(d, frame, ids::kIdEven, "Равномерное расположение", {10, 16, 0, 0});
  manual = kit::Radio(d, frame, ids::kIdManual, "Ручное задание", {10, 38, 0, 0});
  choiceLabel = kit::Label(d, d, "Пролет", {left, top + 104, 0, 0}, idLabels ? ids::kIdSpanChoiceLabel : -1);
  choice = kit::IdControl<ui::TComboBox>(d, d, ids::kIdSpanChoice, nullptr, {left + 170, top + 100, 60, 21});
  // A pure drop-down list takes no typed text, so ItemIndex can serve directly as an index into
  // the spans.
  choice->SetStyle(ui::csDropDownList);
  spanLabel = kit::Label(d, d, "Длина пролета", {left, top + 132, 0, 0}, idLabels ? ids::kIdSpanLabel : -1);
  span = kit::Edit(d, d, ids::kIdSpan, {left + 170, top + 128, 90, 21});
  // The last box starts at top + 128 and is 21 high, so 7 pixels are left before the next control.
  return top + 156;
}

// Numbers shown start at 1 while list indices start at 0. A refill moves the choice back to the
// first span, and an empty list clears the span box.
void SprengelControls::FillChoice(const SArray<float>& list) {
  const auto quiet = writing.Hold();
  choice->Clear();
  for (std::uint32_t i = 0; i < list.Count(); ++i) choice->Items().Add(platform::FormatInt(i + 1));
  if (list.Count() > 0) {
    choice->SetItemIndex(0);
    span->SetText(kit::TrimNumber("%f", list[0]));
  } else {
    span->SetText("");
  }
}

void SprengelControls::ShowList(const SArray<float>& list, bool evenBit) {
  {
    // Without the hold, writing the count would run CountChanged, and its MakeEven would replace
    // spans typed by hand with zeros.
    const auto quiet = writing.Hold();
    count->SetText(platform::FormatInt(list.Count()));
  }
  FillChoice(list);
  ShowSpacing(list, evenBit);
}

// Sets which boxes can be used from the bit and the list together. Three spans with the bit clear
// enable the span boxes; the same three with it set leave just the radios enabled; an empty list
// disables both groups.
void SprengelControls::ShowSpacing(const SArray<float>& list, bool evenBit) {
  ui::owl::SetCheck(*even, evenBit ? ui::owl::BF_CHECKED : ui::owl::BF_UNCHECKED);
  ui::owl::SetCheck(*manual, evenBit ? ui::owl::BF_UNCHECKED : ui::owl::BF_CHECKED);
  // With no span to choose, an empty span box would keep OK from closing the dialog: it stays off.
  const bool any = list.Count() > 0;
  const bool byHand = !evenBit && any;
  choice->SetEnabled(byHand);
  span->SetEnabled(byHand);
  choiceLabel->SetEnabled(byHand);
  spanLabel->SetEnabled(byHand);
  even->SetEnabled(any);
  manual->SetEnabled(any);
}

int SprengelControls::TypedCount() const { return kit::EditWhole(*count); }

// Refills the whole list, so lengths typed by hand are lost; n = 0 leaves no spans.
void SprengelControls::MakeEven(SArray<float>& list, std::uint16_t& flags, std::uint16_t bit, int n) {
  list.Fill(static_cast<std::uint32_t>(n), 0.f);
  flags |= bit;
  FillChoice(list);
  ShowSpacing(list, true);
}

// Existing spans stay as starting values for hand editing, and n matters just for an empty list.
// The mask clears this one bit and keeps the other flags.
void SprengelControls::MakeManual(SArray<float>& list, std::uint16_t& flags, std::uint16_t bit, int n) {
  if (list.Count() == 0) list.Fill(static_cast<std::uint32_t>(n), 0.f);
  flags &= static_cast<std::uint16_t>(~bit);
  FillChoice(list);
  ShowSpacing(list, false);
}

void SprengelControls::ShowChosenSpan(const SArray<float>& list) {
  const int i = choice->ItemIndex();
  // The index is -1 when nothing is chosen, and the unsigned cast is reached only after that test.
  if (i < 0 || static_cast<std::uint32_t>(i) >= list.Count()) return;
  const auto quiet = writing.Hold();
  span->SetText(kit::TrimNumber("%f", list[static_cast<std::uint32_t>(i)]));
}

void SprengelControls::TakeChosenSpan(SArray<float>& list) {
  // While the dialog itself fills the box, its trimmed text must not be read back over the stored
  // float. Rejected text leaves the span as it was.
  if (writing || !span->IsValid(false)) return;
  const int i = choice->ItemIndex();
  if (i < 0 || static_cast<std::uint32_t>(i) >= list.Count()) return;
  list[static_cast<std::uint32_t>(i)] = static_cast<float>(kit::EditNumber(*span));
}

// flags_ is bound to the caller's variable, so each handler's change reaches the segment at once,
// before OK.
SprengelSegmentDialog::SprengelSegmentDialog(ui::owl::TWindow* parent, int resourceId, std::uint16_t& flags,
                                             bool upperFree, int height)
    : LBaseDialog(parent, resourceId), flags_(flags), upperFree_(upperFree) {
  SetCaption("Параметры сегмента");
  SetClientWidth(316);
  SetClientHeight(height);
  kit::Label(this, this, "Длина по направляющей", {8, 12, 0, 0});
  length_ = kit::Edit(this, this, ids::kIdLength, {178, 8, 90, 21});
  upper_ = kit::Check(this, this, ids::kIdUpper, "Верхняя горизонталь", {8, 36, 0, 0});
}

void SprengelSegmentDialog::ShowLengthAndUpper(float length) {
  {
    const auto quiet = sprengels_.writing.Hold();
    length_->SetText(kit::TrimNumber("%f", length));
  }
  ShowHorizontal(*upper_, flags_, kFlagUpper, upperFree_);
}

void SprengelSegmentDialog::CountChanged() {
  // A valid count returns the list to even spacing: typing 4 over three manual spans gives four
  // zeros. NoteTyped has to come before TypedForShown, because a derived dialog may return the
  // number noted there instead of reading the box.
  if (sprengels_.writing || !sprengels_.count->IsValid(false)) return;
  NoteTyped(sprengels_.TypedCount());
  sprengels_.MakeEven(Shown(), flags_, ShownBit(), TypedForShown());
}

void SprengelSegmentDialog::EvenClicked() {
  // The check matters because MakeEven wipes the spans: a click notice that leaves this radio
  // unchecked must do nothing.
  if (sprengels_.even->Checked()) sprengels_.MakeEven(Shown(), flags_, ShownBit(), TypedForShown());
}

void SprengelSegmentDialog::ManualClicked() {
  if (sprengels_.manual->Checked()) sprengels_.MakeManual(Shown(), flags_, ShownBit(), TypedForShown());
}

void SprengelSegmentDialog::ChoiceChanged() { sprengels_.ShowChosenSpan(Shown()); }

void SprengelSegmentDialog::SpanChanged() { sprengels_.TakeChosenSpan(Shown()); }

void SprengelSegmentDialog::UpperClicked() { TakeCheck(*upper_, flags_, kFlagUpper); }

}  // namespace girdex1
