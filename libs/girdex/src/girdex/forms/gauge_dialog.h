#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "girdex/progress/gauge.h"
#include "girdex1/forms/lbase_dialog.h"
#include "ui/progressbar.h"

namespace girdex {

inline constexpr int kDlgGauge = 1024;
inline constexpr int kIdGauge = 1025;
inline constexpr int kIdAbort = 2;

// The progress window, modeless while the run goes on.
class GaugeDialog : public girdex1::LBaseDialog, public GaugeWindow {
 public:
  GaugeDialog(ui::owl::TWindow* parent, const std::string& caption, std::uint32_t total);
  void SetupWindow() override;
  void CmCancel() override;

  void ShowPercent(int percent) override;
  bool Cancelled() const override { return cancelled != 0; }
  void Pump(int step) override;
  void Close(bool stopped) override;

  std::uint8_t cancelled = 0;
  ui::TProgressBar* gauge;

 private:
  std::string caption_;
};

// The hook the frame installs: the window made and shown.
std::unique_ptr<GaugeWindow> OpenGaugeDialog(const std::string& caption, std::uint32_t total);

}  // namespace girdex
