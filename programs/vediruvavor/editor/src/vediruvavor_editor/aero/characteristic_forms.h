#pragma once

#include <string>

#include "vediruvavor/dialogs/edit_aero.h"
#include "vediruvavor_editor/data/program_config.h"

namespace vedit {

// The characteristic editors as the editor program runs them: in dialog mode (opened from a table
// record, OK writes the calibration) or stand-alone (the main form's point entry: a button opens a
// picture, another writes its calibration, and closing with unsaved data asks first).
template <class Editor>
class TProgramAeroEditor : public Editor {
 public:
  explicit TProgramAeroEditor(ui::TComponent* owner, bool dialogMode);

  // The picture to edit; loads it and its calibration.
  void SetPictureAndLoad(const std::string& picture);
  // Chooses another picture with the dialog, starting from the last choice.
  void OpenPicture(ui::TOpenDialog& dialog);
  // Writes the calibration file; false when nothing was written.
  bool WritePointFile();
  bool CloseCheck() override;
  void OnComplete(bool writable) override;

  bool bDialogMode;
  ui::TOpenPictureDialog* pOpenDialog = nullptr;
  ui::TSpeedButton* pButtonChoice = nullptr;
  ui::TSpeedButton* pButtonSave = nullptr;
};

using TFormEditAero1 = TProgramAeroEditor<vent::dialogs::TFormEditAero>;
using TFormEditAeroPoint41 = TProgramAeroEditor<vent::dialogs::TFormEditAeroPoint4>;

// The dialog host of the characteristic editors in this program: texts through the dictionary,
// questions and errors in message boxes.
void InstallProgramDialogHost();

}  // namespace vedit
