#pragma once

#include <array>
#include <cstdint>

#include "ziru/flanges/flng_vess.h"
#include "ziru/forms/dlg.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "ui/updating.h"
#include "validedit/validedit.h"

namespace ziru {

// The vessel flange's parameters dialog, on a working copy of the element. It keeps nothing of its
// own: every handler writes into the copy. The standard lists are filled for GOST 28759 only.
class TFlngDialog : public TBaseDlg {
 public:
  TFlngDialog(ui::TComponent* owner, CFlngVess& flange);
  ~TFlngDialog() override;

  ui::TLabel* pGostStatic;
  ui::TComboBox* pGOST;
  ui::TComboBox* pPerform;
  ui::TComboBox* pPressure;
  ui::TComboBox* pDiam;
  ui::TRadioButton* pView;
  ui::TRadioButton* pLeftView;
  ui::TRadioButton* pRightView;
  ui::TRadioButton* pHallView;
  ui::TCheckBox* pSec;
  ui::TCheckBox* pDimension;
  valvia::TValidEdit* pAngle;
  valvia::TValidEdit* pStep;
  ui::TCheckBox* pAxis;
  ui::TCheckBox* pAttr;
  ui::TRadioButton* pPoint1;
  ui::TRadioButton* pPoint2;
  ui::TLabel* pMaterialStatic;
  ui::TComboBox* pMaterial;

  void FillGrid();

 private:
  void pGOSTChange(ui::TObject*);
  void pPerformChange(ui::TObject*);
  void pPressureChange(ui::TObject*);
  void pDiamChange(ui::TObject*);
  void pMaterialChange(ui::TObject*);
  void pViewClick(ui::TObject*);
  void pSecClick(ui::TObject*);
  void pDimensionClick(ui::TObject*);
  void pAxisClick(ui::TObject*);
  void pAttrClick(ui::TObject*);
  void pAngleChange(ui::TObject*);
  void pStepChange(ui::TObject*);
  void pPointClick(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);

  using RowBytes = std::array<std::uint8_t, sizeof(FlangeParams::row)>;
  RowBytes RowNow() const;
  // A lookup after a key changed; without a main row the keys go back to what they were and the
  // lists select them again, so grid, drawing and specification keep showing one row.
  void Lookup(const RowBytes& before);
  // After the standard or the execution: the pressure and bore lists anew, then the lookup.
  void KeysChanged(const RowBytes& before);
  // The pressure or the bore chosen, in whichever row the flange's kind reads.
  void KeyColumnChange(ui::TComboBox* combo, bool pressure);
  void SelectRowValues();
  void EnableForView();
  static double ComboNumber(const ui::TComboBox* combo);

  CFlngVess& flange_;
};

}  // namespace ziru
