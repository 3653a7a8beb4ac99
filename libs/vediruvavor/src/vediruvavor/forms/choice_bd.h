#pragma once

#include <string>

#include "vediruvavor/base/database_list.h"
#include "vediruvavor/dialogs/dlg.h"

namespace vent {

// The base of the dialogs in which the user picks the catalogue database: a combo of the names of
// the databases the library knows and a file dialog for another one. A database is named by its
// path without ".pbd".
class TChoiceBD : public dialogs::TDlg {
 public:
  // `databases` is the library's list; `base` the path chosen when the dialog opens.
  TChoiceBD(ui::TComponent* owner, DatabaseList& databases, const std::string& base);

  void FillBaseCombo();
  void ChooseBase();
  void ResolveBasePath();

  ui::TGroupBox* pGroupBD = nullptr;
  ui::TLabel* pLabelBD = nullptr;
  ui::TComboBox* pComboBoxBD = nullptr;
  ui::TButton* pButtonBD = nullptr;
  ui::TOpenDialog* pOpenDlgBD = nullptr;
  std::string sLastFolder;
  std::string szBase;

 protected:
  // Lays out the database group inside `parent` at `place` (the derived forms place it).
  void MakeBaseGroup(ui::TWinControl* parent, ui::TPlace place);
  DatabaseList& databases_;
};

}  // namespace vent
