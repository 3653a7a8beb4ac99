/*
 * Answers questions about the active document, its views, layers and the macro being edited,
 * mostly by filling a host parameter structure and taking one property from it. Each reader has a
 * fallback value, so callers get a usable number even without a host or document. The scale
 * functions build on each other: EntryViewScale picks the view, GetViewScaleOf reads it, and
 * DocumentType decides first whether views apply at all.
 */
#include "symdoc/base/host_ops.h"

#include <cmath>
#include <cstdint>
#include <variant>

#include "appbase/binding/host_binding.h"
#include "hostapi/macro_edit.h"
#include "hostapi/types.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr int kDocumentTypeProperty = 4, kViewAngleProperty = 3, kViewScaleProperty = 4;
constexpr double kRadiansPerDegreeOfView = 0.017453292519943295;
constexpr int kDefaultLayer = 0, kCurrentLayerKind = 5;

}  // namespace

// 0 covers every failure alike: no host, no document, a refused read, or a property that does not
// hold an integer.
int DocumentType() {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto s = host && doc ? host->NewParamStruct(param::kDocument) : nullptr;
  if (!s) return 0;
  s->Init();
  if (!doc->ReadParams(doc->Reference(), *s, -1)) return 0;
  const auto v = s->Property(kDocumentTypeProperty);
  const auto* i = std::get_if<std::int32_t>(&v);
  return i ? *i : 0;
}

double GetViewScaleOf(int viewNumber) {
  // A fragment is answered before any view is looked up, so the view number is ignored there.
  if (DocumentType() == dt::kDocFragment) return 1.0;
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return 1.0;
  const dt::reference view = doc->ViewOfNumber(viewNumber);
  const auto s = view != 0 ? host->NewParamStruct(param::kView) : nullptr;
  if (!s) return 1.0;
  s->Init();
  if (!doc->ReadParams(view, *s, -1)) return 1.0;
  const auto v = s->Property(kViewScaleProperty);
  const auto* d = std::get_if<double>(&v);
  // Zero and negative scales are replaced by 1, so callers can divide by the result.
  return d && *d > 0 ? *d : 1.0;
}

double GetViewScale() {
  auto& doc = appbase::GetDocument2D();
  return doc ? GetViewScaleOf(doc->CurrentViewNumber(0)) : 1.0;
}

double EntryViewScale() {
  // The host edits a symbol of any view with the sheet's current view unchanged: the symbol is drawn
  // again at the scale of the view it lies in.
  const std::int32_t edited = EditedObject();
  auto& doc = appbase::GetDocument2D();
  if (edited == 0 || !doc) return GetViewScale();
  const int own = doc->CurrentViewNumber(edited);
  // The edited object's view number is used only if the document still finds a view under it;
  // otherwise the current view's scale stands in.
  return doc->ViewOfNumber(own) != 0 ? GetViewScaleOf(own) : GetViewScale();
}

int ViewNumberOf(std::int32_t object) {
  auto& doc = appbase::GetDocument2D();
  return doc ? doc->CurrentViewNumber(object) : 0;
}

double ViewTurnOf(int viewNumber) { return ViewDegreesOf(viewNumber) * kRadiansPerDegreeOfView; }

double ViewDegreesOf(int viewNumber) {
  if (DocumentType() == dt::kDocFragment) return 0;
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const dt::reference view = host && doc ? doc->ViewOfNumber(viewNumber) : 0;
  const auto s = view != 0 ? host->NewParamStruct(param::kView) : nullptr;
  if (!s) return 0;
  s->Init();
  if (!doc->ReadParams(view, *s, -1)) return 0;
  const auto v = s->Property(kViewAngleProperty);
  const auto* d = std::get_if<double>(&v);
  // Unlike a scale, an angle may be zero or negative, so only infinities and NaN are turned into
  // 0.
  return d && std::isfinite(*d) ? *d : 0;
}

// The edit mode is asked first, so a macro reference is passed on only while an edit is running.
std::int32_t EditedObject() {
  return dt::EditMacroMode() != 0 ? static_cast<std::int32_t>(dt::MacroUnderEdit()) : 0;
}

double ReadHostSetting() {
  constexpr double kFallbackLength = 3.5;
  constexpr int kMarkLengthProperty = 5;
  auto& host = appbase::GetDraftonObject();
  const auto s = host ? host->NewParamStruct(param::kHostSettings) : nullptr;
  if (!s) return kFallbackLength;
  s->Init();
  if (!host->ReadSettings(*s)) return kFallbackLength;
  const auto v = s->Property(kMarkLengthProperty);
  const auto* d = std::get_if<double>(&v);
  // A length that is zero, negative or not stored as a double counts as no answer.
  return d && *d > 0 ? *d : kFallbackLength;
}

void ResetHostResult() {
  if (auto& host = appbase::GetDraftonObject()) host->ResetResult();
}

void MakeLayerOfObjectCurrent(std::int32_t object) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const int layer = doc->LayerNumber(object);
  // A negative number means no layer was found for the object, and the current layer stays as it
  // is.
  if (layer < 0) return;
  // All three conditions must hold to skip the switch. If layer 0 has a record, or another layer
  // is current, SetCurrentLayer is still called with 0.
  if (layer == kDefaultLayer && doc->LayerOfNumber(kDefaultLayer) == 0 && doc->CurrentLayer(kCurrentLayerKind) == 0) return;
  doc->SetCurrentLayer(layer);
}

}  // namespace symdoc
