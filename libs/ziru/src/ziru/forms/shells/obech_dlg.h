#pragma once

#include "ziru/forms/heads/head_dlg.h"
#include "ziru/shells/obech.h"
#include "validedit/validedit.h"

namespace ziru {

// The cylindrical shell's dialog, on a working copy; "Развертка" (modal result 6) asks for the
// development instead of the placement. Its sizes and hatch are taken as they change.
class TObechDlg : public TTypedSizeDlg {
 public:
  TObechDlg(ui::TComponent* owner, Obech& element);

  ui::TLabel* diamLabel;
  valvia::TValidEdit* diamValidEdit;
  ui::TLabel* heightLabel;
  valvia::TValidEdit* heightValidEdit;
  ui::TLabel* thicknLabel;
  valvia::TValidEdit* thicknValidEdit;
  ui::TButton* Button1;

 private:
  bool CancelFocused() const { return ActiveControl() == pButtonCancel; }
  Obech& element_;
};

}  // namespace ziru
