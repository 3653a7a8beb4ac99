#pragma once

#include <cstdint>
#include <string>

#include "appbase/host/progress_steps.h"
#include "appbase/forms/dlg_base.h"

namespace ui {
class TProgressBar;
}

namespace appbase {

// The progress window's resource in the library that compiles the layer in.
struct ProgressResource {
  int dialogId;
  int barId;
  std::string caption;
  // The bar starts again at 0 once it has passed its end (Distribu's).
  bool restartPastEnd;
};
inline const ProgressResource kDadezuvoProgress{9095, 9053, "Расчет величины освещенности в точке", false};
inline const ProgressResource kDistribuProgress{1003, 1004, "Расчет", true};

// The library's progress window: a modeless dialog, hidden until the first step, with one bar and the
// percentage done in its caption. The caption changes when the percentage grew by more than 1.1 points.
class CDlgProgress : public ui::mfc::CDialog {
 public:
  explicit CDlgProgress(const ProgressResource& resource);
  explicit CDlgProgress();

  void Start(std::int32_t total, std::int32_t captionId);
  void Step();

  bool Started() const { return started_; }
  bool Shown() const { return shown_; }
  std::int32_t Total() const { return total_; }
  float LastPercent() const { return lastPercent_; }
  ui::TProgressBar& Bar() const { return *bar_; }

 protected:
  bool OnInitDialog() override;

 private:
  void SetRangeAndStart();
  ProgressResource resource_;
  bool started_ = false;
  bool shown_ = false;
  std::int32_t captionId_ = 0;
  std::int32_t total_ = 100;
  float lastPercent_ = -100;
  std::string numberText_;
  ui::TProgressBar* bar_ = nullptr;
};

// The resource the library's progress window is made from (Dadezuvo's unless a library sets its own).
void SetProgressResource(const ProgressResource& resource);
// The library-wide progress window: a new one replaces an open one; steps and closing without one do
// nothing.
void OpenProgress(std::int32_t total, std::int32_t captionId);
void StepProgress();
void CloseProgress();
CDlgProgress*& CurrentProgress();
// The library-wide window as the hooks a model drives (host/progress_steps.h).
inline ProgressHooks WindowProgress() { return {&OpenProgress, &StepProgress, &CloseProgress}; }

}  // namespace appbase
