/*
 * Declares the dialog that edits a CBends in place: the change handlers write into it, the Fill
 * methods rebuild the dependent lists from it, and ShowParams copies its record to the grid.
 */
#pragma once

#include "forms/fitting_dlg.h"

namespace valvia {

class CBends;

// The double bend's dialog: bore, execution and steel grade; the main view with its section, the side
// and top views; simplified drawing, direction, axis and specification.
class TDoubleBendsDlg : public TFittingDlg {
 public:
  TDoubleBendsDlg(ui::TComponent* owner, CBends* element);

  ui::TComboBox* pComboBPass;
  ui::TComboBox* pCBoxSort;
  ui::TComboBox* pComboBBrandSteel;
  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* rbMainView;
  ui::TRadioButton* rbSideLeftView;
  ui::TRadioButton* rbTopView;
  ui::TCheckBox* pCutCheck;
  ui::TCheckBox* pCheckSimplified;
  ui::TCheckBox* pCheckChangeDirection;
  ui::TCheckBox* pCheckAxesDraw;
  ui::TCheckBox* pCheckSpecObj;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;

  // Call the three in this order, since each list is narrowed by the choice made in the one before
  // it.
  void FillDyList();
  void FillExecList();
  void FillGradeList();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void comboDyPassChange(ui::TObject*);
  void comboBoxIspolnChange(ui::TObject*);
  void comboBBrandSteelChange(ui::TObject*);
  void rbMainViewClick(ui::TObject*);
  void rbSideLeftViewClick(ui::TObject*);
  void rbTopViewClick(ui::TObject*);
  void checkSlitClick(ui::TObject*);
  void checkSimpleClick(ui::TObject*);
  void checkChangeDirectionClick(ui::TObject*);
  void checkAxisClick(ui::TObject*);
  void cboxSpcObjClik(ui::TObject*);
  void EvClickBase(ui::TObject*);
  // Reads the row for the current bore and execution, then refreshes the grades, the preview and
  // the grid.
  void SizeChanged();
  // Not owned. The element must outlive the dialog, which reads and writes it throughout.
  CBends* element_;
};

bool RunBendsDialog(CBends& copy);

}  // namespace valvia
