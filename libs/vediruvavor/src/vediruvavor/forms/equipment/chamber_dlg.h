#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/forms/fittings/base_dlg.h"
#include "vediruvavor/equipment/chamber_rows.h"
#include "vediruvavor/forms/fittings/up_down_accel.h"

namespace vent::equip {

// The chamber's dialog: the section kinds of inlet and outlet (four speed buttons), the execution
// and the air flow choose the rows of the chamber table whose flow range covers the flow; one of
// their designations is taken. With an air distributor on the chamber the designation, the flow
// and the distributor are fixed.
class TCameraDlg : public fit::TBaseDlg {
 public:
  TCameraDlg(ui::TComponent* owner, short mode, const CElemData* params);

  void ShowCommon() override;
  void SelectThickness() override {}
  void UpdateSizes(int changed) override;
  void LoadMaterials() override { LoadMaterialNames(); }
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  void ApplyAxisToControl(ui::TCheckBox* control) override { (void)control; }
  void OnChangeAxis() override;
  void OnRotate(bool redraw) override;

  // 0 round-round, 1 round-rectangular, 2 rectangular-round, 3 both rectangular.
  static std::int16_t SectionKind(double inletHeight, double outletHeight);
  static std::string ExecutionText(int code);
  void ExecutionFromCombo();
  void SelectExecutionItem();
  void PressKindButton();
  bool LoadTable();
  void AddRow(const CSHCam& row);
  void ClearSelection();
  void SelectCurrentRow();
  bool TrySectionButton(ui::TSpeedButton* button);
  void SelectSectionKind(ui::TSpeedButton* button);
  bool ReadFlow();
  void UpdateOkButton();
  void CommitBlock();
  void UpdateViewBoxes();
  void LockDistributorControls();
  void SyncDistributorBox();
  void ShowCharacteristics(bool modal);
  void SetWithDistributor(bool on);

  ui::TLabel* Label1;
  ui::TButton* pButtonWork;
  ui::TEdit* pEditWork;
  ui::TUpDown* pUpDown;
  ui::TEdit* pEditWorkBak;
  ui::TSpeedButton* pSpeedButton[4];
  ui::TLabel* pLabelIsp;
  ui::TLabel* Label2;
  ui::TComboBox* pComboBoxIsp;
  ui::TButton* pButtonCho;
  ui::TButton* pButtonHar;
  ui::TGroupBox* GroupBox1;
  ui::TComboBox* pComboBoxObozn;
  ui::TCheckBox* pCheckBoxVozdRaspr;
  ui::TGroupBox* GroupBox4;
  ui::TComboBox* pComboBoxVozdRaspr;
  ui::TLabel* Label4;
  ui::TEdit* pEditHPoint1;
  ui::TLabel* Label3;
  ui::TEdit* pEditHPoint2;

  fit::CUpDownAccel flowAccel;
  std::vector<std::string> kindTexts[4];
  std::int16_t rememberedRotation = 0;
  std::vector<CSHCam> rows;
  std::vector<CSHCam> matching;
  std::string distributorName;  // Windows-1251, as the block holds it
  std::string chamberName;      // Windows-1251
  bool initialised = false;
  std::int16_t sectionKind = -1;
  bool withDistributor = false;
  CSHCam current{};
  CSHCam closest{};

 protected:
  void AfterAnchorChange() override;

 private:
  void OnExecutionChange();
  void OnChoose();
  void OnFlowChange();
  void OnDesignationChange();
  bool IsCurrentEmpty() const { return current.designation[0] == 0; }
};

bool RunCameraDlg(int mode, CElemData& block, bool withDistributor);

}  // namespace vent::equip
