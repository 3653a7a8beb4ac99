#pragma once

#include <initializer_list>
#include <vector>

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

// What the dialogs of the high-pressure elbows and bends share, created in this order: their lists
// down the left, the view group (main view, side views, section), the base points, the four flag
// boxes (simplified, direction, axis, specification) and the hatch; the axis, specification and
// base-point boxes' handlers; the lists and base points a pipeline's docking fixes. Each dialog keeps
// its controls' own names, by which session scripts and translations find them.
class THpFittingDlg : public TFittingDlg {
 public:
  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* rbMainView;
  ui::TCheckBox* pCutCheck;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  ui::TCheckBox* pCheckSimplified;
  ui::TCheckBox* pCheckChangeDirection;
  ui::TCheckBox* pCheckAxesDraw;
  ui::TCheckBox* pCheckSpecObj;

 protected:
  struct Combo {
    const char* name;
    const char* caption;
    const char* label;
  };
  struct ViewRadio {
    const char* name;
    const char* caption;
  };
  // The names of the controls every such dialog has.
  struct Names {
    const char* viewGroup;
    const char* mainView;
    const char* simplified;
    const char* direction;
    const char* axis;
    const char* spc;
  };

  THpFittingDlg(ui::TComponent* owner, CElement* element, const char* name, const char* caption, int help,
                std::initializer_list<Combo> combos, const Names& names, int viewHeight,
                std::initializer_list<ViewRadio> sideViews, float hatchAngle, float hatchStep);

  // Docked to a pipeline, the lists given and the base point stay as they are.
  void KeepWhenDocked(std::initializer_list<ui::TComboBox*> lists);
  // Binds the handlers of the axis, specification and base-point boxes.
  void BindFlagBoxes();

  std::vector<ui::TComboBox*> combos_;
  std::vector<ui::TRadioButton*> sideViews_;

 private:
  void checkAxisClick(ui::TObject*);
  void cboxSpcObjClik(ui::TObject*);
  void EvClickBase(ui::TObject*);
};

}  // namespace valvia
