/*
 * Shows the progress of a long calculation in a window that appears with the first step.
 * OpenProgress creates the one shared window and hands it the total, StepProgress moves its bar
 * and now and then its caption, and CloseProgress destroys it. The window takes its ids and
 * caption from a shared resource, so a library has to set its own before opening.
 */
#include "appbase/forms/progress_dlg.h"

#include "appbase/binding/lib_strings.h"
#include "platform/numtext.h"
#include "ui/progressbar.h"

namespace appbase {

namespace {

// The progress window's layout from its dialog units (254 × 16, the bar 253 × 14 at (0, 1)).
ui::mfc::DialogTemplate ProgressLayout(const ProgressResource& resource) {
  return {resource.dialogId,
          resource.caption,
          381,
          26,
          {{resource.barId, ui::mfc::Kind::Progress, ui::Rect(0, 2, 380, 25), "", 0}}};
}

ProgressResource& LibraryProgressResource() {
  static ProgressResource resource = kDadezuvoProgress;
  return resource;
}

// Above this the caption is rewritten.
constexpr float kCaptionStep = 1.1f;

}  // namespace

CDlgProgress::CDlgProgress() : CDlgProgress(LibraryProgressResource()) {}

CDlgProgress::CDlgProgress(const ProgressResource& resource)
    : ui::mfc::CDialog(ProgressLayout(resource)), resource_(resource) {
  // Must come before Create, because OnInitDialog uses bar_.
  bar_ = Item<ui::TProgressBar>(resource.barId);
  Create();
  ShowWindow(ui::mfc::SW_HIDE);
}

bool CDlgProgress::OnInitDialog() {
  ui::mfc::CDialog::OnInitDialog();
  // The whole 32-bit total: a bar range cut to 16 bits would end a long run early.
  bar_->SetRange(0, total_);
  return true;
}

void CDlgProgress::SetRangeAndStart() {
  bar_->SetRange(0, total_);
  bar_->SetPosition(0);
  started_ = true;
  if (shown_) Activate();
  // So far below zero that the next step with a caption id rewrites the caption, even at 0
  // percent.
  lastPercent_ = -100;
}

// A captionId of 0 keeps the id given earlier; if there was none, the caption is never rewritten.
void CDlgProgress::Start(std::int32_t total, std::int32_t captionId) {
  if (captionId != 0) captionId_ = captionId;
  total_ = total;
  SetRangeAndStart();
}

void CDlgProgress::Step() {
  if (!shown_) {
    ShowWindow(ui::mfc::SW_SHOWNORMAL);
    Invalidate();
    shown_ = true;
  }
  if (started_) {
    const int next = bar_->Position() + 1;
    // With restartPastEnd and a maximum of 3 the bar goes 1, 2, 3, 0; otherwise it is simply told
    // the next position.
    bar_->SetPosition(resource_.restartPastEnd && next > bar_->Max() ? 0 : next);
  } else {
    SetRangeAndStart();
  }
  if (captionId_ == 0) return;
  // An empty range counts as 0 percent, which avoids a division by zero. With a total of 200 each
  // step is 0.5: the caption is written at 0.5 and next at 2.0, since 1.5 is only 1.0 further on.
  const float percent = bar_->Max() > 0 ? static_cast<float>(bar_->Position()) / static_cast<float>(bar_->Max()) * 100.0f : 0.0f;
  if (percent - lastPercent_ > kCaptionStep) {
    lastPercent_ = percent;
    numberText_ = platform::Format(" %.0f", percent);
    SetCaption(LoadLibString(captionId_) + numberText_ + "%");
  }
}

void SetProgressResource(const ProgressResource& resource) { LibraryProgressResource() = resource; }

CDlgProgress*& CurrentProgress() {
  static CDlgProgress* current = nullptr;
  return current;
}

void OpenProgress(std::int32_t total, std::int32_t captionId) {
  delete CurrentProgress();
  CurrentProgress() = new CDlgProgress();
  CurrentProgress()->Start(total, captionId);
}

void StepProgress() {
  if (CurrentProgress() != nullptr) CurrentProgress()->Step();
}

void CloseProgress() {
  if (CurrentProgress() == nullptr) return;
  CurrentProgress()->EndDialog(ui::mfc::IDOK);
  delete CurrentProgress();
  // Later steps and a second close test for null, and OpenProgress deletes whatever the pointer
  // holds.
  CurrentProgress() = nullptr;
}

}  // namespace appbase
