/*
 * Carries a symbol from its parameter record to a stored macro object and back. Start picks the
 * input by the record's type; RunInput then keeps the host's point input going while the callbacks
 * move the record's points, rebuild the temporary group and hand it to the phantom. BuildGroup has
 * to come before Store, because it puts the new macro's number in the record's obj, the object
 * that Store saves to. The skipDraw flag both suppresses drawing and tells the two-point input
 * which point it is waiting for.
 */
#include "symdoc/symbols/element.h"

#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_module.h"
#include "hostapi/macro_edit.h"
#include "libkit/plane_geometry.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
using dt::automation::PropertyValue;

constexpr int kPropLibraryPath = 1, kPropSignature = 2, kPropTypeCode = 3;
constexpr int kPhantomKindProperty = 1;
constexpr int kPhantomWhole = 1, kPhantomDrawnByLibrary = 6;
constexpr int kRequestMode = 5, kRequestExport = 12, kRequestModule = 13;
constexpr int kTemporaryGroup = 1;

}  // namespace

// Without a host or a parameter structure userParams stays null; the reading and saving methods
// test for that and fail instead of using it.
CElementData::CElementData() {
  if (auto& host = appbase::GetDraftonObject()) {
    userParams = host->NewParamStruct(param::kUserParams);
    if (userParams) {
      userParams->Init();
      userParams->SetProperty(kPropSignature, std::string(kLibraryTitle));
      userParams->SetProperty(kPropLibraryPath, GetSymdocApp().libraryPath);
    }
  }
}

CElementData::~CElementData() = default;

void CElementData::SetPoint(double* px, double* py) {
  x = *px;
  y = *py;
}

void CElementData::SetPointXY(const double point[2]) {
  x = point[0];
  y = point[1];
}

void CElementData::SetSecondPoint(double out[2], double*, double*, int) { out[0] = out[1] = 0; }

std::shared_ptr<dt::automation::IValueArray> CElementData::Values() const {
  return userParams ? userParams->Values() : nullptr;
}

bool CElementData::ReadParams(std::int32_t object) {
  if (!userParams) return false;
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  // The defaults case only attaches a fresh, empty value array: no document is needed, and
  // placement, layer and obj stay as they were.
  if (object == kDefaults) {
    const auto values = host ? host->NewArray(dt::automation::kValueItemArray) : nullptr;
    return values && userParams->AttachValues(values);
  }
  if (!doc || doc->ReadUserParams(object, *userParams) == 0) return false;
  // The type code and the title must both match, so a block stored by another kind of symbol is
  // refused before its values are taken for this one's.
  if (!skipSignatureCheck) {
    const PropertyValue code = userParams->Property(kPropTypeCode);
    const PropertyValue title = userParams->Property(kPropSignature);
    const auto* c = std::get_if<std::int32_t>(&code);
    const auto* t = std::get_if<std::string>(&title);
    if (!c || *c != typeCode || !t || *t != kLibraryTitle) return false;
  }
  double degrees = 0;
  if (!doc->ReadPlacement(object, x, y, degrees)) return false;
  // The host sums its turns (450, -270): a symbol decides its sides and texts on one turn.
  angle = libkit::RadiansInTurn(degrees * kRadiansPerDegree);
  obj = object;
  // Object 0 has no layer to ask for here, so the layer comes from the object being edited.
  layer = doc->LayerNumber(object != 0 ? object : EditedObject());
  return true;
}

bool CElementData::SaveParams(std::int32_t object, bool place) {
  auto& doc = appbase::GetDocument2D();
  // Object 0 is refused with a warning, so a build that gave no object is not stored.
  if (object == 0 || !userParams || !doc) {
    appbase::ShowWarning("CElement::SaveParams failed");
    return false;
  }
  // The record holds radians and the host takes degrees. Without place the object's present
  // placement is left alone.
  if (place) doc->SetMacroPlacement(object, x, y, angle * kDegreesPerRadian, 0);
  // The host has no current layer of its own: a symbol with a layer goes back to it.
  if (layer != -1 && doc->LayerNumber(object) != layer) doc->MoveToLayer(object, layer);
  return doc->StoreUserParams(object, *userParams, false, true, false) != 0;
}

void CElementData::Append(ItemKind kind, const PropertyValue& value) { Put(-1, kind, value); }

void CElementData::Put(int i, ItemKind kind, const PropertyValue& value) {
  auto& host = appbase::GetDraftonObject();
  const auto values = Values();
  const auto item = host ? host->NewParamStruct(param::kVariant) : nullptr;
  if (!values || !item) return;
  item->Init();
  item->SetProperty(static_cast<int>(kind), value);
  // A negative index adds at the end of the array, which is how Append uses it; any other index
  // replaces the item there.
  if (i < 0) {
    values->Add(-1, *item);
  } else {
    values->Replace(i, *item);
  }
}

bool CElementData::Item(int i, ItemKind kind, PropertyValue& value) const {
  auto& host = appbase::GetDraftonObject();
  const auto values = Values();
  const auto item = host ? host->NewParamStruct(param::kVariant) : nullptr;
  if (!values || !item || i < 0 || i >= values->Count() || !values->Read(i, *item)) return false;
  // The item's kind is the value property set last.
  const PropertyValue held = item->Property(0);
  const auto* k = std::get_if<std::int32_t>(&held);
  // The kind is compared before the value is taken, so a short is not read as a long although both
  // arrive as 32-bit integers. The caller's value is written only on success.
  if (!k || *k != static_cast<int>(kind)) return false;
  value = item->Property(static_cast<int>(kind));
  return true;
}

// A stored block is outside input: an item of another kind or a value that is no number is refused.
bool CElementData::GetDouble(int i, double& value) const {
  PropertyValue v;
  if (!Item(i, ItemKind::kDouble, v)) return false;
  const auto* d = std::get_if<double>(&v);
  if (!d || !std::isfinite(*d)) return false;
  value = *d;
  return true;
}

bool CElementData::GetInt(int i, ItemKind kind, std::int32_t& value) const {
  PropertyValue v;
  if (!Item(i, kind, v)) return false;
  const auto* n = std::get_if<std::int32_t>(&v);
  if (!n) return false;
  value = *n;
  return true;
}

bool CElementData::GetText(int i, std::string& value) const {
  PropertyValue v;
  if (!Item(i, ItemKind::kText, v)) return false;
  const auto* t = std::get_if<std::string>(&v);
  if (!t) return false;
  value = *t;
  return true;
}

// The kinds' order fixes the stored layout, and ReadItems expects the same order. Integers of
// every width get a 32-bit 0; the kind chooses the property that holds it.
void CElementData::AppendDefaults(std::span<const ItemKind> kinds) {
  for (ItemKind kind : kinds) {
    if (kind == ItemKind::kText) {
      Append(kind, std::string());
    } else if (kind == ItemKind::kDouble) {
      Append(kind, 0.0);
    } else {
      Append(kind, std::int32_t{0});
    }
  }
}

bool CElementData::ReadItems(std::span<const ItemKind> kinds, BlockItems& items) const {
  const auto values = Values();
  const int count = static_cast<int>(kinds.size());
  // The count must match exactly: with a paramBase of 3 and four kinds, an array of 6 or 8 items
  // is refused.
  if (!values || values->Count() != paramBase + count) return false;
  items.texts.assign(kinds.size(), std::string());
  items.doubles.assign(kinds.size(), 0.0);
  items.ints.assign(kinds.size(), 0);
  for (int i = 0; i < count; ++i) {
    // ParamIndex is virtual, so a derived record can shift where its items lie. The output arrays
    // are still indexed from 0. On a failure they may be partly filled, so the caller should use
    // them only when the answer is true.
    const int at = ParamIndex(&i);
    const auto k = static_cast<std::size_t>(i);
    const ItemKind kind = kinds[k];
    const bool ok = kind == ItemKind::kText     ? GetText(at, items.texts[k])
                    : kind == ItemKind::kDouble ? GetDouble(at, items.doubles[k])
                                                : GetInt(at, kind, items.ints[k]);
    if (!ok) return false;
  }
  return true;
}

CElement::CElement(std::unique_ptr<CElementData> record) : data(std::move(record)) {}

CElement::~CElement() = default;

dt::reference CElement::BuildGroup(bool deleteOld, bool place, int mode) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return 0;
  if (deleteOld && group != 0) {
    // The group is dissolved first and deleted only if it still exists, since ClearGroup may have
    // dissolved it already while group keeps its number.
    doc->DissolveGroup(group, 1);
    if (doc->Exists(group)) doc->DeleteObject(group);
  }
  // The macro is opened inside the group, so closing goes the other way round: EndText yields the
  // macro's object and EndGroup the group around it. With skipDraw set the macro stays empty, but
  // both numbers are still renewed.
  doc->BeginGroup(kTemporaryGroup);
  doc->BeginMacro(0);
  if (!skipDraw) Draw();
  data->obj = static_cast<std::int32_t>(doc->EndText());
  group = doc->EndGroup();
  if (place) doc->SetMacroPlacement(data->obj, data->x, data->y, data->angle * kDegreesPerRadian, mode);
  return group;
}

void CElement::Store(bool save, bool placeArg, bool storeGroup) {
  auto& doc = appbase::GetDocument2D();
  // The parameters go onto the macro before its group is fixed in the document. A failed save does
  // not stop the group from being fixed.
  if (save) data->SaveParams(data->obj, placeArg);
  if (!storeGroup || !doc) return;
  doc->FixGroup(group);
  // Stored while the host edits a macro, the new object may have replaced it in the old one's frame:
  // it goes back to its own placement (a later one of the edit is an object of its own, never object 0).
  if (placeArg && dt::EditMacroMode() != 0)
    doc->SetMacroPlacement(data->obj, data->x, data->y, data->angle * kDegreesPerRadian, 0);
}

void CElement::Redraw(bool place) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  BuildGroup(true, false, 0);
  // The new macro is first put at the origin unturned; Store then moves it to the record's
  // placement when place is set. Without place it stays at the origin.
  doc->SetMacroPlacement(data->obj, 0, 0, 0, 1);
  Store(true, place, true);
  ClearGroup();
}

bool CElement::SetObject(std::int32_t object) {
  // obj takes the new number even when the read fails, so the caller must heed the answer.
  data->obj = object;
  return data->ReadParams(object);
}

void CElement::ClearGroup() {
  auto& doc = appbase::GetDocument2D();
  if (group != 0 && doc) doc->DissolveGroup(group, 1);
}

// Only re-editing uses the argument, as Redraw's place. Input types not listed here do nothing.
void CElement::Start(bool arg) {
  switch (data->inputType) {
    case kInputCursor: StartCursor(0, 1.0, 0, 0, 0); break;
    case kInputStrain:
    case kInputHotPoints: StartStrain(); break;
    case kInputReEdit: Redraw(arg); break;
    default: break;
  }
}

namespace {

// Runs the host's point input with the phantom and the named callback; the host calls it until it
// answers 0.
void RunInput(CElement& e, int phantomKind, dt::reference shown, int requestMode, const char* callback) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto phantom = host ? host->NewParamStruct(param::kPhantom) : nullptr;
  const auto request = host ? host->NewParamStruct(param::kCursorRequest) : nullptr;
  if (!doc || !phantom || !request) return;
  phantom->Init();
  phantom->SetProperty(kPhantomKindProperty, std::int32_t{phantomKind});
  phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
  request->Init();
  request->SetProperty(kRequestMode, std::int32_t{requestMode});
  request->SetProperty(kRequestExport, std::string(callback));
  request->SetProperty(kRequestModule, appbase::GetModuleInstance());
  // The first prompt is set before the loop; OnStrain asks for phase 1 once it has its first
  // point.
  e.PreparePrompt(*request, 0);
  // The host's input ends at each point given; it runs again until a callback ends the input.
  e.inputEnded = false;
  while (!e.inputEnded) {
    host->Call24();
    // Each run starts from the record's current point, in local copies, so the record itself
    // changes through the callbacks. A 0 from the host ends the loop even if no callback set
    // inputEnded.
    double x = e.data->x, y = e.data->y;
    if (doc->RunCursor(*request, x, y, *phantom) == 0) break;
  }
}

void ShowGroup(IParamStruct* phantom, dt::reference group) {
  if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(group)});
}

}  // namespace

// The symbol is drawn before the input starts, so the phantom has a group to show from the
// beginning. The four doubles are not used.
void CElement::StartCursor(int requestMode, double, double, double, double) {
  skipDraw = 0;
  RunInput(*this, kPhantomWhole, BuildGroup(false, false, 0), requestMode, kCursorCallback);
}

void CElement::StartStrain() {
  skipDraw = 1;  // nothing to show before the first point
  RunInput(*this, kPhantomDrawnByLibrary, BuildGroup(false, false, 0), 1, kStrainCallback);
}

int CElement::OnCursor(int cmd, double* px, double* py, IParamStruct*, IParamStruct* phantom, int dynamic) {
  if (cmd != kCommandPoint || !px || !py) return 1;
  data->SetPoint(px, py);
  ShowGroup(phantom, BuildGroup(true, false, 0));
  // A dynamic call only refreshes the phantom; a call with dynamic 0 stores the symbol. The build
  // after it gives the phantom a group of its own, and from then on obj names that new macro
  // rather than the stored one.
  if (dynamic == 0) Store(true, true, true);
  ShowGroup(phantom, BuildGroup(true, false, 0));
  inputEnded = true;
  return 0;
}

// Runs in two steps told apart by skipDraw: 1 while the first point is awaited, 0 once it is set.
// Answering 1 keeps the input going and 0 ends it.
int CElement::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  double out[2] = {0, 0};
  if (dynamic != 0) {
    if (skipDraw == 0) {
      // The vector in out is not used here, so a derived record must keep whatever it needs from
      // the second point itself.
      data->SetSecondPoint(out, px, py, 1);
      ShowGroup(phantom, BuildGroup(true, true, 0));
    }
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  // The first point only places the symbol and switches drawing on; nothing is built until the
  // next dynamic call or the second point.
  if (skipDraw != 0) {
    if (info) PreparePrompt(*info, 1);
    data->SetPoint(px, py);
    skipDraw = 0;
    return 1;
  }
  data->SetSecondPoint(out, px, py, 1);
  ShowGroup(phantom, BuildGroup(true, false, 0));
  Store(true, true, true);
  // Set after Store and before the last build, so the stored macro has its drawing while the
  // phantom is left with an empty one, and the next input waits for a first point again.
  skipDraw = 1;
  ShowGroup(phantom, BuildGroup(true, false, 0));
  inputEnded = true;
  return 0;
}

}  // namespace symdoc
