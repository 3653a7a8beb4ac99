#pragma once

#include "ziru/forms/dlg.h"

namespace ziru {

// The element chooser of command 0: the items of a menu as a flat list of nodes (popups laid flat,
// their captions left out), the slide of the chosen element beside it. Its place, size and last
// choice are kept in Ziru.cfg under key 218.
class TMenuDlg : public TDlg {
 public:
  TMenuDlg(ui::TComponent* owner, int* result, int menu);
  ~TMenuDlg() override;

  ui::TPanel* pPanelButtons;
  ui::TButton* pOkButton;
  ui::TButton* pCancelButton;
  ui::TButton* pHelpButton;
  ui::TTreeView* pTreeViewMenu;
  ui::TPanel* pPanelPreview;
  ui::TPanel* pPreviewPanel;
  ui::TPaintBox* pPreviewBox;

  void AddMenuItems(int menu);

 private:
  void FormShow(ui::TObject* sender);
  void FormHide(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void pTreeViewMenuChange(ui::TObject* sender, ui::TTreeNode* node);
  void pTreeViewMenuDblClick(ui::TObject* sender);
  void pPreviewBoxPaint(ui::TObject* sender);
  void pHelpButtonClick(ui::TObject* sender);

  int* result_;
  int menu_;
};

// The chooser over menu 3005: the chosen command, 0 when cancelled.
int ChooseElement();

}  // namespace ziru
