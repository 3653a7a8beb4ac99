// Command 14: members picked by their marking line, macro object or mark text are deleted; the
// marking line stays as a plain line.
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "girdex/members/member_commands.h"
#include "girdex/members/profile.h"
#include "girdex/members/mark_text.h"

namespace girdex {
namespace attr = girdex1::attr;

namespace {

constexpr double kSearchDistance = 1000.0;

void DeleteAllAttrs(dt::reference object) {
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, 0);
  if (it == 0) return;
  // The handles are gathered and the iterator released before the first deletion, so the walk
  // never runs over a set that is changing.
  std::vector<dt::reference> all;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
    all.push_back(a);
  dt::DeleteAttrIterator(it);
  for (dt::reference a : all) dt::DeleteAttr(object, a, attr::kPassword);
}

}  // namespace

// Repeats picking until the cursor request returns 0; a failed pick reports an error and asks
// again. One Profile serves all passes, so its id and both handles are set anew each time.
void DeleteProfiles() {
  Profile member;
  for (;;) {
    dt::RequestInfo request;
    request.prompt = Text(ids::kStrPickProfileOrLine);
    double x = 0, y = 0;
    if (dt::Cursor(request, x, y, nullptr) == 0) return;
    const dt::reference object = dt::FindObjectNear(x, y, kSearchDistance);
    if (object == 0) {
      dt::Error(Text(ids::kStrObjectNotFound));
      continue;
    }
    if (!HasAttr(object, attr::kMemberId)) {
      dt::Error(Text(ids::kStrNotProfile));
      continue;
    }
    // The lookups below take no id argument, so the member must hold it first.
    member.block.id = GetAttrDouble(object, attr::kMemberId);
    member.markingLine = 0;
    member.macro = 0;
    const int type = dt::ObjectType(object);
    if (type == dt::LINESEG_OBJ || type == dt::POLYLINE_OBJ) {
      member.markingLine = object;
      member.macro = member.FindByMemberId(dt::MACRO_OBJ, attr::kMemberId);
    } else {
      // A picked mark text is neither line nor macro, so both handles are looked up from its id.
      member.macro = type == dt::MACRO_OBJ ? object : member.FindByMemberId(dt::MACRO_OBJ, attr::kMemberId);
      member.markingLine = member.FindMarkingLineById();
    }
    // Nothing is deleted unless both the macro and the line are found.
    if (member.macro == 0 || member.markingLine == 0) continue;
    // Must come before DeleteAllAttrs: the texts are found through the id on the marking line,
    // which that call removes.
    TakeMarkText(member);
    DeleteWithAttrs(member.macro);
    DeleteAllAttrs(member.markingLine);
  }
}

}  // namespace girdex
