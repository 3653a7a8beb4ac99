/*
 * Works on the layers, views and objects of the bound host document. Layer changes go through
 * WalkLayers and object lists come from ObjectsIn; both gather references before anything is
 * changed. SaveLayerStates and RestoreLayerStates are a pair that share a list held outside. A
 * region goes into the host's buffer by CopyRegion, comes out as a group by PasteRegion, and
 * HoldPastedAsMacro can make it one macro, which ViewContentFrame looks for later.
 * ActivateDocument swaps the document that all of this acts on.
 */
#include "symdoc/app/layer_views.h"

#include <functional>
#include <variant>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "hostapi/objects.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr int kLayerStateProp = 1, kLayerNameProp = 3;
constexpr int kLastLayerNumber = 255;
constexpr int kViewX = 1, kViewY = 2, kViewAngle = 3, kViewScale = 4, kViewKind = 6, kViewName = 7;
constexpr int kNewViewKind = 3;
constexpr int kInsideRectangle = 1, kInsideOrCrossing = 3;
constexpr int kStatusNotInGroup = 33;
constexpr int kUserTitle = 2, kUserCommand = 3;
// Document 167's flag that keeps only what the outline encloses.
constexpr int kClearKeepInside = 0;

// A property of another type reads as 0.
std::int32_t IntOf(const dt::automation::PropertyValue& v) {
  const auto* i = std::get_if<std::int32_t>(&v);
  return i ? *i : 0;
}

// Calls `visit` with each layer and its structure (read); the walk stops when it answers false. False
// when no walk could start.
bool WalkLayers(const std::function<bool(dt::reference, dt::automation::IParamStruct&)>& visit) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return false;
  const auto it = host->NewIterator();
  const auto layer = host->NewParamStruct(param::kLayer);
  if (!it || !layer || !it->Prepare(dt::automation::kLayerObjectType, 0)) return false;
  // The walk is finished and its iterator deleted before the first visit, so a visitor may change
  // layers without upsetting it.
  std::vector<dt::reference> layers;
  for (dt::reference ref = it->Step("F"); ref != 0 && doc->Exists(ref); ref = it->Step("N")) layers.push_back(ref);
  it->Delete();
  for (dt::reference ref : layers) {
    layer->Init();
    // A layer that cannot be read is skipped and the others are still visited. One structure
    // serves them all, which is why Init comes first each time.
    if (!doc->ReadParams(ref, *layer, -1)) continue;
    if (!visit(ref, *layer)) break;
  }
  return true;
}

// The structure must hold the parameters read from this same layer, because it is written back
// whole with just the state changed.
void SetState(dt::reference layer, dt::automation::IParamStruct& s, std::int16_t state) {
  s.SetProperty(kLayerStateProp, std::int32_t{state});
  appbase::GetDocument2D()->WriteParams(layer, s, -1);
}

// A symbol of this library other than a break line: it is not copied into a view.
bool IsOtherSymbol(dt::reference object) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  const auto block = host->NewParamStruct(param::kUserParams);
  if (!block) return false;
  block->Init();
  // An object without a user block is no symbol. The host and document are used unchecked here, so
  // the caller must have tested both, as CopyRegion does.
  if (doc->ReadUserParams(object, *block) == 0) return false;
  const auto title = block->Property(kUserTitle);
  const auto* t = std::get_if<std::string>(&title);
  return t && *t == kLibraryTitle && IntOf(block->Property(kUserCommand)) != kCmdCutLine;
}

}  // namespace

// The references are returned as a plain list, so a caller may delete or regroup the objects while
// going through it. The list is empty when the walk cannot start.
std::vector<std::int32_t> ObjectsIn(int type, std::int32_t owner) {
  std::vector<dt::reference> found;
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  const auto it = host && doc ? host->NewIterator() : nullptr;
  if (!it || !it->Prepare(type, owner)) return found;
  for (dt::reference o = it->Step("F"); o != 0 && doc->Exists(o); o = it->Step("N")) found.push_back(o);
  it->Delete();
  return found;
}

void SaveLayerStates(std::vector<SavedLayerState>* saved) {
  if (saved) saved->clear();
  // The document is used inside the visitor alone, and WalkLayers makes no visit when there is
  // none.
  auto& doc = appbase::GetDocument2D();
  WalkLayers([&](dt::reference layer, dt::automation::IParamStruct& s) {
    // Layers in other states are neither changed nor noted. With layer 0 current and layers 3 and
    // 5 hidden, the list gets 3 and 5, and both become ordinary.
    if (IntOf(s.Property(kLayerStateProp)) != kLayerHidden) return true;
    if (saved) saved->push_back({doc->LayerNumber(layer), kLayerHidden});
    SetState(layer, s, kLayerOrdinary);
    return true;
  });
}

void RestoreLayerStates(std::vector<SavedLayerState>& saved) {
  if (saved.empty()) return;
  auto& doc = appbase::GetDocument2D();
  WalkLayers([&](dt::reference layer, dt::automation::IParamStruct& s) {
    const int number = doc->LayerNumber(layer);
    // Layers are matched by number, and the first entry for a number decides. A negative state
    // leaves the layer as it is.
    for (const SavedLayerState& entry : saved) {
      if (entry.layer != number) continue;
      if (entry.state >= 0) SetState(layer, s, entry.state);
      break;
    }
    return true;
  });
  // The list is used up: a second restore without a new save does nothing.
  saved.clear();
}

// Sets the state of every layer that could be read, the current one included, so a caller that
// goes on drawing must choose a current layer afterwards. False means that no layer was reached.
bool LockAllLayers() {
  bool any = false;
  WalkLayers([&](dt::reference layer, dt::automation::IParamStruct& s) {
    any = true;
    SetState(layer, s, kLayerHidden);
    return true;
  });
  return any;
}

std::string CurrentLayerName(std::string& name, std::int16_t& state) {
  name.clear();
  WalkLayers([&](dt::reference, dt::automation::IParamStruct& s) {
    if (IntOf(s.Property(kLayerStateProp)) != kLayerCurrent) return true;
    const auto text = s.Property(kLayerNameProp);
    if (const auto* t = std::get_if<std::string>(&text)) name = *t;
    // Set just when a current layer is found; otherwise the caller's value stays, so it should be
    // initialised before the call.
    state = kLayerCurrent;
    return false;
  });
  return name;
}

bool SetCurrentLayerByName(const std::string& name, bool existing) {
  const auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return false;
  // With `existing` the name must belong to a layer already there, and the answer is false when
  // none has it. Without it a new layer is made for the name, with no search for an equal one.
  if (existing) {
    bool found = false;
    WalkLayers([&](dt::reference layer, dt::automation::IParamStruct& s) {
      const auto text = s.Property(kLayerNameProp);
      const auto* t = std::get_if<std::string>(&text);
      if (!t || *t != name) return true;
      doc->SetCurrentLayer(doc->LayerNumber(layer));
      SetState(layer, s, kLayerCurrent);
      found = true;
      return false;
    });
    return found;
  }
  // Takes the lowest free number: with 0, 1, 2 and 4 in use it stops at 3. When 0 to 255 are all
  // taken, no layer is made.
  int number = 0;
  while (number <= kLastLayerNumber && doc->LayerOfNumber(number) != 0) ++number;
  if (number > kLastLayerNumber || !doc->SetCurrentLayer(number)) return false;
  // Asked for again because there was no such layer before SetCurrentLayer; making the free number
  // current is relied on to create it.
  const dt::reference layer = doc->LayerOfNumber(number);
  const auto s = layer != 0 ? host->NewParamStruct(param::kLayer) : nullptr;
  if (!s) return false;
  s->Init();
  doc->ReadParams(layer, *s, -1);
  s->SetProperty(kLayerNameProp, name);
  SetState(layer, *s, kLayerCurrent);
  return true;
}

void DeleteAllObjects() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  // Gathered first: deleting during the walk would step it past what it still holds.
  for (dt::reference o : ObjectsIn(dt::automation::kAnyObjectType, 0)) doc->DeleteObject(o);
}

void DeleteViewObjects(std::int32_t view) {
  auto& doc = appbase::GetDocument2D();
  // View 0 is refused, because as an owner 0 would mean the walk that DeleteAllObjects makes, not
  // one view.
  if (!doc || view == 0) return;
  for (dt::reference o : ObjectsIn(dt::automation::kAnyObjectType, view))
    if (doc->Exists(o)) doc->DeleteObject(o);
}

void DeleteFirstMacroOfSizeInView(int size, std::int32_t view) {
  auto& doc = appbase::GetDocument2D();
  if (!doc || view == 0) return;
  for (dt::reference macro : ObjectsIn(dt::automation::kMacroObjectType, view)) {
    // The size of the user block is what marks the wanted kind of macro. The first match is
    // deleted and the rest stay.
    if (doc->UserParamsSize(macro) != size) continue;
    doc->DeleteObject(macro);
    return;
  }
}

void DeleteFirstMacroOfSize(int size) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  for (dt::reference macro : ObjectsIn(dt::automation::kMacroObjectType, 0)) {
    if (doc->UserParamsSize(macro) != size) continue;
    doc->DeleteObject(macro);
    return;
  }
}

bool CopyRegion(const RegionRecord& region, int messageId, bool quiet) {
  const auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  // An empty group is opened and closed at once just to get a reference that the selections below
  // can fill.
  if (!host || !doc || !doc->BeginGroup(0)) return false;
  const dt::reference group = doc->EndGroup();
  // The states stay in the application object after this function returns, on success and on
  // failure alike; putting them back is the caller's task. A quiet call leaves the layers as they
  // are.
  if (!quiet) SaveLayerStates(&GetSymdocApp().savedLayers);
  // Both passes add to the same group: first what lies inside the rectangle, then also what
  // crosses its edge.
  for (int mode : {kInsideRectangle, kInsideOrCrossing}) {
    doc->SelectByRectangle(group, mode, region.r0, region.r3, region.r2, region.r1);
  }
  for (dt::reference o : ObjectsIn(dt::automation::kAnyObjectType, group)) {
    // Other symbols of this library are taken out of the group again, while break lines stay in
    // and are copied with the region.
    if (doc->ObjectType(o) == dt::automation::kMacroObjectType && IsOtherSymbol(o)) doc->GroupItem(group, o);
  }
  // This one status can be left by the regrouping above and is cleared; any other is kept for
  // whoever asks next.
  if (host->Call15() == kStatusNotInGroup) host->ResetResult();
  if (!doc->CopyToBuffer(group, 1)) {
    // The group was a means of selecting, so both ways out dissolve it and delete what is left of
    // it.
    doc->DissolveGroup(group, 1);
    if (doc->Exists(group)) doc->DeleteObject(group);
    if (!quiet) appbase::ShowWarning(TableText(messageId));
    return false;
  }
  doc->DissolveGroup(group, 1);
  if (doc->Exists(group)) doc->DeleteObject(group);
  return true;
}

// Replaces a macro by copies of its parts, which join `group` when one is given. The host and
// document must be bound. If the host gives no transform structure, the macro stays whole.
void ExplodeMacro(double x, double y, double /*angle*/, std::int32_t macro, std::int32_t group) {
  const auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto transform = host->NewParamStruct(param::kCopyTransform);
  if (!transform) return;
  for (dt::reference part : ObjectsIn(dt::automation::kAnyObjectType, macro)) {
    transform->Init();
    transform->SetProperty(2, std::int32_t{static_cast<std::int32_t>(part)});
    // The host keeps a macro's parts where they are drawn: copied in place, they keep the placement.
    transform->SetProperty(3, x);
    transform->SetProperty(4, y);
    transform->SetProperty(5, x);
    transform->SetProperty(6, y);
    transform->SetProperty(7, 1.0);
    transform->SetProperty(8, 0.0);
    const dt::reference copy = doc->CopyByTransform(*transform);
    if (copy != 0 && group != 0) doc->AddToGroup(group, copy);
  }
  // Comes last, since the parts are the sources of the copies made above.
  doc->DeleteObject(macro);
}

std::int32_t PasteRegion(Vec2 offset) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return 0;
  const dt::reference group = doc->PasteBuffer();
  // An empty buffer ends here with 0, so a caller can take any other answer as a group that has
  // objects.
  if (group == 0 || doc->GroupHasObjects(group) == 0) return 0;
  doc->MoveObject(group, offset.x, offset.y);
  // Stored before the macros are dissolved: the host reaches a pasted macro's parts only then.
  doc->FixGroup(group);
  // The list is made before the first macro is dissolved, so copies that join the group on the way
  // are not visited. A macro nested in another therefore remains a macro.
  for (dt::reference o : ObjectsIn(dt::automation::kAnyObjectType, group)) {
    if (doc->ObjectType(o) != dt::automation::kMacroObjectType) continue;
    double x = 0, y = 0, angle = 0;
    doc->ReadPlacement(o, x, y, angle);
    ExplodeMacro(x, y, angle, static_cast<std::int32_t>(o), static_cast<std::int32_t>(group));
  }
  return static_cast<std::int32_t>(group);
}

std::int32_t HoldPastedAsMacro(std::int32_t pasted, std::int32_t& macro, const dt::MacroFrame& frame) {
  auto& doc = appbase::GetDocument2D();
  macro = 0;
  if (!doc) return pasted;
  doc->BeginMacro(1);
  macro = doc->EndText();
  // Without a new macro the pasted group is returned unchanged and `macro` is 0, so the caller
  // still has its objects.
  if (macro == 0) return pasted;
  // The placement is recorded so that ViewContentFrame can find it at the next refill. An identity
  // frame needs no record.
  if (!frame.IsIdentity()) dt::RecordMacroPlacement(macro, frame.origin.x, frame.origin.y, frame.angle);
  for (dt::reference o : ObjectsIn(dt::automation::kAnyObjectType, pasted)) {
    // The object leaves the group before it enters the macro.
    doc->GroupItem(pasted, o);
    doc->AddToMacro(macro, o);
  }
  // The host's 63 ends the group itself: the macro is held by a new one.
  doc->DissolveGroup(pasted, 1);
  doc->BeginGroup(1);
  const dt::reference holder = doc->EndGroup();
  doc->AddToGroup(holder, macro);
  // The caller must go on with this group, as the one it passed in has been dissolved.
  return static_cast<std::int32_t>(holder);
}

std::int32_t ViewContentHolder(std::int32_t view) {
  auto& doc = appbase::GetDocument2D();
  if (!doc || view == 0) return 0;
  // Symbols carry a user block, so the first macro without one is taken as the holder of the
  // view's contents.
  for (dt::reference macro : ObjectsIn(dt::automation::kMacroObjectType, view))
    if (doc->UserParamsSize(macro) == 0) return static_cast<std::int32_t>(macro);
  return 0;
}

dt::MacroFrame ViewContentFrame(std::int32_t view) {
  const std::int32_t holder = ViewContentHolder(view);
  // A view without a holder gets the default frame and is filled as a new one would be.
  if (holder == 0) return {};
  const dt::MacroFrame frame = dt::MacroFrame::Of(holder);
  // A mirrored view is filled again at its origin, as a new one is.
  return frame.mirrored ? dt::MacroFrame{} : frame;
}

void TrimToOutline(std::int32_t holder, const std::function<void()>& drawOutline) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  doc->BeginGroup(1);
  // What the callback draws between BeginGroup and EndGroup becomes the outline, so it must draw
  // into the bound document and leave no group open. The outline serves the trimming alone and is
  // removed afterwards.
  drawOutline();
  const dt::reference outline = doc->EndGroup();
  doc->ClearRegion(holder, outline, kClearKeepInside);
  doc->DissolveGroup(outline, 1);
  if (doc->Exists(outline)) doc->DeleteObject(outline);
}

int CreateView(double x, double y, double scale, const std::string& name, double degrees) {
  const auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto view = host && doc ? host->NewParamStruct(param::kView) : nullptr;
  if (!view) return -1;
  view->Init();
  const double current = GetSymdocApp().viewScale;
  // The position comes in units of the current view and is scaled to the sheet: with a view scale
  // of 0.5, x = 100 becomes 50.
  view->SetProperty(kViewX, x * current);
  view->SetProperty(kViewY, y * current);
  view->SetProperty(kViewAngle, degrees);
  view->SetProperty(kViewScale, scale);
  view->SetProperty(kViewKind, std::int32_t{kNewViewKind});
  view->SetProperty(kViewName, name);
  int number = 0;
  // -1 stands for no view, the same value that RePlaceDetailView and DetachCopiedViews test for.
  return doc->NewView(*view, number) ? number : -1;
}

bool GetCurrentViewOrigin(Vec2* origin) {
  const auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!origin || !host || !doc || DocumentType() == dt::kDocFragment) return false;
  const dt::reference view = doc->ViewOfNumber(doc->CurrentViewNumber(0));
  const auto s = view != 0 ? host->NewParamStruct(param::kView) : nullptr;
  if (!s) return false;
  s->Init();
  // A failed read returns before `origin` is written, so the caller's value is kept.
  if (!doc->ReadParams(view, *s, -1)) return false;
  const auto x = s->Property(kViewX), y = s->Property(kViewY);
  origin->x = std::holds_alternative<double>(x) ? std::get<double>(x) : 0;
  origin->y = std::holds_alternative<double>(y) ? std::get<double>(y) : 0;
  return true;
}

bool PointOnSheet(Vec2 point, Vec2* sheet) {
  Vec2 origin;
  if (!sheet || !GetCurrentViewOrigin(&origin)) return false;
  const double s = DrawingScale(), a = ViewTurnOf(ViewNumberOf(0));
  // The point is turned about the view's origin first, then scaled and shifted; after the shift
  // the turn would swing the origin too. With origin (10, 20), scale 0.5 and no turn, (4, 0) lands
  // on (12, 20).
  RotateVector(point, a);
  *sheet = {origin.x + point.x * s, origin.y + point.y * s};
  return true;
}

bool SetViewScale(double scale, std::int32_t view) {
  const auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto s = view != 0 && host && doc ? host->NewParamStruct(param::kView) : nullptr;
  if (!s) return false;
  s->Init();
  // The view's parameters are read first, so writing them back changes the scale and keeps its
  // place, angle and name.
  if (!doc->ReadParams(view, *s, -1)) return false;
  s->SetProperty(kViewScale, scale);
  return doc->WriteParams(view, *s, -1);
}

bool ActivateDocument(std::int32_t document, bool activate) {
  const auto& host = appbase::GetDraftonObject();
  if (!host) return false;
  auto other = host->DocumentOf(document);
  // An unknown document leaves the binding as it was.
  if (!other) return false;
  if (activate) {
    // The document's own structure written back makes it the active one.
    const auto s = host->NewParamStruct(param::kDocument);
    if (s) {
      s->Init();
      other->ReadParams(other->Reference(), *s, -1);
      other->WriteParams(other->Reference(), *s, -1);
    }
  }
  // From here on the whole library works in this document. A caller that must return to the former
  // one has to copy the pointer beforehand, as RebuildExView does.
  appbase::GetDocument2D() = other;
  return true;
}

}  // namespace symdoc
