/*
 * Sorts objects by their host type number and changes their style or layer, one at a time or for a
 * whole group. Restyling looks the type up in kStyleSlots, reads that type's parameter structure,
 * replaces one numbered property and writes the structure back. The group functions wrap a lambda
 * in a VisitWalker; WalkStyled goes on into macros by walking the macro's reference as a group.
 */
#include "appbase/host/object_styles.h"

#include <array>
#include <utility>

#include "hostapi/automation_params.h"

namespace appbase {
namespace {

namespace param = dt::automation::param;

constexpr int kLineType = 1, kCircleType = 2, kArcType = 3, kPointType = 5, kHatchType = 7, kPolylineType = 8,
              kFirstCurveType = 31, kLastCurveType = 37, kColourFillType = 41;

// A regular polygon's parameters (the host draws none).
constexpr std::int16_t kRegularPolygonParams = 92;

// A style sits under a different property number in each structure: type 2, a circle, keeps it in
// property 4 of kCircleParams, type 3 in property 7 of kArcParams. Types 34 and 37 have no slot,
// although ClassifyObject counts the whole range 31 to 37 as primitives.
struct StyleSlot {
  int type;
  std::int16_t structure;
  int property;
};
// Where each restylable type keeps its style.
constexpr std::array<StyleSlot, 9> kStyleSlots{{{kLineType, param::kSegmentParams, 5},
                                                {kCircleType, param::kCircleParams, 4},
                                                {kArcType, param::kArcParams, 7},
                                                {kPolylineType, param::kPolylineParams, 1},
                                                {31, param::kAuxLineParams, 1},
                                                {32, param::kEllipseParams, 6},
                                                {33, param::kSplineParams, 3},
                                                {35, param::kRectangle, 6},
                                                {36, kRegularPolygonParams, 7}}};

// Walks a group for one call: each object goes to the function.
template <typename Visit>
class VisitWalker final : public CObjWalker {
 public:
  explicit VisitWalker(Visit visit) : visit_(std::move(visit)) {}
  // The walker passes itself along so that the visit can start a nested walk. The visit takes it
  // as CObjWalker, because a lambda cannot name its own type.
  bool OnObject(const DocumentDriver& document, dt::reference object) override { return visit_(*this, document, object); }

 private:
  Visit visit_;
};

bool WalkStyledWith(CObjWalker& walker, const DocumentDriver& document, dt::reference group) {
  return walker.WalkGroup(document, group, kAnyObject);
}

}  // namespace

CRestyleCallback::~CRestyleCallback() = default;

ObjectKind ClassifyObject(const DocumentDriver& document, dt::reference object) {
  if (!document) return ObjectKind::kOther;
  const int type = document->ObjectType(object);
  if (type == kLineType || type == kCircleType || type == kArcType || type == kPolylineType ||
      (type >= kFirstCurveType && type <= kLastCurveType))
    return ObjectKind::kPrimitive;
  if (type == kPointType) return ObjectKind::kPoint;
  if (type == kHatchType || type == kColourFillType) return ObjectKind::kFill;
  if (type == kMacroObject) return ObjectKind::kMacro;
  return ObjectKind::kOther;
}

// True means that the type has a slot, not that the style changed: a failed read and a refusal by
// the callback answer true as well.
bool RestyleObject(const DocumentDriver& document, dt::reference object, int style, CRestyleCallback* callback) {
  const HostDriver& host = GetDraftonObject();
  if (!document || !host) return false;
  const int type = document->ObjectType(object);
  for (const StyleSlot& slot : kStyleSlots) {
    if (slot.type != type) continue;
    const auto params = host->NewParamStruct(slot.structure);
    if (!params || !document->ReadParams(object, *params, -1)) return true;
    const auto old = params->Property(slot.property);
    // A property that does not hold an integer is reported to the callback as style 0.
    const int oldStyle = std::holds_alternative<std::int32_t>(old) ? std::get<std::int32_t>(old) : 0;
    if (callback && !callback->BeforeRestyle(document, object, oldStyle)) return true;
    // The other properties keep the values just read, so writing the whole structure back changes
    // the style alone.
    params->SetProperty(slot.property, std::int32_t{style});
    document->WriteParams(object, *params, -1);
    return true;
  }
  return false;
}

bool WalkStyled(const DocumentDriver& document, dt::reference group, int style, CRestyleCallback* callback) {
  auto visit = [style, callback](CObjWalker& self, const DocumentDriver& doc, dt::reference object) {
    const ObjectKind kind = ClassifyObject(doc, object);
    // The answer is dropped on purpose of the loop: a primitive without a slot stays as it is and
    // the walk goes on to the next object.
    if (kind == ObjectKind::kPrimitive) RestyleObject(doc, object, style, callback);
    else if (kind == ObjectKind::kMacro) WalkStyledWith(self, doc, object);
    return true;
  };
  VisitWalker<decltype(visit)> walker(visit);
  return WalkStyledWith(walker, document, group);
}

// Layer 0 as an object asks for the current layer, and a negative number ends the call before
// anything moves. Walk gathers the objects first, so moving them cannot upset the host's
// iteration.
bool MoveGroupToCurrentLayer(const DocumentDriver& document, dt::reference group, int objectType) {
  if (!document) return false;
  const int current = document->LayerNumber(0);
  if (current < 0) return false;
  auto visit = [current](CObjWalker&, const DocumentDriver& doc, dt::reference object) {
    if (doc->LayerNumber(object) != current) doc->MoveToLayer(object, current);
    return true;
  };
  VisitWalker<decltype(visit)> walker(visit);
  return walker.Walk(document, group, objectType);
}

}  // namespace appbase
