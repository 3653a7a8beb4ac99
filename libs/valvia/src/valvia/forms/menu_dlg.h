#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

// The element chooser: the items of menu 3005 (all elements) or 3008 (pipes) as a tree, the slide of
// the selected element beside it. Its position, size and selection are kept under key 218.
class TMenuDlg : public TDlg {
 public:
  TMenuDlg(ui::TComponent* owner, bool pipesOnly);
  ~TMenuDlg() override;

  int Choice() const { return choice_; }

  ui::TTreeView* pTreeViewMenu;
  ui::TSplitter* pSplitter;
  ui::TPanel* pPreviewPanel;
  ui::TPaintBox* pPaintBoxPreview;

  void FormShow(ui::TObject* sender);
  void FormHide(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void pTreeViewMenuChange(ui::TObject* sender, ui::TTreeNode* node);
  void pTreeViewMenuDblClick(ui::TObject* sender);
  void pPreviewBoxPaint(ui::TObject* sender);

 private:
  void CloseWithChoice();
  bool pipesOnly_;
  int choice_ = 0;
};

// Asks the user for an element (pipes only, or all); its command, 0 when cancelled.
int ChooseElement(bool pipesOnly);

}  // namespace valvia
