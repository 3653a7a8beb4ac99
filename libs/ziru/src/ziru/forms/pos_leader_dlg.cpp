#include "ziru/forms/pos_leader_dlg.h"

#include "ziru/base/pos_leader.h"
#include "ui/application.h"

namespace ziru {

TPosLeaderDlg::TPosLeaderDlg(ui::TComponent* owner) : TDlg(owner) {
  SetName("TPosLeaderDlg");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poMainFormCenter);
  SetClientWidth(460);
  SetClientHeight(55);
  pLabel = ui::NewControl<ui::TLabel>(this, this, "pLabel",
                                      "Постановка позиционной линии-выноски к объекту спецификации", {8, 4, 444, 16});
  pNewLeaderButton = ui::NewButton(this, this, "pNewLeaderButton", "Поставить новую", {8, 26, 140, 25}, ui::mrYes);
  pExistLeaderButton =
      ui::NewButton(this, this, "pExistLeaderButton", "Указать существующую", {156, 26, 168, 25}, ui::mrRetry);
  pCancelButton = ui::NewButton(this, this, "pCancelButton", "Не ставить", {332, 26, 120, 25}, ui::mrNo);
  SetActiveControl(pNewLeaderButton);
  TranslateControls(this);
}

int ShowPosLeaderDialog(const std::string& elementName) {
  TPosLeaderDlg dialog(&ui::Application());
  dialog.SetCaption(elementName);
  switch (dialog.ShowModal()) {
    case ui::mrYes: return kLeaderNew;
    case ui::mrRetry: return kLeaderExisting;
    default: return kLeaderNone;
  }
}

}  // namespace ziru
