/*
 * Gives the dialogs built on it help, language conversion and access to a zoom window. That window
 * is tracked by one pointer shared by all dialogs, and opening or closing it also reads or writes
 * the configuration file.
 */
#include "girdex1/forms/lbase_dialog.h"

#include "girdex1/forms/zoom_dialog.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/host.h"
#include "hostapi/lang_window.h"
#include "girdex1/module/resource_ids.h"
#include "platform/paths.h"

namespace girdex1 {

namespace {

ZoomDialog* openZoomDialog = nullptr;
constexpr const char* kHelpFile = "girdex.hlp";
constexpr int kHelpContextCommand = 1;

}  // namespace

ZoomDialog* OpenZoomDialogOf() { return openZoomDialog; }

void OpenZoomDialog(LBaseDialog* parent) {
  // Closing comes first because it writes the configuration, which the next line reads back.
  if (openZoomDialog != nullptr) CloseZoomDialog();
  CfgFile::cfgFile.ReadCfgFile();
  openZoomDialog = new ZoomDialog(parent);
  openZoomDialog->Create();
}

void CloseZoomDialog() {
  if (openZoomDialog == nullptr) return;
  CfgFile::cfgFile.WriteCfgFile();
  ZoomDialog* dialog = openZoomDialog;
  // Cleared before the delete, so a nested call to CloseZoomDialog during destruction finds null
  // and returns.
  openZoomDialog = nullptr;
  delete dialog;
}

LBaseDialog::LBaseDialog(ui::owl::TWindow* parent, int resourceId) : ui::owl::TDialog(parent, resourceId) {
  SetKeyPreview(true);
  OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) {
    if (key == ui::VK_F1) {
      // A zero key marks F1 as handled.
      key = 0;
      EvHelp();
    }
  };
}

LBaseDialog::~LBaseDialog() {
  // The zoom dialog lives no longer than the dialog it was opened from.
  CloseZoomDialog();
}

int LBaseDialog::Execute() {
  // The destructor restores task access on every way out of Execute, exceptions included.
  struct TaskAccess {
    TaskAccess() { dt::EnableTaskAccess(0); }
    ~TaskAccess() { dt::EnableTaskAccess(1); }
  } access;
  return ui::owl::TDialog::Execute();
}

void LBaseDialog::ConvertLangSource() { dt::ConvertLangWindow(*this); }

void LBaseDialog::CmHelp() {
  const std::string folder = OwnFolder();
  dt::HelpRequest(folder.empty() ? std::string() : platform::JoinPath(folder, kHelpFile),
                  kHelpContextCommand, GetIdTopicHelp());
}

int LBaseDialog::GetIdTopicHelp() { return 0; }

void LBaseDialog::EvScale() {
  ui::TControl* scale = FindControlById(ids::kIdScale);
  // The scale button is disabled while the zoom window is open, so a second request stops here
  // until EvZoomClosed enables it again.
  if (scale == nullptr || !scale->Enabled()) return;
  OpenZoomDialog(this);
  scale->SetEnabled(false);
}

void LBaseDialog::EvZoomClosed() {
  CloseZoomDialog();
  if (ui::TControl* scale = FindControlById(ids::kIdScale)) scale->SetEnabled(true);
}

void LBaseDialog::EvMessage(unsigned message, long wParam, long lParam) {
  if (message == ids::kMsgZoomClosed) EvZoomClosed();
  else ui::owl::TDialog::EvMessage(message, wParam, lParam);
}

void LBaseDialog::ConnectResponses() {
  // Either button may be absent from a dialog, hence the null checks. ConnectTable then adds the
  // derived dialog's own handlers.
  if (ui::TControl* help = FindControlById(ids::kIdHelp)) help->OnClick = [this](ui::TObject*) { CmHelp(); };
  if (ui::TControl* scale = FindControlById(ids::kIdScale)) scale->OnClick = [this](ui::TObject*) { EvScale(); };
  ConnectTable();
}

}  // namespace girdex1
