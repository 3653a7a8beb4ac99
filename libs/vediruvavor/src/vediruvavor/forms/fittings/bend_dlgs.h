#pragma once

#include <string>
#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"
#include "ui/canvas.h"

namespace vent::fit {

// How a bend row stands to the execution `x` and the larger side `larger`: offered in the size
// lists (its execution, or square), and marked as a size the other execution has too.
struct BendRowRole {
  bool offered;
  bool marked;
};
BendRowRole RoleOfBendRow(int isp, int x, double s, double h, double larger);
// The pair of execution buttons "AxB" and "BxA" (group 1) at `top`.
void MakeExecutionPair(TBaseDlg& dialog, int top, ui::TSpeedButton*& axb, ui::TSpeedButton*& bxa);
// The two execution glyphs of a 45-degree rectangular bend (0 AxB, 1 BxA), 22 x 22.
void DrawBend45Glyphs(ui::TBitmap (&glyphs)[2]);

// The round bends (types 7 and 14 by the angle in the variant word): the diameter from the table,
// the radius R of the row's axis radius dR less half the diameter.
class TTurnCirDlg : public TCirDialog {
 public:
  TTurnCirDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void UpdatePreview() override;
  void UpdateGrid() override;

  ui::TLabel* pLabelIsp;
  ui::TComboBox* pComboBoxIsp;
  double dR = 0;

 private:
  void TypeFromAngle();
};

// The rectangular bends (types 2 and 13): larger and smaller side from the table, the execution AxB
// or BxA (the angle plus 180) and the radius of the chosen row. Base of the S-bend's dialog.
class TTurnRectDlg : public TRectDialog {
 public:
  TTurnRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  void TakeRowValue(double value) override { params.dimension2 = value; }
  virtual void InitElement();
  virtual std::int16_t BaseAngle() const { return elementType == types::kRectBend45 ? 45 : 90; }
  void pSpeedButtonChange();

  ui::TLabel* Label1;
  ui::TSpeedButton* pSpeedButton0;
  ui::TSpeedButton* pSpeedButton1;
  // The execution buttons' 22 x 22 glyphs of a 45-degree bend: 0 AxB, 1 BxA.
  ui::TBitmap pImageList[2];
  std::uint8_t otherExecution = 0;

 protected:
  struct NoInit {};
  TTurnRectDlg(ui::TComponent* owner, short mode, const CElemData* params, NoInit);
  // The execution buttons after a fill: `execution` pressed, the other one only where the table
  // offers the chosen smaller side in it too.
  void ShowExecution(int execution, bool otherRowsExist, const std::vector<std::string>& otherSides, double h);
  // The pass-again rule of a fill: false once both size lists hold items (or a placed bend is
  // edited); with larger sides only, S is cleared so that the next pass takes the first usable row;
  // with none, the execution is toggled (from the second toggle on S is cleared too).
  bool PassAgain(double& s, int& toggles);
};

}  // namespace vent::fit
