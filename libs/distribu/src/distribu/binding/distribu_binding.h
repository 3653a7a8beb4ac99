#pragma once

#include <memory>

#include "hostapi/automation.h"

// What the helper binds of the host for one export call: the automation object (with the API-7
// application), the active 2D document and the mathematics object. The bindings stay until the module
// unloads; the caller frees it after each call, so a call normally starts unbound.
namespace distribu {

// The automation object from the module beside the host's program, then the API-7 application. True
// when the automation object is bound; a missing module or factory answers false with nothing shown.
bool BindAutomationObject();
// The host's hand-over of its automation object (null empties the binding).
void NotifyAutomationObject(const std::shared_ptr<dt::automation::IDraftonRoot>* root);
// The active 2D document (taken anew each time); false without an automation object or a document.
bool BindActiveDocument();
bool BindMathematic();
// The host's 16, called after the binding and after each process.
void ResetHostResult();
// The helper's warning box of a text id with a caption id, owned by the host's main window; id 0 shows
// nothing.
void ShowLibMessage(int textId, int captionId);
// The check every export makes before it runs a process: message 1002 (caption 9003) when there is no
// active document.
bool CheckActiveDocument();

}  // namespace distribu
