#include "roda/app/document_view.h"

#include <variant>

#include "appbase/binding/host_binding.h"
#include "hostapi/automation_params.h"

namespace roda {
namespace {

namespace param = dt::automation::param;
constexpr int kDocumentTypeProperty = 4, kViewScaleProperty = 4;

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
  if (!doc || DocumentType(doc) == kSheetOrFragmentOnly) return 1.0;
  auto& host = appbase::GetDraftonObject();
  const dt::reference view = doc->ViewOfNumber(doc->CurrentViewNumber(0));
  const auto s = view != 0 ? host->NewParamStruct(param::kView) : nullptr;
  if (!s) return 1.0;
  s->Init();
  if (!doc->ReadParams(view, *s, -1)) return 1.0;
  const auto v = s->Property(kViewScaleProperty);
  const auto* d = std::get_if<double>(&v);
  return d && *d > 0 ? *d : 1.0;
}

}  // namespace roda
