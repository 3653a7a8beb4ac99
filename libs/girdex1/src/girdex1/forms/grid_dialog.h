#pragma once

#include "girdex1/forms/lbase_dialog.h"
#include "ui/owl/controls.h"

namespace girdex1 {

class Grid;

// Dialog 502 "Параметры решетки": the base widths and the segment list of a work copy of the scheme,
// previewed in the drawing with "Применить".
class GridDialog : public LBaseDialog {
 public:
  GridDialog(ui::owl::TWindow* parent, Grid* grid);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  // Handlers of the response table.
  void TopWidthLeft();
  void BottomWidthLeft();
  void SelectionChanged();
  void EditSegment();
  void ApplyPressed();
  void DeletePressed();

 protected:
  void ConnectTable() override;

 private:
  void TakeWidth(ui::owl::TEdit& edit, float& width);
  void FillList();
  void EnableListButtons();
  void MarkModified();

  Grid* grid_;
  ui::owl::TEdit* top_;
  ui::owl::TEdit* bottom_;
  ui::TListBox* list_;
  ui::TButton* apply_;
  ui::TButton* delete_;
  ui::TButton* edit_;
};

}  // namespace girdex1
