/*
 * Passes a step of the marking process from the host's static callback to the document that
 * started it. Settings and shift are read anew at each step; only processState lasts between
 * steps.
 */
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/documents/scheme_marking.h"

namespace vent {

int CDocVent::CallBackForAkson(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                               int dynamic) {
  (void)phantom;
  auto* self = request ? static_cast<CDocVent*>(request->libraryObject) : nullptr;
  // Answering 0 ends the process.
  if (!self || !x || !y) return 0;
  Frame& frame = self->GetFrame();
  SchemeMarking marking{&self->processState, SchemeSettingsOf(frame.Config(), self->scale),
                        ReadSchemeShift(frame.Dic())};
  return marking.OnSchemeMarkPick(command, *x, *y, dynamic);
}

}  // namespace vent
