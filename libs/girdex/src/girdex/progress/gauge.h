#pragma once

#include <cstdint>
#include <string>

#include "girdex1/dialogs/lbase_dialog.h"
#include "ui/progressbar.h"

// The one progress window of a long run: a gauge in percent and "Прервать".
namespace girdex {

inline constexpr int kDlgGauge = 1024;
inline constexpr int kIdGauge = 1025;
inline constexpr int kIdAbort = 2;

// The gauge's percentage for step n of total (the fraction dropped); -1 when it does not move.
int GaugePercent(std::uint32_t n, std::uint32_t total);

class GaugeDialog : public LBaseDialog {
 public:
  GaugeDialog(ui::owl::TWindow* parent, const std::string& caption, std::uint32_t total);
  void SetupWindow() override;
  void CmCancel() override;

  std::uint32_t total;
  std::uint8_t cancelled = 0;
  ui::TProgressBar* gauge;

 private:
  std::string caption_;
};

void GaugeStart(const std::string& caption, std::uint32_t total);
// Step n (0: the next); 1 while the person has not pressed "Прервать", 0 once he has or with no
// window open.
std::uint8_t GaugeStep(std::uint32_t n = 0);
void GaugeFinish();
// The open window, or none.
GaugeDialog* OpenGauge();
std::uint32_t CountMacroObjects();
std::uint32_t CountMacroObjectsWithAttr(double key);

}  // namespace girdex
