/*
 * Keeps the library's single application object and runs symbol commands on it. A command replaces
 * the current symbol, chooses its input type, and then takes it through dialog, start and
 * after-input steps, stopping early when refused or cancelled.
 */
#include "symdoc/app/symdoc_app.h"

#include "symdoc/app/detail_views.h"

#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "hostapi/types.h"
#include "symdoc/symbols/cut_line.h"

namespace symdoc {

CSymdocApp& GetSymdocApp() {
  static CSymdocApp app;
  return app;
}

double DrawingScale() {
  const double s = GetSymdocApp().viewScale;
  // Zero or a negative scale gives 1, so callers can divide by the result; 0.5 stays 0.5.
  return s > 0 ? s : 1.0;
}

void CSymdocApp::Reset() {
  *this = CSymdocApp();
  // These defaults live outside the object, so the assignment above does not reach them.
  GetCutLineDefaults() = CutLineDefaults();
}

bool CSymdocApp::RunSymbolCommand(int command) {
  auto& doc = appbase::GetDocument2D();
  // Destroys the old symbol first; assignment alone would create the new one while the old still
  // lived.
  currentSymbol.reset();
  currentSymbol = CreateSymbol(command);
  if (!currentSymbol || !doc) return false;
  CElementData& d = currentSymbol->Data();
  const std::int32_t edited = EditedObject();
  if (edited != 0) {
    d.inputType = kInputReEdit;
    currentSymbol->SetObject(edited);
  } else {
    d.inputType = command == kCmdMarkerEe || command == kCmdUniMarker ? kInputCursor : kInputStrain;
  }
  if (command == kCmdExternalElement || command == kCmdFragment) {
    const int type = DocumentType();
    if (type != dt::kDocSheetStandard && type != dt::kDocSheetUser) {
      appbase::ShowWarning(TableText(kStrNotADrawing));
      return false;
    }
  }
  if (!RunSymbolDialog(command, *currentSymbol, edited == 0)) return false;
  currentSymbol->Start(command == kCmdDimensionChain);
  if (command == kCmdExternalElement || command == kCmdFragment) ReplaceEditedView(*currentSymbol, edited != 0);
  currentSymbol->AfterInput();
  ResetHostResult();
  return true;
}

}  // namespace symdoc
