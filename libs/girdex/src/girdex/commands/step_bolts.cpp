// Command 56: step bolts along a member's marking line.
#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/commands/element_commands.h"
#include "girdex/dialogs/step_dialog.h"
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

constexpr double kStepPickDistance = 1000.0;
constexpr const char* kNotMarkingLine = "Выделенный объект должен быть риской";

}  // namespace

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
    StepDialog dialog(nullptr, object, preview);
    if (dialog.Execute() != ui::owl::TDialog::IDOK_CODE && preview != 0) DeletePreviewGroup(preview);
  }
}

}  // namespace girdex
