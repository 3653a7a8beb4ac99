/*
 * Shared helpers for the dialogs: help, hatch input, preview drawing, and modal running with its
 * closing rule. CloseAsOkOrCancel and RunModal work together, since the first reduces the modal
 * result to OK or cancel and the second turns it into a bool.
 */
#include "boltset/forms/dialog_parts.h"

#include "boltset/core/library_dir.h"
#include "boltset/core/number_text.h"
#include "boltset/forms/message_dialog.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "platform/paths.h"
#include "ui/messagebox.h"

namespace boltset {

void OpenLibraryHelp() {
  const std::string file = GetLibraryDir() + "fastlib.hlp";
  if (platform::FileExists(file)) {
    dt::HelpRequest(file, 1, 1);
  } else {
    ShowErrorMessage("Файл справки не найден!", nullptr, 20, 2);
  }
}

// Use the outputs only on true: the step is parsed first and may already be written when the angle
// fails.
bool ReadHatchFields(const ui::TEdit& stepEdit, const ui::TEdit& angleEdit, double& step, double& angle) {
  if (StrToFloatDot(stepEdit.Text(), step) && StrToFloatDot(angleEdit.Text(), angle)) return true;
  ui::MessageDlg("Недопустимое значение шага или угла штриховки!", ui::mtError, ui::mbOK, 0);
  return false;
}

void PaintThingPreview(TabstractThing& thing, ui::TPanel& panel) {
  dt::reference group = 0;
  thing.Draw(group);
  if (group == 0) return;
  dt::DrawGroupInWindow(group, panel.Handle(), panel.Width(), panel.Height());
  dt::DeleteGroup(group);
}

// A form closed by its window button, with no result set, thus ends as mrCancel.
void CloseAsOkOrCancel(ui::TForm& form) {
  form.OnCloseQuery = [&form](ui::TObject*, bool&) {
    if (form.ModalResult() != ui::mrOk) form.SetModalResult(ui::mrCancel);
  };
}

bool RunModal(ui::TForm& form) {
  dt::EnableTaskAccess(0);
  const ui::TModalResult result = form.ShowModal();
  dt::EnableTaskAccess(1);
  return result == ui::mrOk;
}

}  // namespace boltset
