/*
 * Reads the document's type and its current view's scale and angle through the host's parameter
 * structures. Both view readers go through CurrentViewProperty, which asks DocumentType first and
 * answers the caller's fallback at every failed step.
 */
#include "roda/app/document_view.h"

#include <variant>

#include "appbase/binding/host_binding.h"
#include "hostapi/automation_params.h"

namespace roda {
namespace {

namespace param = dt::automation::param;
// The two 4s do not clash: the type is read from the document's structure, the scale from the
// view's.
constexpr int kDocumentTypeProperty = 4, kViewAngleProperty = 3, kViewScaleProperty = 4;

// A number property of the document's current view; `fallback` without a view or the property.
double CurrentViewProperty(const appbase::DocumentDriver& doc, int property, double fallback) {
  if (!doc || DocumentType(doc) == kSheetOrFragmentOnly) return fallback;
  auto& host = appbase::GetDraftonObject();
  const dt::reference view = doc->ViewOfNumber(doc->CurrentViewNumber(0));
  const auto s = view != 0 && host ? host->NewParamStruct(param::kView) : nullptr;
  if (!s) return fallback;
  s->Init();
  if (!doc->ReadParams(view, *s, -1)) return fallback;
  const auto v = s->Property(property);
  // A property holding anything but a double, an integer included, also gives the fallback.
  const auto* d = std::get_if<double>(&v);
  return d ? *d : fallback;
}

}  // namespace

int DocumentType(const appbase::DocumentDriver& doc) {
  auto& host = appbase::GetDraftonObject();
  const auto s = host ? host->NewParamStruct(param::kDocument) : nullptr;
  if (!s || !doc) return 0;
  s->Init();
  doc->ReadParams(doc->Reference(), *s, -1);
  const auto v = s->Property(kDocumentTypeProperty);
  const auto* i = std::get_if<std::int32_t>(&v);
  return i ? *i : 0;
}

double CurrentViewScale(const appbase::DocumentDriver& doc) {
  const double scale = CurrentViewProperty(doc, kViewScaleProperty, 1.0);
  // A scale of zero or below counts as 1, so callers can divide by the result.
  return scale > 0 ? scale : 1.0;
}

double CurrentViewAngle(const appbase::DocumentDriver& doc) { return CurrentViewProperty(doc, kViewAngleProperty, 0.0); }

}  // namespace roda
