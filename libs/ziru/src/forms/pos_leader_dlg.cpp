/*
 * Asks whether a specification object should get a position leader, and then attaches one.
 * AskPosLeader turns the button pressed into a choice, which LinkPosLeader takes to create a
 * leader or have the user pick one. The specification object is opened for editing only once there
 * is a leader to attach.
 */
#include "forms/pos_leader_dlg.h"

#include "base/lib_strings.h"
#include "base/resource_ids.h"
#include "frame/pos_leader.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/specification.h"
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

// No leader is also the answer when the dialog is closed without one of the first two buttons.
bool AskPosLeader(int& choice, const std::string& elementName) {
  TPosLeaderDlg dialog(&ui::Application());
  dialog.SetCaption(elementName);
  switch (dialog.ShowModal()) {
    case ui::mrYes: choice = kLeaderNew; break;
    case ui::mrRetry: choice = kLeaderExisting; break;
    default: choice = kLeaderNone; break;
  }
  return choice != kLeaderNone;
}

void LinkPosLeader(dt::reference spc, int choice) {
  constexpr double kPickDistance = 100.0;
  dt::reference leader = 0;
  if (choice == kLeaderNew) {
    leader = dt::CreateViewObject(dt::POSLEADER_OBJ);
  } else if (choice == kLeaderExisting) {
    // Repeats until a position leader is picked: an empty spot or another kind of object brings a
    // message and a new prompt. Ending the prompt without a pick returns with the specification
    // object untouched.
    for (;;) {
      dt::RequestInfo request;
      request.prompt = LoadLibStr(ids::kPickPosLeader);
      double x = 0, y = 0;
      if (dt::Cursor(request, x, y, nullptr) != dt::kCommandPick) return;
      const dt::reference picked = dt::FindObjectNear(x, y, kPickDistance);
      if (picked != 0 && dt::ObjectType(picked) == dt::POSLEADER_OBJ) {
        leader = picked;
        break;
      }
      MessageById(ids::kNotAPosLeader, kIconInformation);
    }
  }
  // SpcObjectEnd must follow only a successful SpcObjectEdit.
  if (leader == 0 || !dt::SpcObjectEdit(spc)) return;
  dt::SpcIncludeReference(leader, dt::kSpcLeader);
  dt::SpcObjectEnd();
}

}  // namespace ziru
