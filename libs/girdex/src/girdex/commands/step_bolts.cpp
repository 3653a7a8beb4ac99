// Command 56: step bolts along a member's marking line.
#include "girdex/commands/step_bolts.h"

#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/commands/element_commands.h"
#include "girdex/base/dialog_hooks.h"
#include "girdex1/attr_types.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

// Handed to FindObjectNear as the search distance around the picked point.
constexpr double kStepPickDistance = 1000.0;
constexpr const char* kNotMarkingLine = "Выделенный объект должен быть риской";

}  // namespace

// Offset 100, step 400 and length 1000 give 100, 500 and 900; with length 900 the last one drops
// out, as the end itself is excluded. Written as !(step > 0), the test also turns away a NaN step,
// and an infinite length would keep the loop from ending.
std::vector<double> StepBoltPositions(double offset, double step, double length) {
  std::vector<double> out;
  if (!(step > 0) || !std::isfinite(offset) || !std::isfinite(length)) return out;
  for (double p = offset; p < length; p += step) out.push_back(p);
  return out;
}

// The objects go first, because they are listed through the group and could not be reached that
// way once it is gone.
void DeletePreviewGroup(dt::reference group) {
  if (group == 0) return;
  for (dt::reference o : dt::GroupObjects(group)) DeleteWithAttrs(o);
  dt::DeleteGroup(group);
}

void StepBoltsCommand() {
  for (;;) {
    dt::RequestInfo request;
    request.prompt = Text(ids::kStrPickMarkingLine);
    double x = 0, y = 0;
    if (dt::Cursor(request, x, y, nullptr) == 0) return;
    const dt::reference object = dt::FindObjectNear(x, y, kStepPickDistance);
    if (object == 0) {
      dt::Error(Text(ids::kStrObjectNotFound));
      continue;
    }
    if (dt::ObjectType(object) != dt::LINESEG_OBJ ||
        (!HasAttr(object, attr::kMemberId) && !HasAttr(object, attr::kExtraLine))) {
      dt::Error(kNotMarkingLine);
      continue;
    }
    if (dt::DocumentType(dt::ActiveDocument()) != dt::kDocFragment)
      if (const dt::reference view = dt::ObjectView(object)) dt::MakeViewCurrent(view);
    dt::reference preview = 0;
    // The dialog reports its preview group through the second argument. A cancelled dialog may
    // have left one in the drawing, so it is removed below; after a confirmed one the group is
    // left alone.
    const bool ok = Dialogs().stepBolts != nullptr && Dialogs().stepBolts(object, preview);
    if (!ok && preview != 0) DeletePreviewGroup(preview);
  }
}

}  // namespace girdex
