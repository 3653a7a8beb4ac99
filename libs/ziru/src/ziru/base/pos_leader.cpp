/*
 * Asks how a position leader should be attached, then creates or picks it and links it.
 */
#include "ziru/base/pos_leader.h"

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/specification.h"

namespace ziru {

bool AskPosLeader(int& choice, const std::string& elementName) {
  // Without a hook the answer is kLeaderNone, so the function returns false.
  choice = Hooks().askPosLeader != nullptr ? Hooks().askPosLeader(elementName) : kLeaderNone;
  return choice != kLeaderNone;
}

void LinkPosLeader(dt::reference spc, int choice) {
  constexpr double kPickDistance = 100.0;
  dt::reference leader = 0;
  if (choice == kLeaderNew) {
    leader = dt::CreateViewObject(dt::POSLEADER_OBJ);
  } else if (choice == kLeaderExisting) {
    // A miss or an object of another type shows the message and asks again; ending the prompt
    // without a pick leaves the specification object untouched.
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
  // With kLeaderNone the leader is still 0 and no edit is opened. After a successful
  // SpcObjectEdit, SpcObjectEnd must follow.
  if (leader == 0 || !dt::SpcObjectEdit(spc)) return;
  dt::SpcIncludeReference(leader, dt::kSpcLeader);
  dt::SpcObjectEnd();
}

}  // namespace ziru
