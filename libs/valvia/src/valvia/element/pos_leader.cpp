/*
 * Asks which position leader a specification object should get, then makes a new one or lets the
 * user pick one, and attaches it. The answer set by AskPosLeader chooses the way in LinkPosLeader.
 */
#include "valvia/element/pos_leader.h"

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "ui/messagebox.h"

namespace valvia {

// Without a dialog hook the answer is none, so the caller links nothing.
bool AskPosLeader(const std::string& elementName, std::uint8_t& answer) {
  answer = static_cast<std::uint8_t>(Hooks().posLeaderDialog != nullptr ? Hooks().posLeaderDialog(elementName) : kLeaderNone);
  return answer != kLeaderNone;
}

void LinkPosLeader(dt::reference spc, std::uint8_t answer) {
  constexpr double kPickDistance = 100.0;
  HostServices& host = Services();
  dt::reference leader = 0;
  if (answer == kLeaderNew) {
    leader = host.NewPosLeader();
  } else if (answer == kLeaderExisting) {
    // A miss or an object of another type shows the message and asks again; a Cursor call that
    // returns false ends the function with nothing linked.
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
