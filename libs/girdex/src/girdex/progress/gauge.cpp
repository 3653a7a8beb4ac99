/*
 * Drives one shared progress window through a run: GaugeStart opens it, GaugeStep advances it and
 * reports whether to go on, and GaugeFinish closes it. The window and the step counter are
 * file-wide state, so runs cannot nest. The two counting functions walk the document's objects or
 * attributes to supply totals.
 */
#include "girdex/progress/gauge.h"

#include <memory>

#include "hostapi/attributes.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace {

GaugeWindowHook openHook = nullptr;
std::unique_ptr<GaugeWindow> openGauge;
std::uint32_t stepCounter = 0;

}  // namespace

int GaugePercent(std::uint32_t n, std::uint32_t total) {
  if (total == 0 || n > total) return -1;
  return static_cast<int>(static_cast<double>(n) / total * 100.0);
}

void InstallGaugeWindow(GaugeWindowHook open) { openHook = open; }

GaugeWindow* OpenGauge() { return openGauge.get(); }

void GaugeStart(const std::string& caption, std::uint32_t total) {
  // A start while a window is open is ignored; the running gauge keeps its counter and total.
  if (openGauge) return;
  stepCounter = 0;
  dt::EnableTaskAccess(0);
  if (openHook != nullptr) openGauge = openHook(caption, total == 0 ? CountMacroObjects() : total);
}

std::uint8_t GaugeStep(std::uint32_t n) {
  // An explicit n also moves the counter, so a later call with 0 continues from n + 1.
  stepCounter = n == 0 ? stepCounter + 1 : n;
  if (!openGauge) return 0;
  GaugeWindow& g = *openGauge;
  // Past the total the percentage is -1: the window is neither moved nor pumped, yet the run may
  // go on.
  const int percent = GaugePercent(stepCounter, g.total);
  if (!g.Cancelled() && percent >= 0) {
    g.ShowPercent(percent);
    g.Pump(static_cast<int>(stepCounter));
  }
  // Asked again after Pump, so a cancel made during the pump stops the run at this very step.
  return g.Cancelled() ? 0 : 1;
}

void GaugeFinish() {
  if (!openGauge) return;
  openGauge->Close(openGauge->Cancelled());
  openGauge.reset();
  dt::EnableTaskAccess(1);
  stepCounter = 0;
}

std::uint32_t CountMacroObjects() {
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
  if (it == 0) return 0;
  std::uint32_t n = 0;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0 && dt::ExistObj(o);
       o = dt::MoveIterator(it, dt::kNextObject))
    ++n;
  dt::DeleteIterator(it);
  return n;
}

// Counts attributes rather than distinct owners, and stops at the first attribute whose owner no
// longer exists.
std::uint32_t CountMacroObjectsWithAttr(double key) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key));
  if (it == 0) return 0;
  std::uint32_t n = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    if (!dt::ExistObj(owner)) break;
    n += dt::ObjectType(owner) == dt::MACRO_OBJ;
  }
  dt::DeleteAttrIterator(it);
  return n;
}

}  // namespace girdex
