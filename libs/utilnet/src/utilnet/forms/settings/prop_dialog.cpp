/*
 * Shows and hides the pane windows; the base ignores the record, which derived panes read and
 * write in their overrides.
 */
#include "utilnet/forms/settings/prop_dialog.h"

#include "utilnet/host/services.h"

namespace utilnet {

void CPropDialog::ShowPane(void* /*record*/) {
  ShowWindow(ui::mfc::SW_SHOW);
  if (ChildWindow() != nullptr) ChildWindow()->Repaint();
}

void CPropDialog::HidePane(void* /*record*/) { ShowWindow(ui::mfc::SW_HIDE); }

void CPropDialog::ClosePane() {
  // The virtual call runs the derived pane's write-back; clearing `data` afterwards makes a second
  // close do nothing.
  if (data != nullptr) HidePane(data);
  data = nullptr;
}

void CPropDialog::OnHelpCommand() { ShowHelpTopic(HelpTopic()); }

}  // namespace utilnet
