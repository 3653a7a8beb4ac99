#include "forms/pos_leader_dlg.h"

#include "base/host_services.h"
#include "base/lib_strings.h"
#include "base/resource_ids.h"
#include "element/pos_leader.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"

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

bool AskPosLeader(const std::string& elementName, std::uint8_t& answer) {
  TPosLeaderDlg dialog(&ui::Application(), elementName);
  switch (dialog.ShowModal()) {
    case ui::mrYes:
      answer = kLeaderNew;
      break;
    case ui::mrRetry:
      answer = kLeaderExisting;
      break;
    default:
      answer = kLeaderNone;
      break;
  }
  return answer != kLeaderNone;
}

void LinkPosLeader(dt::reference spc, std::uint8_t answer) {
  constexpr double kPickDistance = 100.0;
  HostServices& host = Services();
  dt::reference leader = 0;
  if (answer == kLeaderNew) {
    leader = host.NewPosLeader();
  } else if (answer == kLeaderExisting) {
    for (;;) {
      dt::RequestInfo request;
      request.prompt = LoadLibStr(ids::kPickPosLeader);
      double x = 0, y = 0;
      if (!dt::Cursor(request, x, y, nullptr)) return;
      const dt::reference picked = dt::FindObjectNear(x, y, kPickDistance);
      if (picked != 0 && dt::ObjectType(picked) == dt::POSLEADER_OBJ) {
        leader = picked;
        break;
      }
      MessageById(ids::kNotAPosLeader, ui::MB_ICONINFORMATION);
    }
  }
  if (leader == 0 || !host.OpenSpcObject(spc)) return;
  host.AttachToSpc(leader, true);
  host.CloseSpcObject();
}

}  // namespace valvia
