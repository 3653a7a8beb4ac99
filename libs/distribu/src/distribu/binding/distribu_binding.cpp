/*
 * Fills the host bindings that appbase shares with the rest of the helper and reports whether they
 * can be used. The automation object has to be bound first, because the active document is asked
 * of it and the result reset goes through it.
 */
#include "distribu/binding/distribu_binding.h"

#include "distribu/binding/distribu_strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "libkit/application7_binding.h"

namespace distribu {

bool BindAutomationObject() {
  if (appbase::GetDraftonObject()) return true;
  if (!appbase::BindHost() || !appbase::GetDraftonObject()) return false;
  // The newer application object; without it the processes run with no panel.
  libkit::BindApplication7();
  return true;
}

void NotifyAutomationObject(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  appbase::GetDraftonObject() = root ? *root : nullptr;
}

bool BindActiveDocument() {
  if (!appbase::GetDraftonObject()) return false;
  // The slot is overwritten even when the host answers null, so a document bound by an earlier
  // call does not linger.
  appbase::GetDocument2D() = appbase::GetDraftonObject()->ActiveDocument2D();
  return appbase::GetDocument2D() != nullptr;
}

bool BindMathematic() { return appbase::BindMath2D(); }

void ResetHostResult() {
  if (appbase::GetDraftonObject()) appbase::GetDraftonObject()->ResetResult();
}

void ShowLibMessage(int textId, int captionId) { appbase::ShowWarningId(textId, captionId); }

bool CheckActiveDocument() {
  if (BindActiveDocument()) return true;
  ShowLibMessage(kStrNoDocument, kStrMessageCaption);
  return false;
}

}  // namespace distribu
