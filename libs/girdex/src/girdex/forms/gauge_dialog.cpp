#include "girdex/forms/gauge_dialog.h"

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/dialogs.h"

namespace girdex {
namespace kit = girdex1::kit;

GaugeDialog::GaugeDialog(ui::owl::TWindow* parent, const std::string& caption, std::uint32_t total)
    : LBaseDialog(parent, kDlgGauge), GaugeWindow(total), caption_(caption) {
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

void GaugeDialog::ShowPercent(int percent) { gauge->SetPosition(percent); }

void GaugeDialog::Pump(int step) { dt::PumpWaitingMessages(this, step); }

void GaugeDialog::Close(bool stopped) {
  if (!stopped) gauge->SetPosition(100);
  Destroy(stopped ? ui::owl::TDialog::IDCANCEL_CODE : ui::owl::TDialog::IDOK_CODE);
}

std::unique_ptr<GaugeWindow> OpenGaugeDialog(const std::string& caption, std::uint32_t total) {
  auto window = std::make_unique<GaugeDialog>(nullptr, caption, total);
  window->Create();
  return window;
}

}  // namespace girdex
