#pragma once

#include "ziru/forms/supports/support_dlg.h"
#include "ziru/supports/opr3400.h"
#include "ui/timer.h"

namespace ziru {

// The common dialog of the vertical supports and the lugs (never shown by itself): load, views,
// flags, hatch, the grid and a preview that a double click sets turning through five views.
class TOpr3400Dlg : public TSupportDlg {
 public:
  TOpr3400Dlg(ui::TComponent* owner, Opr3400& element);

  ui::TGroupBox* paramGroup;
  ui::TLabel* pressLabel;
  ui::TComboBox* pressCombo;
  ui::TGroupBox* viewGroup;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* view1Radio;
  ui::TRadioButton* view2Radio;
  ui::TRadioButton* view3Radio;
  ui::TTimer* Timer1;

  void FillGrid();
  void ApplyRules();
  void CheckViewRadio();

 protected:
  virtual void AfterLoadChange() {}
  virtual void AfterViewChange() {}
  virtual void SyncExtraView() {}
  // The view radios' common work: the turning stops, the view is set, preview and rules follow.
  void ChooseView(int view, bool afterChange);
  void StopTurning();
  void Finish();

  Opr3400& element_;
  int helpTopic_ = 80;

 private:
  void pressComboChange(ui::TObject*);
  void Timer1Timer(ui::TObject*);
  void pPaintBoxPreviewDblClick(ui::TObject*);
};

// Supports of vertical vessels 3400-338: by load and vessel diameter; the layout of the supports.
class TOpr3400_2Dlg : public TOpr3400Dlg {
 public:
  TOpr3400_2Dlg(ui::TComponent* owner, Opr3400& element);

  ui::TLabel* Label1;
  ui::TComboBox* diamCombo;
  ui::TRadioButton* orderRadio;
  ui::TCheckBox* dimenshionCheck;

 protected:
  void AfterLoadChange() override;
  void AfterViewChange() override;
  void SyncExtraView() override;
};

// Support lugs of suspended vessels 3283-438/439 with the overlay sheet: by radius, load, version and
// sheet thickness; the view from above.
class TTenon3283Dlg : public TOpr3400Dlg {
 public:
  TTenon3283Dlg(ui::TComponent* owner, Opr3400& element);

  ui::TLabel* radLabel;
  ui::TComboBox* radCombo;
  ui::TCheckBox* SheetCheck;
  ui::TComboBox* thinkCombo;
  ui::TLabel* Label1;
  ui::TComboBox* ispSheetCombo;
  ui::TCheckBox* TenCheck;
  ui::TRadioButton* TopRadio;

 protected:
  void SyncExtraView() override;

 private:
  void FillLoads();
  void FillThicknesses();
  void EnableSheet();
};

}  // namespace ziru
