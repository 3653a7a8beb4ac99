#pragma once

#include <cstdint>

#include "ui/edit.h"

namespace ui {
class TTimer;
}

namespace symdoc {

// A whole-number edit that pulls its value back into [m_nMin, m_nMax] once typing pauses: the owner
// sets the range, starts the edit's timer (kTimerId, kTimerPeriod) and calls Restart on every change.
class CTimerEdit : public ui::TEdit {
 public:
  static constexpr int kTimerId = 1000000;
  static constexpr unsigned kTimerPeriod = 100, kDefaultDelay = 1000;

  explicit CTimerEdit(ui::TComponent* owner) : ui::TEdit(owner) {}

  void Restart();
  // The edit's own window timer: "Timer<id>" beside it, ticking into OnTimerMessage.
  int SetTimer(int id, unsigned period);
  void KillTimer(int id);
  ui::TTimer* Timer() const { return timer_; }
  // One timer message of that id.
  void OnTimerMessage(int id);

  int m_nTimer = 0;
  std::uint32_t m_nElapsed = 0;
  std::uint32_t m_nDelay = 0;
  bool m_bArmed = false;
  std::int32_t m_nMin = 0;
  std::int32_t m_nMax = 0;

 private:
  void Clamp();
  ui::TTimer* timer_ = nullptr;
};

}  // namespace symdoc
