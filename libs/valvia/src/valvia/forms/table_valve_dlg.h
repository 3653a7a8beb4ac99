#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

// What the dialogs of the valves sized by a Dy-and-P table share: the Dy and P lists over the
// table's rows, the row read on a change of either, the direction, axis and specification checks
// and the help topic. The view and base-point groups are laid out and handled by each valve.
template <class Valve>
class TTableValveDlg : public TBaseDlg {
 public:
  ui::TGroupBox* pGroupBoxMain;
  ui::TLabel* pLabel_Dy;
  ui::TComboBox* pComboBox_Dy;
  ui::TLabel* pLabel_P;
  ui::TComboBox* pComboBox_P;
  ui::TRadioGroup* pViewGroup;
  ui::TRadioGroup* pPointGroup;
  ui::TCheckBox* pTrendCheck;
  ui::TCheckBox* pAxisCheck;
  ui::TCheckBox* pAttrCheck;

  // The Dy list over every row, the P list over the rows of the record's Dy.
  void FillDy();
  void FillP();
  // The row of the record's P and Dy.
  void ReadRow();
  virtual void ShowParams() = 0;
  void pButtonHelpClick(ui::TObject*) override;

 protected:
  TTableValveDlg(ui::TComponent* owner, Valve* valve, int helpTopic);

  // The group of the two lists, `height` high.
  void PlaceSizeGroup(int height);
  // The direction, axis and specification checks one under the other from `top`.
  void PlaceFlags(int left, int top, int width, int specWidth);
  // The three checks from the valve.
  void ShowFlags();
  // Binds the lists and the three checks.
  void BindSizeAndFlags();
  // After a change of Dy or P has read the row, before the grid shows it.
  virtual void RowRead() {}

  Valve* valve_;

 private:
  void OnChange_Dy(ui::TObject*);
  void OnChange_P(ui::TObject*);

  int helpTopic_;
};

// The valves drawn full or simplified in a main, top or left view, placed by one of two base points
// (the side view by the first only).
struct SimpleViewOptions {
  int simpleMain;               // the view number of the simplified main view
  bool resetsBasePoint;         // a view without the chosen base point takes the first
  bool pointsFixedInPipeline;   // a valve docked in a pipeline keeps its base point
};

template <class Valve>
class TSimpleViewValveDlg : public TTableValveDlg<Valve> {
 public:
  ui::TCheckBox* simpleCheck;

  void EnablePointGroup();

 protected:
  TSimpleViewValveDlg(ui::TComponent* owner, Valve* valve, int helpTopic, const SimpleViewOptions& options)
      : TTableValveDlg<Valve>(owner, valve, helpTopic), options_(options) {}

  // The view and point groups, the simplified check and the flags from `top`.
  void PlaceViews(int top);
  // Shows the valve (view, flags, lists, row) with the parts that serve the view enabled, then
  // binds the controls.
  void ShowAndBind();
  // The direction serves every view but the top one (item 1 of the view group); the check follows.
  void TrendPart();

  using TTableValveDlg<Valve>::valve_;
  using TTableValveDlg<Valve>::pViewGroup;
  using TTableValveDlg<Valve>::pPointGroup;
  using TTableValveDlg<Valve>::pTrendCheck;

 private:
  void ShowView();
  void OnClickView(ui::TObject*);
  // Base point 1 or 2 from the point group.
  void OnClickTwoPoints(ui::TObject*);

  SimpleViewOptions options_;
};

class CLatch;
class CSwitch;
class CValve;
extern template class TTableValveDlg<CLatch>;
extern template class TTableValveDlg<CSwitch>;
extern template class TTableValveDlg<CValve>;
extern template class TSimpleViewValveDlg<CLatch>;
extern template class TSimpleViewValveDlg<CValve>;

}  // namespace valvia
