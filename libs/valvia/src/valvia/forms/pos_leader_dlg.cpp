#include "valvia/forms/pos_leader_dlg.h"

#include "valvia/element/pos_leader.h"

namespace valvia {

TPosLeaderDlg::TPosLeaderDlg(ui::TComponent* owner, const std::string& elementName) : TDlg(owner) {
  SetName("TPosLeaderDlg");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poMainFormCenter);
  SetClientWidth(390);
  SetClientHeight(80);
  pLabel = ui::NewControl<ui::TLabel>(this, this, "pLabel",
                                      "Постановка позиционной линии-выноски к объекту спецификации",
                                      {8, 12, 374, 13});
  pNewLeaderButton = ui::NewButton(this, this, "pNewLeaderButton", "Поставить новую", {8, 44, 120, 25}, ui::mrYes);
  pExistLeaderButton =
      ui::NewButton(this, this, "pExistLeaderButton", "Указать существующую", {134, 44, 136, 25}, ui::mrRetry);
  pCancelButton = ui::NewButton(this, this, "pCancelButton", "Не ставить", {276, 44, 106, 25}, ui::mrNo);
  TranslateControls(this);
  SetCaption(elementName);
}

int ShowPosLeaderDialog(const std::string& elementName) {
  TPosLeaderDlg dialog(&ui::Application(), elementName);
  switch (dialog.ShowModal()) {
    case ui::mrYes:
      return kLeaderNew;
    case ui::mrRetry:
      return kLeaderExisting;
    default:
      return kLeaderNone;
  }
}

}  // namespace valvia
