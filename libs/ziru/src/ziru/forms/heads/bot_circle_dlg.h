#pragma once

#include "ziru/forms/heads/head_dlg.h"
#include "ziru/heads/bot_circle.h"
#include "validedit/validedit.h"

namespace ziru {

// The hemispherical head's dialog; the torispherical and the spherical unflanged heads' dialogs
// derive from it. Init runs after construction (it calls the kind's FillGrid).
class TBot_circleDlg : public TTypedSizeDlg {
 public:
  TBot_circleDlg(ui::TComponent* owner, Bot_circle& element);
  virtual void Init();
  virtual void FillGrid();

  valvia::TValidEdit* diamValidEdit;
  ui::TLabel* diamLabel;
  valvia::TValidEdit* heightValidEdit;
  valvia::TValidEdit* thicknValidEdit;
  ui::TLabel* thicknLabel;
  ui::TLabel* heightLabel;

 protected:
  bool CancelFocused() const;
  // Writes the grid: titles and texts of row 1, and the mass into the element.
  void PutGrid(const std::vector<int>& titles, const std::vector<std::string>& values);
  virtual void OuterClick();
  virtual void InnerClick();
  virtual void DiamExit();
  virtual void ThicknExit();
  virtual void HeightExit();
  virtual void HeightChange();

  Bot_circle& element_;
  bool SkipRadioClick = false;
  int helpTopic_ = 96;
};

class TBot_circle_torDlg : public TBot_circleDlg {
 public:
  TBot_circle_torDlg(ui::TComponent* owner, Bot_circle& element);
  void Init() override;
  void FillGrid() override;
  void CheckLimits();

  ui::TLabel* RCircleLabel;
  valvia::TValidEdit* RCircleValidEdit;
  ui::TLabel* rBortLabel;
  valvia::TValidEdit* rBortValidEdit;

 protected:
  void OuterClick() override;
  void InnerClick() override;
  void DiamExit() override { CheckLimits(); }
  void ThicknExit() override { CheckLimits(); }
  void HeightExit() override { FillGrid(); }
  void HeightChange() override;

 private:
  void FormCloseQuery(ui::TObject* sender, bool& canClose);
};

class TBot_circle_nobortDlg : public TBot_circleDlg {
 public:
  TBot_circle_nobortDlg(ui::TComponent* owner, Bot_circle& element);
  void Init() override;
  void FillGrid() override;

  ui::TLabel* RCircleLabel;
  valvia::TValidEdit* RCircleValidEdit;
  ui::TCheckBox* inCheckBox;

 protected:
  void OuterClick() override;
  void InnerClick() override;
  void DiamExit() override;
};

}  // namespace ziru
