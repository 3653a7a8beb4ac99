#pragma once

#include <string>
#include <vector>

#include "vediruvavor/forms/equipment/common_dlg2.h"
#include "vediruvavor/equipment/silencer_rows.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "ui/speedbutton.h"

namespace vent::equip {

// The rectangular silencer's selection dialog: the rows of the chosen purpose and design whose free
// area is large enough for the air flow at the velocity. The round dialog adds the execution.
class TSoundStopDlg : public TCommonDlg2 {
 public:
  TSoundStopDlg(ui::TComponent* owner, const CSHSoundStopCom& row, const CElemData& block, int mode, int type = types::kRectSilencer);

  void OnShowForm() override;
  void OnHideForm();
  void UpdatePreview() override;
  void OnWorkPointChange() override;

  virtual void UpdateViewBoxes();
  void ViewChanged() { UpdateViewBoxes(); }
  virtual void LoadRows();
  virtual void SelectRows(bool reset, bool resetRow, bool report);
  virtual void FillDesigns();
  virtual void NoteVariant(int variant, bool apply) { (void)variant, (void)apply; }
  virtual void ResetVariants() {}
  virtual void ShowVariant(int variant) { (void)variant; }
  virtual bool AcceptsVariant(int rowVariant) { return (void)rowVariant, true; }
  virtual int ShowSizeCells();
  void ShowRow();
  virtual void SetTitles();

  // Q / (v x 3600) from the edits; a velocity below 0.1 becomes 1 (and the edit shows it).
  double RequiredArea();
  int SelectedDesign() const;
  void OnDutyChange();
  void ReadHeight();
  void ShowHeight();
  // The not-found text; empty with no message to show.
  std::string NotFoundText(bool passed, double area, double rowArea) const;

  ui::TGroupBox* GroupBox2;
  ui::TComboBox* pComboBoxIspKonstr;
  ui::TLabel* pLabelSpeed;
  ui::TEdit* pEditSpeed;
  ui::TUpDown* pUpDownSpeed;
  ui::TGroupBox* GroupBox1;
  ui::TComboBox* pComboBoxMarka;
  ui::TCheckBox* pCheckBoxCut;
  ui::TGroupBox* pGroupVid;
  ui::TCheckBox* pCheckBoxRotor;
  ui::TCheckBox* pCheckBoxTurn;
  ui::TCheckBox* pCheckBoxNos;

  std::vector<CSHSoundStopCom> rows;
  std::vector<CSHSoundStopCom> matching;
  CSHSoundStopCom selected = EmptySilencerRow();
  CSHSoundStopCom passed = EmptySilencerRow();
  double flow = 0;
  int velocity = 4;
  std::vector<std::string> designNames;
  bool ready = false;

 protected:
  bool Round() const { return ElemType == types::kRoundSilencer; }
  void CutBoxRule();
  double HalfHeight() const;
  void SetEditText(ui::TEdit* edit, const std::string& text);
  bool settingText_ = false;
};

class TSoundStopDlg2 : public TSoundStopDlg {
 public:
  TSoundStopDlg2(ui::TComponent* owner, const CSHSoundStopCom& row, const CElemData& block, int mode);

  void UpdateViewBoxes() override;
  void NoteVariant(int variant, bool apply) override;
  void ResetVariants() override;
  void ShowVariant(int variant) override;
  bool AcceptsVariant(int rowVariant) override;
  int ShowSizeCells() override;
  void ChooseExecution(int value);

  ui::TLabel* Label1;
  ui::TSpeedButton* pSpeedButton1;
  ui::TSpeedButton* pSpeedButton2;
  bool coaxialMark = false, offAxisMark = false;
};

bool RunSoundStopDlg(int mode, CElemData& block, CSHSoundStopCom& row);
bool RunSoundStopDlg2(int mode, CElemData& block, CSHSoundStopCom& row);

}  // namespace vent::equip
