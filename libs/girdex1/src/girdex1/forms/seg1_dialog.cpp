// Dialog 503 "Параметры сегмента", kind E.
#include "girdex1/config/cfg_ranges.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/services.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"
#include "ui/message_map.h"

namespace girdex1 {

// Edits go straight into *segment, which must outlive the dialog. One block of sprengel controls
// serves two span lists, and the tabs choose which of them it shows.
Seg1Dialog::Seg1Dialog(ui::owl::TWindow* parent, Segment1* segment, bool upperFree, bool lowerFree)
    : SprengelSegmentDialog(parent, ids::kDlgSegmentE, segment->flags, upperFree, 338), segment_(segment),
      lowerFree_(lowerFree) {
  middle_ = kit::Check(this, this, ids::kIdMiddle, "Средняя горизонталь", {8, 58, 0, 0});
  lower_ = kit::Check(this, this, ids::kIdLower, "Нижняя горизонталь", {8, 80, 0, 0});
  tabs_ = kit::IdControl<ui::owl::TTabControl>(this, this, ids::kIdTabs, nullptr, {8, 104, 300, 24});
  const int bottom = sprengels_.Build(this, 8, 136, false);
  kit::OkCancelHelp(this, 8, bottom + 8);
  length_->SetValidator(dt::GetValidator(0, kMaxLength, dt::kValidateReal));
  // A single span may not exceed the segment's length, so this limit has to be renewed whenever
  // the length changes.
  sprengels_.span->SetValidator(dt::GetValidator(0, segment_->length, dt::kValidateReal));
  tabs_->OnChanging = [this](ui::TObject*, bool& allow) { TabChanging(allow); };
  tabs_->OnChange = [this](ui::TObject*) { TabChanged(); };
}

int Seg1Dialog::GetIdTopicHelp() { return ids::kHelpSegmentE; }

// Returns a reference, so edits made through it land in the segment's own list. Tab 0 stands for
// lowerSpans and tab 1 for upperSpans; ShownBit must follow the same mapping, or the even mark of
// one list would be applied to the other.
SArray<float>& Seg1Dialog::Shown() { return tab_ == 0 ? segment_->lowerSpans : segment_->upperSpans; }

std::uint16_t Seg1Dialog::ShownBit() const { return tab_ == 0 ? kFlagLowerEven : kFlagUpperEven; }

void Seg1Dialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  ShowLengthAndUpper(segment_->length);
  ShowHorizontal(*lower_, segment_->flags, kFlagLowerE, lowerFree_);
  ui::owl::SetCheck(*middle_, (segment_->flags & kFlagMiddle) ? 1 : 0);
  // The tabs are added only once, so running the setup again does not duplicate them.
  if (tabs_->PageCount() == 0) {
    tabs_->Add(_LoadStr_(ids::kStrTabBelow));
    tabs_->Add(_LoadStr_(ids::kStrTabAbove));
  }
  tab_ = 0;
  tabs_->SetSel(0);
  // A count is kept for each tab separately, because an empty list cannot hold it and the single
  // count box is reused when the tab changes.
  typed_[0] = static_cast<int>(segment_->lowerSpans.Count());
  typed_[1] = static_cast<int>(segment_->upperSpans.Count());
  sprengels_.ShowList(Shown(), (segment_->flags & ShownBit()) != 0);
  sprengels_.count->SetValidator(dt::GetValidator(0, kMaxSprengels, dt::kValidateWhole));
  ConvertLangSource();
}

void Seg1Dialog::TabChanging(bool& allow) {
  // An invalid count keeps the user on the current tab, before the box is refilled for the other
  // list.
  if (!sprengels_.count->IsValid(true)) allow = false;
}

void Seg1Dialog::TabChanged() {
  // Must be set before the list is shown, since Shown and ShownBit both depend on it.
  tab_ = tabs_->GetSel() == 1 ? 1 : 0;
  sprengels_.ShowList(Shown(), (segment_->flags & ShownBit()) != 0);
  {
    // A list still empty shows the count typed for it.
    const auto quiet = sprengels_.writing.Hold();
    // With typed_[1] at 4 and no upper spans, switching to tab 1 shows "4". The hold above marks
    // the write as the program's own.
    if (Shown().Count() == 0 && typed_[tab_] > 0) sprengels_.count->SetText(std::to_string(typed_[tab_]));
  }
}

void Seg1Dialog::LengthChanged() {
  // An invalid length changes neither the segment nor the span limit. After a valid 2500, spans up
  // to 2500 are accepted.
  if (!length_->IsValid(false)) return;
  segment_->length = static_cast<float>(kit::EditNumber(*length_));
  sprengels_.span->SetValidator(dt::GetValidator(0, segment_->length, dt::kValidateReal));
}

void Seg1Dialog::MiddleClicked() { TakeCheck(*middle_, segment_->flags, kFlagMiddle); }
void Seg1Dialog::LowerClicked() { TakeCheck(*lower_, segment_->flags, kFlagLowerE); }

void Seg1Dialog::CmOk() {
  // A count typed for a list that was never filled gives that many evenly spaced sprengels.
  for (int t = 0; t < 2; ++t) {
    // Both lists are checked, not just the one on the visible tab. With typed_[0] at 3 and
    // lowerSpans empty, the list gets three zeros and kFlagLowerEven is set; a count of 0 or a
    // list that already has entries is left alone.
    auto& list = t == 0 ? segment_->lowerSpans : segment_->upperSpans;
    if (typed_[t] > 0 && list.Count() == 0) {
      list.Fill(static_cast<std::uint32_t>(typed_[t]), 0.f);
      segment_->flags |= t == 0 ? kFlagLowerEven : kFlagUpperEven;
    }
  }
  // Comes last, so the lists are complete before the base class handles OK.
  LBaseDialog::CmOk();
}

void Seg1Dialog::ConnectTable() {
  static const ui::TMessageMap<Seg1Dialog> table = {
      {ids::kIdLength, ui::TNotify::Change, &Seg1Dialog::LengthChanged},
      {ids::kIdCount, ui::TNotify::Change, &Seg1Dialog::CountChanged},
      {ids::kIdEven, ui::TNotify::Clicked, &Seg1Dialog::EvenClicked},
      {ids::kIdManual, ui::TNotify::Clicked, &Seg1Dialog::ManualClicked},
      {ids::kIdSpanChoice, ui::TNotify::SelChange, &Seg1Dialog::ChoiceChanged},
      {ids::kIdSpan, ui::TNotify::Change, &Seg1Dialog::SpanChanged},
      {ids::kIdUpper, ui::TNotify::Clicked, &Seg1Dialog::UpperClicked},
      {ids::kIdMiddle, ui::TNotify::Clicked, &Seg1Dialog::MiddleClicked},
      {ids::kIdLower, ui::TNotify::Clicked, &Seg1Dialog::LowerClicked},
  };
  table.Connect(*this);
}

}  // namespace girdex1
