#include "vediruvavor/forms/layer_dlg.h"

#include <algorithm>

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "platform/codepage.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

constexpr std::uint32_t kLayerHelpTopic = 2121;
constexpr int kLayerNumberError = 642, kLayerRange = 6014, kLayerTaken = 6015, kNoLevel = 559;
constexpr std::size_t kLayerNameChars = 40;
constexpr int kNumberKeys = 7;

std::string LayerText(int id) { return dialogs::TheDialogHost().Text(id); }

}  // namespace

TSNewLayerDlg::TSNewLayerDlg(ui::TComponent* owner) : dialogs::TDlg(owner) {
  SetName("TSNewLayerDlg");
  SetCaption("Атрибуты слоя");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poMainFormCenter);
  SetClientWidth(330);
  SetClientHeight(170);
  ui::NewControl<ui::TLabel>(this, this, "", "Номер", {8, 12, 60, 13});
  pEditNomer = ui::NewControl<ui::TEdit>(this, this, "pEditNomer", {72, 8, 40, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "Имя", {120, 12, 30, 13});
  pEditMarka = ui::NewControl<ui::TEdit>(this, this, "pEditMarka", {154, 8, 168, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "Высотная отметка этажа, м", {8, 44, 220, 13});
  pEditHeight = ui::NewControl<ui::TEdit>(this, this, "pEditHeight", {232, 40, 90, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "Высотная отметка вентиляции, м", {8, 76, 220, 13});
  pEditHeightVent = ui::NewControl<ui::TEdit>(this, this, "pEditHeightVent", {232, 72, 90, 21});
  // The second OK checks the number before closing; the first only closes.
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {8, 136, 75, 25}, ui::mrOk);
  pButtonOk->SetTabStop(false);
  pButtonOK2 = ui::NewButton(this, this, "pButtonOK2", "OK", {8, 136, 75, 25});
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {90, 136, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {172, 136, 75, 25});
  pEditMarka->OnExit = ui::Bind(this, &TSNewLayerDlg::NameExit);
  pEditHeight->OnExit = ui::Bind(this, &TSNewLayerDlg::LevelExit);
  pEditHeightVent->OnExit = ui::Bind(this, &TSNewLayerDlg::LevelExit);
  pButtonOK2->OnClick = ui::Bind(this, &TSNewLayerDlg::Ok2Click);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  pEditNomer->OnKeyPress = [this](ui::TObject*, ui::TChar& key) {
    FilterNumKey(kNumberKeys, key, false, false, pEditNomer->Text());
  };
  for (ui::TEdit* e : {pEditHeight, pEditHeightVent})
    e->OnKeyPress = [this, e](ui::TObject*, ui::TChar& key) { FilterNumKey(kNumberKeys, key, true, true, e->Text()); };
  SetHelpTopic(kLayerHelpTopic);
}

bool TSNewLayerDlg::RunNew(int view) {
  nLayer = view;
  pEditNomer->SetEnabled(true);
  pEditNomer->SetText(std::to_string(view));
  szLayerName.clear();
  pEditMarka->SetText("");
  dFloorLevel = dVentLevel = 0;
  pEditHeight->SetText(dialogs::FormatThousandths(0));
  pEditHeightVent->SetText(dialogs::FormatThousandths(0));
  return Run();
}

bool TSNewLayerDlg::RunEdit(const std::string& number, const std::string& name, const std::string& floor,
                            const std::string& vent) {
  nLayer = dialogs::StrToIntSafe(number);
  pEditNomer->SetText(number);
  pEditNomer->SetEnabled(false);
  szLayerName = name;
  pEditMarka->SetText(name);
  const std::string floorText = floor == LayerText(kNoLevel) ? "0.000" : floor;
  dFloorLevel = dialogs::ParseThousandths(floorText);
  pEditHeight->SetText(dialogs::FormatThousandths(dFloorLevel));
  pEditHeightVent->SetText(vent);
  dVentLevel = vent == LayerText(kNoLevel) ? 0 : dialogs::ParseThousandths(vent);
  return Run();
}

bool TSNewLayerDlg::Run() {
  for (;;) {
    if (ShowModal() != ui::mrOk) {
      bValid = 0;
      return false;
    }
    if (CheckNumber()) break;
  }
  const std::string vent = pEditHeightVent->Text();
  dVentLevel = vent == LayerText(kNoLevel) ? 0 : dialogs::ParseThousandths(vent);
  dFloorLevel = dialogs::ParseThousandths(pEditHeight->Text());
  szLayerName = pEditMarka->Text();
  return true;
}

bool TSNewLayerDlg::CheckNumber() {
  if (!pEditNomer->Enabled()) return true;
  const int number = dialogs::StrToIntSafe(pEditNomer->Text());
  std::string message = LayerText(kLayerNumberError) + "\n";
  bool ok = true;
  if (number < 1 || number > kMaxLayer) {
    message += LayerText(kLayerRange);
    ok = false;
  } else {
    const std::vector<int> views = Host().ViewNumbers();
    if (std::find(views.begin(), views.end(), number) != views.end()) {
      message += LayerText(kLayerTaken);
      ok = false;
    }
  }
  if (ok) {
    nLayer = number;
  } else {
    dialogs::TheDialogHost().Error(message);
    pEditNomer->SetText(std::to_string(nLayer));
  }
  bValid = ok ? 1 : 0;
  return ok;
}

void TSNewLayerDlg::NameExit(ui::TObject*) {
  const std::string text = pEditMarka->Text();
  if (text.empty()) return;
  const std::string cut(platform::Utf8FirstCharacters(text, kLayerNameChars));
  if (cut != text) pEditMarka->SetText(cut);
  szLayerName = cut;
}

void TSNewLayerDlg::LevelExit(ui::TObject* sender) {
  if (sender == pEditHeight) dFloorLevel = dialogs::ParseThousandths(pEditHeight->Text());
  if (sender == pEditHeightVent) dVentLevel = dialogs::ParseThousandths(pEditHeightVent->Text());
}

void TSNewLayerDlg::Ok2Click(ui::TObject*) {
  if (CheckNumber()) SetModalResult(ui::mrOk);
}

}  // namespace vent
