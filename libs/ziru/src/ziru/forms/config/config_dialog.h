/*
 * Declares the settings form, with its three pages of controls, and the function that opens it.
 * The handlers share `config_`, the configuration under edit, the `updating` member and the raw
 * control pointers.
 */
#pragma once

#include <vector>

#include "ziru/config/library_config.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/updating.h"
#include "validedit/validedit.h"

namespace ziru {

// The settings of command 217, edited on a copy of the configuration.
class TCfgDlg : public ui::TForm {
 public:
  // The form works on the object passed in, since `config_` is a reference: a caller that wants to
  // drop the changes on Cancel has to pass a copy.
  TCfgDlg(ui::TComponent* owner, LibraryConfig& config);

  // The control pointers have no initial value, so they have to be set before a handler reads
  // them.
  ui::TPageControl* pages;
  ui::TTabSheet* spcPage;
  ui::TTabSheet* attrPage;
  ui::TTabSheet* editPage;
  ui::TCheckBox* customStyleCheck;
  ui::TLabel* libraryLabel;
  ui::TEdit* libraryEdit;
  ui::TButton* chooseButton;
  ui::TLabel* styleLabel;
  ui::TComboBox* styleCombo;
  valvia::TValidEdit* assemblyEdit;
  valvia::TValidEdit* detailsEdit;
  valvia::TValidEdit* standardEdit;
  ui::TCheckBox* createSpcCheck;
  ui::TComboBox* objectCombo;
  valvia::TValidEdit* attrEdit;
  ui::TCheckBox* askPositionCheck;
  ui::TButton* okButton;
  ui::TButton* cancelButton;
  ui::TButton* helpButton;

 private:
  void FormShow(ui::TObject*);
  void FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState);
  void UpdateStyleControls();
  bool FillStyles();
  void CustomStyleClick(ui::TObject*);
  void ChooseClick(ui::TObject*);
  void StyleChange(ui::TObject*);
  void SectionChange(ui::TObject* sender);
  void CreateSpcClick(ui::TObject*);
  void AskPositionClick(ui::TObject*);
  void ObjectChange(ui::TObject*);
  void AttrChange(ui::TObject*);
  void HelpClick(ui::TObject*);

  // Bound for the form's whole life, so the configuration has to outlive the form.
  LibraryConfig& config_;
  ui::TUpdating updating;
  std::vector<double> styleNumbers_;
};

// Edits the settings in the configuration dialog (command 217) over a copy; writes at once on OK.
void EditLibraryConfig(LibraryConfig& config);

}  // namespace ziru
