#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vediruvavor/forms/fittings/base_dlg.h"
#include "vediruvavor/forms/fittings/up_down_accel.h"
#include "vediruvavor/equipment/chamber_table.h"
#include "vediruvavor/equipment/grille_rows.h"

namespace vent::equip {

// The grille's selection dialog: the grilles of the system's flow kind that carry the room's air
// flow over the given number of grilles, for the chosen placement; mounting alone, on a cut-in or on
// the row's expansion chamber; the grid, the preview and the distributor chart.
class TReshetkaDlg : public fit::TBaseDlg {
 public:
  TReshetkaDlg(ui::TComponent* owner, short mode, const CElemData* params, int type = types::kGrille);

  void ShowCommon() override;
  void SelectThickness() override {}
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;

  virtual void InitAngle();
  virtual bool LoadTable();
  virtual void DecodeVariant();
  virtual void SetDialogCaption();
  virtual bool ReadTable();
  virtual bool RowFitsPlacement(const CSHResh& row);
  virtual void AddPlacementItems(const CSHResh& row);
  virtual bool NextSelectionPass(int pass) { return (void)pass, false; }

  void ClearSelection();
  void SelectionPass(double q, bool& fitted, double& best);
  void FillChamberList();
  void RebuildChosenRows();
  void ApplyRow();
  void UpdateMountOptions(int change);
  int CheckCutIn(bool message);
  void ApplyCutInOrientation(bool onCutIn);
  void ApplyDirectionBox();
  void ComputePerGrilleFlow();
  void UpdateOkButton();
  void ShowChart(bool show);
  // The selected placement: 0 ceiling, 1 wall.
  int ChosenPlacement() const;
  bool Editing() const;
  // The system's flow kind, else the element's own.
  virtual int SystemFlowKind();

  void pButtonChoClick();
  void pEditWorkExit();
  void pEditCountExit();
  void pEditChange();
  void pComboBoxOboznChange();
  void pComboBoxSetChange();
  void pComboBoxCamChange();
  void pCheckBoxCutMouseUp();
  void pCheckBoxCamMouseUp();
  void pButtonCamClick();

  ui::TLabel* Label4;
  ui::TComboBox* pComboBoxSet;
  ui::TGroupBox* GroupBox1;
  ui::TComboBox* pComboBoxObozn;
  ui::TButton* pButtonCho;
  ui::TButton* pButtonHar;
  ui::TCheckBox* pCheckBoxCut;
  ui::TCheckBox* pCheckBoxCam;
  ui::TGroupBox* GroupBox4;
  ui::TComboBox* pComboBoxCam;
  ui::TButton* pButtonCam;
  ui::TGroupBox* GroupBox2;
  ui::TLabel* Label1;
  ui::TEdit* pEditWork;
  ui::TButton* pButtonWork;
  ui::TLabel* Label2;
  ui::TEdit* pEditCount;
  ui::TEdit* pEditWorkBak;
  ui::TUpDown* pUpDownWork;
  ui::TEdit* pEditCountBak;
  ui::TUpDown* pUpDownCount;
  fit::CUpDownAccel workAccel, countAccel;

  bool newGrille = false;
  bool secondPass = true;
  bool messages = false;
  std::int16_t savedDirection = -1, savedRotation = -1, savedAxis = -1;
  std::vector<CSHResh> rows;        // the table rows of the flow kind
  std::vector<CSHResh> qualifying;  // the rows that carry the flow
  std::vector<CSHResh> chosenRows;  // the qualifying rows of the chosen designation
  CElemData chamberParams;
  CSHResh current{}, nearest{};
  double lastA = 0, lastB = 0;
  std::string chosenCamera, chosenMarka;
  int chamberTableReads = 0;  // how often the chamber list was read (once a dialog)
  // Forgets the chamber list read; the next use reads it again.
  void ForgetChambers() { chambers_.reset(); }

 protected:
  const ChamberTable& Chambers();
  static CSHResh EmptyRow();

 private:
  std::unique_ptr<ChamberTable> chambers_;
};

// The diffuser's selection dialog: the grille dialog over list 10 with the face shape buttons.
class TPlaphCirDlg2 : public TReshetkaDlg {
 public:
  TPlaphCirDlg2(ui::TComponent* owner, short mode, const CElemData* params);

  void UpdatePreview() override;
  void UpdateGrid() override;
  void InitAngle() override;
  void DecodeVariant() override;
  void SetDialogCaption() override;
  bool ReadTable() override;
  bool RowFitsPlacement(const CSHResh& row) override;
  void AddPlacementItems(const CSHResh& row) override;
  bool NextSelectionPass(int pass) override;
  int SystemFlowKind() override;
  void ShowShape(FaceShape shape);
  FaceShape PressedShape();
  void pBtnClick();

  ui::TLabel* pLblRec;
  ui::TButton* pBtn_0;
  ui::TButton* pBtn_1;
  ui::TButton* pBtn_2;
  bool currentForm = true;
  int pressed = -1;  // the pressed shape button, -1 none
};

bool RunReshetkaDlg(int mode, CElemData& block, CElemData& chamberBlock);
bool RunPlaphCirDlg2(int mode, CElemData& block, CElemData& chamberBlock, bool& currentForm);
// Whether the grille list has a grille for the system of the current view (the picture menu).
bool GrilleTableHasRows();

}  // namespace vent::equip
