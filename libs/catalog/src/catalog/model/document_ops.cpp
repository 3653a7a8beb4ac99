/*
 * Reads and changes the active document through parameter structs whose properties are addressed
 * by number. NewStruct gets a struct from the framework host, ReadParams fills it from the
 * document, and the setters pass it back with WriteParams. Layer and group operations go through
 * Walk, which steps a host iterator and calls a lambda per object. The document comes from the
 * global context, so CLibContext::Attach must have succeeded before these functions can give more
 * than their neutral answers.
 */
#include "catalog/model/document_ops.h"

#include "catalog/model/lib_context.h"

namespace catalog {
namespace {

namespace param = dt::automation::param;
using dt::automation::IParamStruct;
using dt::automation::PropertyValue;

constexpr int kOwnParams = -1;           // the kind argument of the document's parameter calls
constexpr int kLayerStateWanted = 3;     // the state FindLayerInState looks for
constexpr int kLayerStateReset = 1;
constexpr std::int16_t kTextSetting = 1;
constexpr double kUnboundedWidth = 100000.0;
constexpr int kPointType = 5;            // walked with the first flag
constexpr int kDimensionTypes[] = {9, 10, 13, 14, 15};

// Accepts a real or an integer, since a property value is a variant; a value of another type reads
// as 0.0.
double RealOf(const PropertyValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return 0.0;
}
std::int32_t IntOf(const PropertyValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  // A real loses its fraction: 2.9 gives 2 and -2.9 gives -2.
  if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int32_t>(*d);
  return 0;
}
std::string TextOf(const PropertyValue& v) {
  const auto* t = std::get_if<std::string>(&v);
  return t ? *t : std::string();
}

std::shared_ptr<IParamStruct> NewStruct(std::int16_t type) {
  const HostDriver& host = GetLibHost();
  auto s = host ? host->NewParamStruct(type) : nullptr;
  // Init runs before the struct is handed out, so callers can set properties or read into it at
  // once. They must still test for null, which is the answer without a host.
  if (s) s->Init();
  return s;
}

double ScaleOfView(const DocumentDriver& doc, dt::reference view) {
  if (view == 0) return 1.0;
  const auto params = NewStruct(param::kView);
  // A view whose parameters cannot be read counts as full scale, so callers never need a separate
  // failure case.
  if (!params || !doc->ReadParams(view, *params, kOwnParams)) return 1.0;
  return RealOf(params->Property(4));
}

// Calls `visit(reference)` for each object of the type the owner holds, while the document says it lives;
// false when the walk cannot be prepared. `visit` answers false to stop.
template <typename Visit>
bool Walk(int type, dt::reference owner, Visit&& visit) {
  const HostDriver& host = GetLibHost();
  const DocumentDriver& doc = GetLibDocument();
  if (!host || !doc) return false;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->Prepare(type, owner)) return false;
  // The walk ends at the first zero or dead reference, even if the iterator could step further.
  for (dt::reference r = iterator->Step("F"); r != 0 && doc->Exists(r); r = iterator->Step("N")) {
    if (!visit(r)) break;
  }
  // An early stop by `visit` also comes through here, so the iterator is deleted and the walk
  // still counts as done.
  iterator->Delete();
  return true;
}

}  // namespace

std::int16_t GetDocumentKind() {
  const DocumentDriver& doc = GetLibDocument();
  const auto params = NewStruct(param::kDocument);
  if (!doc || !params) return 0;
  doc->ReadParams(doc->Reference(), *params, kOwnParams);
  // Property 4 of the document struct holds the kind, the number compared with kFragmentKind; in a
  // view struct the same number is the scale.
  return static_cast<std::int16_t>(IntOf(params->Property(4)));
}

int GetCurrentViewNumber() {
  const DocumentDriver& doc = GetLibDocument();
  return doc ? doc->CurrentViewNumber(0) : 0;
}

double GetViewScale(int viewNumber) {
  const DocumentDriver& doc = GetLibDocument();
  // A fragment answers 1.0 without its views being asked.
  if (!doc || GetDocumentKind() == kFragmentKind) return 1.0;
  return ScaleOfView(doc, doc->ViewOfNumber(viewNumber));
}

double GetCurrentViewScale() {
  if (GetDocumentKind() == kFragmentKind) return 1.0;
  return GetViewScale(GetCurrentViewNumber());
}

bool SetViewScale(dt::reference view, double scale) {
  const DocumentDriver& doc = GetLibDocument();
  const auto params = NewStruct(param::kView);
  if (view == 0 || !doc || !params) return false;
  // The current parameters are read first so that writing the struct back changes the scale and
  // keeps the view's other properties.
  doc->ReadParams(view, *params, kOwnParams);
  params->SetProperty(4, scale);
  doc->WriteParams(view, *params, kOwnParams);
  return true;
}

int BuildObjectFromParams(double a, double b, double c, const TextItemRecord& item, const std::string& line) {
  const DocumentDriver& doc = GetLibDocument();
  const auto placement = NewStruct(param::kTextPlacement);
  const auto textItem = NewStruct(param::kTextFont);
  const auto textLine = NewStruct(param::kTextLineItem);
  // All structs are checked before BeginText, so a missing one cannot leave a text object half
  // built.
  if (!doc || !placement || !textItem || !textLine) return 0;
  placement->SetProperty(1, std::int32_t{0});
  placement->SetProperty(2, a);
  placement->SetProperty(3, b);
  placement->SetProperty(4, c);
  // Properties 5 and 6 both get the very large width, so the text is in practice not limited by
  // them.
  placement->SetProperty(5, kUnboundedWidth);
  placement->SetProperty(6, kUnboundedWidth);
  placement->SetProperty(7, std::int32_t{0});
  placement->SetProperty(8, std::int32_t{0});
  textItem->SetProperty(1, item.text);
  textItem->SetProperty(2, item.first);
  textItem->SetProperty(3, item.second);
  textItem->SetProperty(4, item.third);
  textItem->SetProperty(5, item.fourth);
  textLine->SetProperty(2, line);
  // The item is complete before it is added to the line, and the line is complete before it goes
  // to the document.
  textLine->AddItem(*textItem);
  // The text is built between BeginText and EndText: the placement opens it, the setting and the
  // line follow, and EndText gives the result returned to the caller.
  doc->BeginText(*placement);
  doc->TextSetting(kTextSetting);
  doc->AddTextLine(*textLine);
  return doc->EndText();
}

// Stops at the first layer in the wanted state. When none is found, `name` is empty but `state`
// keeps the caller's value, so test the name first. The returned reference is `name` itself.
const std::string& FindLayerInState(std::string& name, std::int16_t& state) {
  name.clear();
  const DocumentDriver& doc = GetLibDocument();
  const auto params = NewStruct(param::kLayer);
  if (!doc || !params) return name;
  Walk(dt::automation::kLayerObjectType, 0, [&](dt::reference layer) {
    // In these lambdas true means go on to the next layer; an unreadable layer is skipped, not
    // treated as the end.
    if (!doc->ReadParams(layer, *params, kOwnParams)) return true;
    if (IntOf(params->Property(1)) != kLayerStateWanted) return true;
    state = static_cast<std::int16_t>(IntOf(params->Property(1)));
    name = TextOf(params->Property(3));
    return false;
  });
  return name;
}

// The name must match exactly, case included. With two layers of the same name the first one
// walked gives the number; -1 means no match.
int FindLayerByName(const std::string& name) {
  const DocumentDriver& doc = GetLibDocument();
  const auto params = NewStruct(param::kLayer);
  int number = -1;
  if (!doc || !params) return number;
  Walk(dt::automation::kLayerObjectType, 0, [&](dt::reference layer) {
    if (!doc->ReadParams(layer, *params, kOwnParams) || TextOf(params->Property(3)) != name) return true;
    number = doc->LayerNumber(layer);
    return false;
  });
  return number;
}

bool ResetLayerStates() {
  const DocumentDriver& doc = GetLibDocument();
  const auto params = NewStruct(param::kLayer);
  if (!doc || !params) return false;
  // The answer tells whether the walk could be prepared, not whether each layer took the new
  // state; a document without layers also gives true.
  return Walk(dt::automation::kLayerObjectType, 0, [&](dt::reference layer) {
    doc->ReadParams(layer, *params, kOwnParams);
    // One struct serves all layers, so it is refilled from each layer before its state is
    // replaced; otherwise one layer's name could be written to another.
    params->SetProperty(1, std::int32_t{kLayerStateReset});
    doc->WriteParams(layer, *params, kOwnParams);
    return true;
  });
}

// Points and dimensions are two separate walks over the same owner. Points are selected by the
// iterator's type; dimensions span several types, so that walk takes any object and filters by
// ObjectType.
void ProcessGroupItems(dt::reference* owner, bool points, bool dimensions) {
  const DocumentDriver& doc = GetLibDocument();
  if (!owner || *owner == 0 || !doc || !doc->Exists(*owner)) return;
  const dt::reference group = *owner;
  if (points) {
    Walk(kPointType, group, [&](dt::reference item) {
      doc->GroupItem(group, item);
      return true;
    });
  }
  if (dimensions) {
    Walk(dt::automation::kAnyObjectType, group, [&](dt::reference item) {
      const int type = doc->ObjectType(item);
      for (int wanted : kDimensionTypes) {
        // The listed types are distinct, so an item is passed to GroupItem at most once in this
        // walk.
        if (type == wanted) doc->GroupItem(group, item);
      }
      return true;
    });
  }
}

dt::reference GetFirstMacroInGroup(const dt::reference* owner) {
  const DocumentDriver& doc = GetLibDocument();
  const HostDriver& host = GetLibHost();
  if (!owner || *owner == 0 || !doc || !host || !doc->Exists(*owner)) return 0;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->Prepare(dt::automation::kMacroObjectType, *owner)) return 0;
  const dt::reference first = iterator->Step("F");
  // The iterator is deleted before the result is tested, so no return path after Prepare leaves it
  // behind.
  iterator->Delete();
  return first != 0 && doc->Exists(first) ? first : 0;
}

}  // namespace catalog
