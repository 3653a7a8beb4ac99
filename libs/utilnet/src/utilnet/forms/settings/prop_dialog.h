#pragma once

#include "ui/mfc/dialog.h"

// The base of every settings pane: a child dialog to the right of a page's tree showing one record
// of the settings tree. ShowPane fills the pane from the record, HidePane writes it back; a pane
// closed while it still shows a record writes back first. A list change that deletes or moves
// records makes every pane forget its record, so none writes into a record that is gone.

namespace utilnet {

class CPropDialog : public ui::mfc::CDialog {
 public:
  explicit CPropDialog(const ui::mfc::DialogTemplate& layout) : CDialog(layout) {}

  void* data = nullptr;  // the record shown; none while the pane shows nothing

  virtual void ShowPane(void* record);
  virtual void HidePane(void* record);
  // The window goes: a pane still showing a record writes it back.
  virtual void ClosePane();
  void ForgetRecord() { data = nullptr; }
  virtual int HelpTopic() const = 0;

 protected:
  void OnHelpCommand() override;
  void OnOK() override {}
  void OnCancel() override {}
};

}  // namespace utilnet
