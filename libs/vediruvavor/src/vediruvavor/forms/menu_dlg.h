#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "vediruvavor/forms/choice_bd.h"

namespace vent {

// Where the menu stood when it was last hidden: flag, left, top, height, width (height -1: none).
using MenuPlacement = std::array<std::int32_t, 5>;

// The picture menu of element types: the types whose list file the current catalogue database has,
// in a tree grouped by kind, with a picture of the chosen type and the database to switch to.
// Enter, Space or a double click on an element take it; Esc ends the placing (type 0).
class TMenuDlg : public TChoiceBD {
 public:
  // `hasList` tells whether the current database has the list file of a type; `text` gives a string
  // id's text; `straightDucts` whether the system has straight ducts (the cut-ins need one).
  // `useBase` makes a database chosen in the combo the current one (the tree is then rebuilt).
  TMenuDlg(ui::TComponent* owner, int& type, std::function<bool(int)> hasList, std::function<std::string(int)> text,
           bool straightDucts, DatabaseList& databases, const std::string& base,
           std::function<void(const std::string&)> useBase = {}, MenuPlacement* placement = nullptr);
  ~TMenuDlg() override;

  void BuildTree();
  void ShowPreview();
  // The picture shown for the type: Picture_<type>.jpg, else Picture_0.jpg; "" when neither exists.
  static std::string PicturePath(int type);

  ui::TTreeView* pTreeViewMenu;
  ui::TPanel* pPanelButtons;
  ui::TPanel* pPanelPreview;
  ui::TPanel* pPreviewPanel;
  ui::TImage* pImage;
  std::string shownPicture;  // the picture loaded now; loaded again only when the type's differs

 private:
  ui::TTreeNode* AddGroup(int textId);
  bool AddTypeItem(ui::TTreeNode* group, int textId, int elementType);
  void Place();
  void FormShow(ui::TObject* sender);
  void FormHide(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void TreeChange(ui::TObject* sender, ui::TTreeNode* node);
  void TreeDblClick(ui::TObject* sender);
  void BaseChange(ui::TObject* sender);

  int& type_;
  std::function<bool(int)> hasList_;
  std::function<std::string(int)> text_;
  bool straightDucts_;
  std::function<void(const std::string&)> useBase_;
  MenuPlacement* placement_;
  bool firstAfterBaseChange_ = false;
};

// The menu on the caller's type: the chosen type, 0 when the menu was closed otherwise than by OK.
int ShowMenuDlg(int& type);

}  // namespace vent
