#include "girdex/progress/gauge.h"

#include <memory>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/dialogs/dialog_kit.h"
#include "hostapi/attributes.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

std::unique_ptr<GaugeDialog> openGauge;
std::uint32_t stepCounter = 0;

}  // namespace

int GaugePercent(std::uint32_t n, std::uint32_t total) {
  if (total == 0 || n > total) return -1;
  return static_cast<int>(static_cast<double>(n) / total * 100.0);
}

GaugeDialog::GaugeDialog(ui::owl::TWindow* parent, const std::string& caption, std::uint32_t total)
    : LBaseDialog(parent, kDlgGauge), total(total), caption_(caption) {
  SetCaption("Выполняется процесс");
  SetClientWidth(345);
  SetClientHeight(60);
  auto* place = kit::Label(this, this, "", {8, 8, 329, 16}, kIdGauge);
  place->SetVisible(false);
  gauge = new ui::TProgressBar(this);
  gauge->SetParent(this);
  gauge->SetBounds(place->Left(), place->Top(), place->Width(), place->Height());
  gauge->SetRange(0, 100);
  gauge->SetPosition(0);
  kit::Button(this, this, kIdAbort, girdex::Text(ids::kStrAbort).c_str(), {135, 30, 75, 25});
}

void GaugeDialog::SetupWindow() {
  ui::owl::TDialog::SetupWindow();
  SetCaption(caption_);
  ConvertLangSource();
}

// "Прервать" only marks the run; the window stays until the run finishes.
void GaugeDialog::CmCancel() { cancelled = 1; }

GaugeDialog* OpenGauge() { return openGauge.get(); }

void GaugeStart(const std::string& caption, std::uint32_t total) {
  if (openGauge) return;
  stepCounter = 0;
  dt::EnableTaskAccess(0);
  openGauge = std::make_unique<GaugeDialog>(nullptr, caption, total == 0 ? CountMacroObjects() : total);
  openGauge->Create();
}

std::uint8_t GaugeStep(std::uint32_t n) {
  stepCounter = n == 0 ? stepCounter + 1 : n;
  if (!openGauge) return 0;
  GaugeDialog& g = *openGauge;
  const int percent = GaugePercent(stepCounter, g.total);
  if (!g.cancelled && percent >= 0) {
    g.gauge->SetPosition(percent);
    dt::PumpWaitingMessages(&g, static_cast<int>(stepCounter));
  }
  return g.cancelled ? 0 : 1;
}

void GaugeFinish() {
  if (!openGauge) return;
  const bool cancelled = openGauge->cancelled != 0;
  if (!cancelled) openGauge->gauge->SetPosition(100);
  openGauge->Destroy(cancelled ? ui::owl::TDialog::IDCANCEL_CODE : ui::owl::TDialog::IDOK_CODE);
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
