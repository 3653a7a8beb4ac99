#pragma once

#include <functional>
#include <string>

#include "dlg.h"

namespace vent {

// The picture menu of element types: the types whose list file the current catalogue database has,
// in a tree grouped by kind. Enter, Space or a double click on an element take it; Esc ends the
// placing (type 0). The pictures and the database choice are not shown yet.
class TMenuDlg : public dialogs::TDlg {
 public:
  // `hasList` tells whether the current database has the list file of a type; `text` gives a string
  // id's text; `straightDucts` whether the system has straight ducts (the cut-ins need one).
  TMenuDlg(ui::TComponent* owner, int& type, std::function<bool(int)> hasList, std::function<std::string(int)> text,
           bool straightDucts);

  ui::TTreeView* pTreeViewMenu;
  ui::TPanel* pPanelButtons;

 private:
  void BuildTree();
  ui::TTreeNode* AddGroup(int textId);
  bool AddTypeItem(ui::TTreeNode* group, int textId, int elementType);
  void FormShow(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void TreeChange(ui::TObject* sender, ui::TTreeNode* node);
  void TreeDblClick(ui::TObject* sender);

  int& type_;
  std::function<bool(int)> hasList_;
  std::function<std::string(int)> text_;
  bool straightDucts_;
};

// The menu on the caller's type: the chosen type, 0 when the menu was closed otherwise than by OK.
int ShowMenuDlg(int& type);

}  // namespace vent
