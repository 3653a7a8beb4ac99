#include "symdoc/forms/timer_edit.h"

#include <cstdlib>
#include <string>

#include "ui/timer.h"

namespace symdoc {

void CTimerEdit::Restart() {
  m_bArmed = true;
  m_nElapsed = 0;
}

int CTimerEdit::SetTimer(int id, unsigned period) {
  if (timer_ == nullptr) {
    timer_ = new ui::TTimer(this);
    if (Parent()) timer_->SetParent(Parent());
  }
  timer_->SetName("Timer" + std::to_string(id));
  timer_->OnTimer = [this, id](ui::TObject*) { OnTimerMessage(id); };
  timer_->SetInterval(period);
  timer_->SetEnabled(true);
  return id;
}

void CTimerEdit::KillTimer(int id) {
  if (timer_ && id == m_nTimer) timer_->SetEnabled(false);
}

void CTimerEdit::OnTimerMessage(int id) {
  if (!m_bArmed || id != kTimerId) return;
  m_nElapsed += kTimerPeriod;
  if (m_nElapsed > m_nDelay) {
    Clamp();
    m_nElapsed = 0;
    m_bArmed = false;
  }
}

void CTimerEdit::Clamp() {
  // The C library's rule: the leading number, 0 when there is none.
  const long value = std::atol(Text().c_str());
  std::int32_t replaced;
  if (value < m_nMin) {
    replaced = m_nMin;
  } else if (value > m_nMax) {
    replaced = m_nMax;
  } else {
    return;
  }
  SetText(std::to_string(replaced));
  SelectAll();
}

}  // namespace symdoc
