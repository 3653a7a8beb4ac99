/*
 * Arranges the controls of a high-pressure dialog by fixed steps from the number of list rows, and
 * fills its steel grade list. The layout moves controls that already exist, so it has to run after
 * they are created.
 */
#include "valvia/forms/hp_dlg_layout.h"

namespace valvia {
namespace {

constexpr int kHpGrow = 100;
constexpr int kHpRowStep = 26;
constexpr int kHpCheckStep = 20;
constexpr int kHpLeftWidth = 148;
constexpr int kHpCheckLeft = 158;
constexpr int kHpCheckWidth = 152;
constexpr int kHpSpcWidth = 290;
constexpr int kHpViewRow = 18;

}  // namespace

void LayOutHpDialog(TFittingDlg& dialog, const HpDlgLayout& layout) {
  // The shift is relative to the present position, so each further call would move these controls
  // down and enlarge the form by another 100.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{dialog.pStringGridParam, dialog.pButtonOk,
                                                              dialog.pButtonCancel, dialog.pButtonHelp})
    c->SetTop(c->Top() + kHpGrow);
  dialog.SetClientHeight(dialog.ClientHeight() + kHpGrow);
  // Three list rows give 26 * 3 + 14 = 92, the top of everything below the lists.
  const int below = kHpRowStep * layout.comboRows + 14;
  layout.bases->SetBounds(8, below, kHpLeftWidth, 40);
  if (dialog.pGroupBoxHatch) dialog.pGroupBoxHatch->SetBounds(8, below + 44, kHpLeftWidth, 60);
  int y = below;
  for (ui::TCheckBox* check : layout.checks) {
    check->SetBounds(kHpCheckLeft, y, kHpCheckWidth, 17);
    y += kHpCheckStep;
  }
  layout.spc->SetBounds(8, below + 108, kHpSpcWidth, 17);
  int row = 16;
  for (ui::TControl* item : layout.viewItems) {
    item->SetBounds(8, row, 136, 17);
    row += kHpViewRow;
  }
  // The height follows the items: three of them bring row from 16 to 70, and the group becomes 74
  // high.
  layout.view->SetBounds(310, 162, 150, row + 4);
}

std::string FillGradeCombo(ui::TComboBox& combo, const std::vector<std::string>& grades, const std::string& current) {
  combo.Items().Clear();
  for (const std::string& grade : grades) combo.Items().Add(grade);
  const int index = combo.Items().IndexOf(current);
  if (index >= 0) {
    combo.SetItemIndex(index);
    return {};
  }
  if (combo.Items().Count() > 0) {
    combo.SetItemIndex(0);
    return combo.Items()[0];
  }
  // A fixed drop-down list cannot show text that is not among its items.
  if (combo.Style() != ui::csDropDownList) combo.SetText(current);
  return {};
}

}  // namespace valvia
