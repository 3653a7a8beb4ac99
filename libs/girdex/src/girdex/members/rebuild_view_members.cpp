// Command 6: the members of the current view are built again from their marking lines and requests,
// each into a new macro object, with the progress window.
#include "girdex/base/ids.h"
#include "girdex/base/macro_frame.h"
#include "girdex/base/strings.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/macro_edit.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/members/member_commands.h"
#include "girdex/members/profile.h"
#include "girdex/progress/gauge.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

// The member of the segment marking line whose id is `id`, built into a new macro that replaces
// `macro`; false when there is no such line.
bool RebuildProfileById(double id, dt::reference& macro) {
  dt::reference line = 0;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
  if (it == 0) return false;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0 && line == 0;
       a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    double value = 0;
    if (dt::ObjectType(owner) == dt::LINESEG_OBJ && dt::ReadAttrRow(a, 0, 0, &value, sizeof value) && value == id)
      line = owner;
  }
  dt::DeleteAttrIterator(it);
  if (line == 0) return false;
  Profile member(line, false, macro);
  // A member the host mirrored or turned is built in its frame and takes the old macro's place, so
  // that the host keeps the mirror.
  const dt::reference old = member.macro;
  const MacroFrame frame = member.DrawingFrame();
  if (old != 0 && !frame.used) dt::DeleteObj(old);
  const dt::reference made = member.RebuildMacro();
  if (!frame.used) member.DropCarriedFrame();  // drawn plain in a macro of its own
  if (old != 0 && frame.used) {
    PlaceInFrame(made, frame);
    dt::PutInPlaceOf(made, old);
  }
  macro = made;
  const std::string lib = AttrLibrary(true);
  // A macro that took the old one's place holds its attributes already: written over, never twice.
  if (!lib.empty()) {
    SetRealAttr(made, attr::kMemberId, member.block.id, lib);
    SetRealAttr(made, attr::kLinkId, GetAttrDouble(line, attr::kLinkId), lib);
  }
  member.SaveBlock();
  return true;
}

}  // namespace

void RebuildViewMembers() {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
  if (it == 0) return;
  GaugeStart(Text(ids::kStrRebuildProfiles), 0);
  const dt::reference view = dt::CurrentView();
  dt::reference first = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    dt::reference owner = dt::AttrOwner(a);
    if (!dt::ExistObj(owner) || owner == first) break;
    double id = 0;
    if (dt::ObjectType(owner) == dt::MACRO_OBJ && dt::ObjectView(owner) == view &&
        dt::ReadAttrRow(a, 0, 0, &id, sizeof id) && RebuildProfileById(id, owner) && first == 0)
      first = owner;
    if (GaugeStep() == 0) break;
  }
  dt::DeleteAttrIterator(it);
  GaugeFinish();
}

}  // namespace girdex
