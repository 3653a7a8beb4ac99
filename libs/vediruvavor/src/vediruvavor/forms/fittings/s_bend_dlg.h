#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vediruvavor/forms/fittings/bend_dlgs.h"

namespace vent::fit {

// The rectangular S-bend (type 20): the section as for the bends, the offset S kept inside the
// table's ranges for the section (stepped by an up-down that jumps over gaps and speeds up while
// held) and the length L of the range the offset lies in.
class TTurnSRectDlg : public TTurnRectDlg {
 public:
  struct LengthRecord {
    double from, to, length;
  };

  TTurnSRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void InitElement() override;
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  void OnChangeAxis() override;
  void OnRotate(bool redraw) override;
  // Whether `offset` lies in a range; with a direction it is first clamped to the extremes and
  // moved over a gap in that direction (a move alone does not count). The message lists the ranges.
  bool CheckOffset(double& offset, bool message, int direction);
  void FillLengths(double offset);
  void UpdateMeasureBox();
  // The catalogue values of the row of the chosen section, offset range and length.
  void TakeCatalogRow();

  ui::TLabel* pLabelR;
  ui::TEdit* pEditR;
  ui::TEdit* pEditRBak;
  ui::TUpDown* pUpDown;
  ui::TLabel* Label2;
  ui::TComboBox* pComboBoxL;
  ui::TCheckBox* pCheckBoxCut;
  std::vector<CSHturnS> rows;
  std::vector<std::pair<double, double>> ranges;
  double smallestOffset = 1000000.0, largestOffset = -1.0;
  std::vector<LengthRecord> lengthRecords;
  int keyState = 0;
  int stepDirection = 0;
  bool shown = false;

 private:
  void pEditRExit();
  void pEditRBakChange();
  void AddRange(std::vector<std::pair<double, double>>& list, double from, double to);
};

}  // namespace vent::fit
