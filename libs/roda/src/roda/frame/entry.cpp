/*
 * Receives the host's calls: commands, requests for hot-point objects, toolbar ids and the events
 * of a running placement. Commands and object requests first bind the host and its active document
 * through BindRodaHost and stop if that fails. The shared application object then carries the
 * context and the current element, and the placement callbacks find that element there.
 */
#include "roda/frame/entry.h"

#include "roda/app/document_view.h"
#include "roda/app/hp_object.h"
#include "roda/frame/vore_app.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_module.h"
#include "roda/browser/browser.h"
#include "roda/elements/draw_element.h"

namespace roda {
namespace {

namespace param = dt::automation::param;

// Lets the base library fetch this library's strings by id from its table.
class RodaModule final : public appbase::CLibModule {
 public:
  std::string ResourceString(int id) const override { return TableText(id); }
};

void ClearHostResult() {
  auto& host = appbase::GetDraftonObject();
  if (!host) return;
  const int code = host->Call15();
  // These two codes alone are reset; another result stays with the host.
  if (code == kResultToClearA || code == kResultToClearB) host->ResetResult();
}

// Null while no element is being placed, which the callbacks below answer with 0.
CDrawElement* Current() { return GetVoreApp().CurrentElement(); }

// The number of the current layer; the default layer 0 has no layer object until one is made.
int CurrentLayerNumber(const appbase::DocumentDriver& doc) {
  constexpr int kLayerObjects = 5;
  const dt::reference layer = doc->CurrentLayer(kLayerObjects);
  // Without a layer object the number is 0, and a negative answer is held to 0 too, so the caller
  // gets a number it can set back later.
  const int number = layer != 0 ? doc->LayerNumber(layer) : 0;
  return number < 0 ? 0 : number;
}

// The host's active 2D document, bound anew into appbase's driver (which appbase's own helpers read)
// and handed to the context, which the commands read; unbound when the host has none.
appbase::DocumentDriver AttachDocument() {
  appbase::DocumentDriver& bound = appbase::GetDocument2D();
  // Reset first, so that a failed attachment does not leave the document of an earlier entry
  // bound.
  bound.reset();
  return appbase::AttachActiveDocument() ? bound : nullptr;
}

}  // namespace

void RegisterLibModule() {
  // The module is static because the base library keeps a pointer to it; repeated calls register
  // it once.
  static RodaModule module;
  if (appbase::GetLibModule() != &module) appbase::SetLibModule(&module);
}

// True only with a bound host and a usable document: one with a reference and not of the
// kSheetOrFragmentOnly type. A missing document brings a warning, a failed host binding just
// returns false.
bool BindRodaHost() {
  RegisterLibModule();
  // Bound anew on every entry: the active document may have changed since the last one.
  if (!appbase::BindHost()) return false;
  RodaContext& context = GetVoreApp().context;
  context.SetDocument(AttachDocument());
  const appbase::DocumentDriver& doc = context.Document();
  if (doc && doc->Reference() != 0 && DocumentType(doc) != kSheetOrFragmentOnly) return true;
  appbase::ShowWarning(LibText(kStrNoDocument));
  return false;
}

// Runs one menu command between a fixed beginning and end. The current layer is noted before the
// command and set back after it, since the command may draw on other layers. An unknown command
// does no work of its own but still passes through the closing steps.
void RunLibraryEntry(unsigned command) {
  if (!BindRodaHost()) return;
  CVoreApp& app = GetVoreApp();
  app.Init();
  const appbase::DocumentDriver& doc = app.context.Document();
  app.context.settings.viewScale = CurrentViewScale(doc);
  const int layer = CurrentLayerNumber(doc);
  switch (command) {
    case kCmdAxis:
    case kCmdConcentricAxis:
    case kCmdGrid:
    case kCmdConcentricGrid:
    case kCmdWall:
    case kCmdColumn:
    case kCmdWindow:
    case kCmdDoor:
    case kCmdStair:
    case kCmdRoom: app.RunElement(static_cast<int>(command)); break;
    case kCmdSettings: app.RunSettings(); break;
    case kCmdRebuild:
    case kCmdStyles:
      // Rebuilding, styles and wall editing run on the style controller and not on an element, so
      // an element left from an earlier command is released first.
      app.FreeElement();
      app.context.Styles().Run(static_cast<int>(command), 0);
      break;
    case kCmdExtendWall:
      app.FreeElement();
      app.context.Styles().ExtendWalls();
      break;
    case kCmdJoinWalls:
      app.FreeElement();
      app.context.Styles().JoinWalls();
      break;
    case kCmdBreakWall:
      app.FreeElement();
      app.context.Styles().BreakWall();
      break;
    case kCmdTrimWall:
      app.FreeElement();
      app.context.Styles().TrimWall();
      break;
    default: break;
  }
  ClearHostResult();
  if (doc) doc->SetCurrentLayer(layer);
  // Saved last, so that settings changed during the command are included.
  app.SaveSettings();
}

// Gives the host a hot-point object for an element type. `out` is written only when an object was
// made; for another kind, a type out of range or a failed creation it keeps what the caller put
// there.
void RunLibObjInterfaceEntry(int kind, unsigned type, dt::ILibHPObject** out) {
  if (!BindRodaHost() || kind != dt::kLibObjectHotPoints) return;
  CVoreApp& app = GetVoreApp();
  app.Init();
  app.context.settings.viewScale = CurrentViewScale(app.context.Document());
  // The range test relies on the element commands being numbered without others between the axis
  // and the room.
  if (type >= static_cast<unsigned>(kCmdAxis) && type <= static_cast<unsigned>(kCmdRoom) && out) {
    if (dt::ILibHPObject* object = CreateHPObject(app.context, kind, static_cast<int>(type))) *out = object;
  }
  ClearHostResult();
}

// The toolbar is given only for a nonzero bar with flag 0.
int ToolBarId(int bar, int flag) { return bar == 0 || flag != 0 ? kNoToolBar : kToolBarId; }

// This and the next three callbacks pass the host's event with its coordinates and parameters
// unchanged to the current element, and the element's answer back to the host.
int CursorCallback(int command, double* x, double* y, dt::automation::IParamStruct* request,
                   dt::automation::IParamStruct* phantom, int dynamic) {
  CDrawElement* e = Current();
  return e ? e->OnCursor(command, x, y, request, phantom, dynamic) : 0;
}

// Differs from the cursor callback in the angle, which the element receives by pointer like the
// coordinates.
int PlacementCallback(int command, double* x, double* y, double* angle, dt::automation::IParamStruct* request,
                      dt::automation::IParamStruct* phantom, int dynamic) {
  CDrawElement* e = Current();
  return e ? e->OnPlacement(command, x, y, angle, request, phantom, dynamic) : 0;
}

int StrainCallback(int command, double* x, double* y, dt::automation::IParamStruct* request,
                   dt::automation::IParamStruct* phantom, int dynamic) {
  CDrawElement* e = Current();
  return e ? e->OnStrain(command, x, y, request, phantom, dynamic) : 0;
}

int StrainInfinityCallback(int command, double* x, double* y, dt::automation::IParamStruct* request,
                           dt::automation::IParamStruct* phantom, int dynamic) {
  CDrawElement* e = Current();
  return e ? e->OnStrainInfinity(command, x, y, request, phantom, dynamic) : 0;
}

}  // namespace roda
