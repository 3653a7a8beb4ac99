/*
 * Switches the air-flow mark of one straight duct per click while the host's cursor process runs.
 * The host calls CallBackSetPacx, which takes the command object from the request and hands its
 * process state and scale to OnFlowMarkPick. An answer of 1 keeps the process going and 0 ends it;
 * the state left behind tells the caller which menu command ended it.
 */
#include "vediruvavor/documents/flow_marks.h"

#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/scheme_texts.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "vediruvavor/moves/move_vent.h"

namespace vent {
namespace {

constexpr double kFlowPickSize = 100;  // the host's search size, in tenths of a sheet millimetre
constexpr int kFlowEndCommand = 0;
// Menu commands that end the process with the plans' mode.
constexpr int kFirstModeCommand = 2;
constexpr int kLastModeCommand = 4;
constexpr std::int16_t kModeOfCommand[] = {1, 3, 4};

}  // namespace

int OnFlowMarkPick(std::int16_t& state, double scale, int command, double x, double y, int dynamic) {
  if (dynamic != 0) return 0;
  if (command == kFlowEndCommand) return 0;
  if (command >= kFirstModeCommand && command <= kLastModeCommand) {
    // Commands 2, 3 and 4 index the table from 0, so command 3 leaves state 3 and command 4 leaves
    // state 4.
    state = kModeOfCommand[command - kFirstModeCommand];
    return 0;
  }
  if (command != dt::kCommandPick) return 1;
  // The search reaches 10 sheet millimetres: at scale 0.01 that is 100 / 10 / 0.01 = 1000 model
  // units. A scale of 0 or less counts as 1.
  const dt::reference object = dt::FindObjectNear(x, y, kFlowPickSize / 10 / (scale > 0 ? scale : 1));
  if (object == 0) return 1;
  const int type = VentObjectType(object);
  if (type != types::kRectDuct && type != types::kRoundDuct) {
    ErrorMsg(scheme_ids::kNotForFlowMark);
    return 1;
  }
  CElemData r = EmptyElemData();
  ElementParamsOfObject(type, object, r, 1);
  dt::LightObj(object, 0);
  r.optionFlag = r.optionFlag != 0 ? 0 : 1;
  const std::int32_t rebuilt = RebuildElement(type, object, r, false);
  // The highlight follows the reference the rebuild answered, or the old object when it answered
  // 0.
  dt::LightObj(rebuilt != 0 ? rebuilt : object, r.optionFlag);
  return 1;
}

int CallBackSetPacx(int command, double* x, double* y, dt::RequestInfo* request, void*, int dynamic) {
  auto* self = request ? static_cast<CDocVent*>(request->libraryObject) : nullptr;
  if (!self || !x || !y) return 0;
  return OnFlowMarkPick(self->processState, self->scale, command, *x, *y, dynamic);
}

}  // namespace vent
