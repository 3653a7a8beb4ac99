#include "symdoc/app/own_view.h"

#include "appbase/binding/host_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"

namespace symdoc {

InViewOf::InViewOf(std::int32_t object) {
  auto& doc = appbase::GetDocument2D();
  CSymdocApp& app = GetSymdocApp();
  scale_ = app.viewScale;
  if (!doc || object == 0 || !doc->Exists(object)) return;
  previous_ = doc->CurrentViewNumber(0);
  const int own = doc->CurrentViewNumber(object);
  if (own == previous_) return;
  moved_ = doc->MakeViewCurrent(own);
  if (moved_) app.viewScale = GetViewScale();
}

InViewOf::~InViewOf() {
  GetSymdocApp().viewScale = scale_;
  if (!moved_) return;
  if (auto& doc = appbase::GetDocument2D()) doc->MakeViewCurrent(previous_);
}

}  // namespace symdoc
