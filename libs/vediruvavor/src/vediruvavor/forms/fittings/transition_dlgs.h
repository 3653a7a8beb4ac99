#pragma once

#include <array>
#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"

namespace vent::fit {

// The four execution buttons "Исполнение 1" to "Исполнение 4" (variants 0-3) of a transition.
struct ExecutionButtons {
  ui::TLabel* pLabelIsp = nullptr;
  std::array<ui::TSpeedButton*, 4> buttons{};
  void Create(TBaseDlg& dialog, int top);
  void Show(int variant);
  // Every button but the pressed one takes `enabled`.
  void Enable(bool enabled);
};

// The round-to-rectangular transition (type 5): larger and smaller side at end 1, diameter at end 2,
// narrowed from the anchored end; the execution is the variant word (a stored one above 10 less 21).
class TCirRectDlg : public TRectDialog {
 public:
  TCirRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void UpdateGrid() override;
  void UpdatePreview() override;
  void EnableControls() override;

  ui::TLabel* pLabelD;
  ui::TComboBox* pComboBoxD;
  ExecutionButtons execution;

 protected:
  void AfterAnchorChange() override { UpdateSizes(params.anchor == 2 ? 2 : 1); }

 private:
  bool Fill(bool editing);
};

// The rectangular transition (type 4): both ends' sides from the table read once, narrowed from the
// anchored end; the size combos are editable (a typed size that is no item takes the nearest one).
class TRectRectDlg : public TBaseDlg {
 public:
  TRectRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void UpdateGrid() override;
  void UpdatePreview() override;
  void EnableControls() override;
  virtual void LoadTable();

  ui::TLabel* pLabelS1;
  ui::TComboBox* pComboBoxS1;
  ui::TLabel* pLabelH1;
  ui::TComboBox* pComboBoxH1;
  ui::TLabel* pLabelS2;
  ui::TComboBox* pComboBoxS2;
  ui::TLabel* pLabelH2;
  ui::TComboBox* pComboBoxH2;
  ExecutionButtons execution;
  std::vector<CSH6> rows;

 protected:
  void AfterAnchorChange() override { UpdateSizes(params.anchor == 2 ? 3 : 1); }

 private:
  bool Fill();
  void TakeSize(ui::TComboBox& combo, int which);
};

}  // namespace vent::fit
