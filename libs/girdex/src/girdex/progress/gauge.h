#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The one progress window of a long run: a gauge in percent and "Прервать".
namespace girdex {

// The gauge's percentage for step n of total (the fraction dropped); -1 when it does not move.
int GaugePercent(std::uint32_t n, std::uint32_t total);

// The window as the run drives it (the forms' GaugeDialog), made by the hook the frame installs at
// load; without it no window opens and the first step stops the run.
class GaugeWindow {
 public:
  explicit GaugeWindow(std::uint32_t total) : total(total) {}
  virtual ~GaugeWindow() = default;
  virtual void ShowPercent(int percent) = 0;
  virtual bool Cancelled() const = 0;
  // Lets the host pump (a script's step on the window among them) after the run's step `step`.
  virtual void Pump(int step) = 0;
  // Full unless the run was stopped, then closed.
  virtual void Close(bool cancelled) = 0;

  std::uint32_t total;
};

using GaugeWindowHook = std::unique_ptr<GaugeWindow> (*)(const std::string& caption, std::uint32_t total);
void InstallGaugeWindow(GaugeWindowHook open);

void GaugeStart(const std::string& caption, std::uint32_t total);
// Step n (0: the next); 1 while the person has not pressed "Прервать", 0 once he has or with no
// window open.
std::uint8_t GaugeStep(std::uint32_t n = 0);
void GaugeFinish();
// The open window, or none.
GaugeWindow* OpenGauge();
std::uint32_t CountMacroObjects();
std::uint32_t CountMacroObjectsWithAttr(double key);

}  // namespace girdex
