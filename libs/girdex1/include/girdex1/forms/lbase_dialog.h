#pragma once

#include "girdex1/exports.h"
#include "ui/owl/dialog.h"

namespace girdex1 {

// The base of every dialog of both steel-construction libraries: modal towards the host (its task
// access off while it runs), help by topic from girdex.hlp (F1 and button 9), the host's language
// conversion of its texts, and the "Масштаб" button 2220 that opens the one zoom dialog.
class GIRDEX1_API LBaseDialog : public ui::owl::TDialog {
 public:
  LBaseDialog(ui::owl::TWindow* parent, int resourceId);
  ~LBaseDialog() override;

  int Execute() override;
  // The host's language conversion of every text of the window; the last step of a set-up.
  void ConvertLangSource();
  void CmHelp();
  void EvHelp() { CmHelp(); }
  // The dialog's help topic; 0 here.
  virtual int GetIdTopicHelp();
  void EvScale();
  void EvZoomClosed();
  void EvMessage(unsigned message, long wParam, long lParam) override;

  std::int32_t currentIndex = 0;
  std::uint8_t modeFlags = 1;

 protected:
  // Hooks the base's own buttons (9, 2220) where the dialog has them, then the dialog's own table.
  void ConnectResponses() final;
  // The most derived dialog connects its response table here: kTable.Connect(*this).
  virtual void ConnectTable() {}
};

class ZoomDialog;

// The one open zoom dialog of the process, or none.
ZoomDialog* OpenZoomDialogOf();
// Opens the zoom dialog over `parent` (closing one already open).
void OpenZoomDialog(LBaseDialog* parent);
// Writes the configuration (the step may have changed) and frees the open zoom dialog.
void CloseZoomDialog();

}  // namespace girdex1
