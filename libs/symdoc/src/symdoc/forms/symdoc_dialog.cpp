#include "symdoc/forms/symdoc_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/layer_combo.h"
#include "appbase/files/ini_file.h"
#include "platform/paths.h"

namespace symdoc {
namespace {

constexpr int kHelpContextCommand = 1;
constexpr const char* kLayerKey = "Layer";

}  // namespace

std::string SettingsFile() { return GetSymdocApp().settingsPath; }

void ShowSymdocHelp(int topic) {
  const auto& root = appbase::GetDraftonObject();
  if (!root) return;
  const std::string file = GetSymdocApp().moduleFolder + kHelpFile;
  if (!GetSymdocApp().moduleFolder.empty() && platform::FileExists(platform::ResolvePath(file))) {
    root->ShowHelp(file, kHelpContextCommand, topic);
  } else {
    root->ErrorMessage(TableText(kStrNoHelpFile));
  }
}

CSymdocDialog::CSymdocDialog(const ui::mfc::DialogTemplate& layout, std::string section, int helpTopic)
    : CDialog(layout), section_(std::move(section)), helpTopic_(helpTopic) {}

CSymdocDialog::~CSymdocDialog() = default;

std::string CSymdocDialog::ReadSetting(const std::string& key) const {
  if (SettingsFile().empty()) return {};
  appbase::CIniFile ini;
  ini.path = SettingsFile();
  std::string text;
  ini.ExchangeText(section_, key, &text, "", false);
  return text;
}

void CSymdocDialog::ReadSetting(const std::string& key, int& value) const {
  const std::string text = ReadSetting(key);
  if (!text.empty()) value = std::atoi(text.c_str());
}

void CSymdocDialog::WriteSetting(const std::string& key, const std::string& value) const {
  if (SettingsFile().empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path(), ignored);
  appbase::CIniFile ini;
  ini.path = SettingsFile();
  std::string text = value;
  ini.ExchangeText(section_, key, &text, "", true);
}

void CSymdocDialog::WriteSetting(const std::string& key, int value) const { WriteSetting(key, std::to_string(value)); }

void CSymdocDialog::InitCommon(int layerId) {
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  tooltip_->Activate(true);
  // The dialog's message loop hands every mouse move to the tooltip first.
  for (int i = 0; i < ControlCount(); ++i) {
    ui::TControl* control = Controls(i);
    control->OnMouseMove = [this, control, chained = control->OnMouseMove](ui::TObject* sender, ui::TShiftState shift,
                                                                              int x, int y) {
      tooltip_->RelayEvent(control);
      if (chained) chained(sender, shift, x, y);
    };
  }
  if (layerId != 0) {
    layerBox_ = Subclass(layerId, new CLayerComboBox(this));
    if (layerBox_) layerBox_->FillCurrentLayer();
  }
}

void CSymdocDialog::AddPictureButton(int controlId, int iconId, int tipId) {
  SetButtonIcon(controlId, iconId);
  if (tooltip_) tooltip_->AddTool(GetDlgItem(controlId), TableText(tipId));
}

void CSymdocDialog::RestoreLayer() {
  if (!layerBox_) return;
  const std::string stored = ReadSetting(kLayerKey);
  const int index = layerBox_->Items().IndexOf(stored);
  if (index >= 0 && layerBox_->Items()[index] == stored) layerBox_->SetItemIndex(index);
}

void CSymdocDialog::StoreLayer() const {
  WriteSetting(kLayerKey, layerBox_ ? layerBox_->Text() : std::string());
}

void CSymdocDialog::OnHelpCommand() { ShowSymdocHelp(helpTopic_); }

void CSymbolDialog::Close() {
  if (closed_ || !shown_) return;
  closed_ = true;
  Closing();
}

void CSymbolDialog::CloseWith(int answer) {
  Close();
  EndDialog(answer);
}

void CSymbolDialog::OnCancel() { CloseWith(ui::mfc::IDCANCEL); }

}  // namespace symdoc
