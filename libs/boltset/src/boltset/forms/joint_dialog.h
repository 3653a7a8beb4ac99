#pragma once

#include "boltset/joint/joint.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/listview.h"
#include "ui/menu.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiogroup.h"
#include "ui/toolbar.h"
#include "ui/treeview.h"
#include "ui/updating.h"

namespace boltset {

// The dialog in which the user builds a fastener joint: elements from the tree or a saved set,
// their order, flips and removal, the diameter, the packet and what is drawn. It works on the
// working joint (EditedJoint) and only refreshes its controls.
class TfrmAssem : public ui::TForm {
 public:
  TfrmAssem(ui::TComponent* owner, TAssmFix& joint);

  void CheckControl();
  void FillListItem();
  void FillCombo();
  void GetSetNames();

  // The buttons of ToolBar1, top first.
  enum Tool { kSaveSet, kFlip, kAddAbove, kAddBelow, kRemove, kRemoveAll, kMoveUp, kMoveDown };

  ui::TComboBox* cmbDm = nullptr;
  ui::TEdit* edtThick = nullptr;
  ui::TCheckBox* chbFixLen = nullptr;
  ui::TPageControl* pgcChoiceItem = nullptr;
  ui::TTabSheet* TabSheet1 = nullptr;
  ui::TTabSheet* TabSheet2 = nullptr;
  ui::TListView* lsvSetItems = nullptr;
  ui::TTreeView* trvAllItem = nullptr;
  ui::TToolBar* ToolBar1 = nullptr;
  ui::TListView* lsvListItem = nullptr;
  ui::TPanel* Panel2 = nullptr;
  ui::TPaintBox* pnbDrawAssem = nullptr;
  ui::TPanel* Panel3 = nullptr;
  ui::TPanel* Panel4 = nullptr;
  ui::TPaintBox* pnbDrawPart = nullptr;
  ui::TRadioGroup* rdgDrawType = nullptr;
  ui::TGroupBox* rdgWhatDraw = nullptr;
  ui::TCheckBox* chbDrawUp = nullptr;
  ui::TCheckBox* chbDrawMiddle = nullptr;
  ui::TCheckBox* chbDrawDown = nullptr;
  ui::TCheckBox* chbDrawAxis = nullptr;
  ui::TCheckBox* chbSpcObj = nullptr;
  // "Сохранить" / "Удалить" on the list of sets.
  ui::TPopupMenu* RxPopupMenu1 = nullptr;

 private:
  void BuildTree();
  void ToolClick(int index);
  void Add(bool above);
  void AddBasePart();
  void LoadSelectedSet();
  void DeleteSelectedSet();
  void RemoveAll();
  void DiameterChange();
  void EditSelected();
  void DrawFlag(std::int32_t flag, bool on);
  void ShowThickness();
  std::int32_t SelectedId() const;
  bool OnSetsPage() const { return pgcChoiceItem->ActivePage() == TabSheet1; }
  void Repaint();

  TAssmFix& joint_;
  ui::TUpdating updating;
};

// Shows the dialog modally on the working joint; true on OK.
bool RunJointDialog(TAssmFix& working);

}  // namespace boltset
