#include "symdoc/app/own_view.h"

#include "appbase/binding/host_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"

namespace symdoc {

InViewOf::InViewOf(std::int32_t object) : doc_(appbase::GetDocument2D()) {
  CSymdocApp& app = GetSymdocApp();
  scale_ = app.viewScale;
  if (!doc_ || object == 0 || !doc_->Exists(object)) return;
  previous_ = doc_->CurrentViewNumber(0);
  const int own = doc_->CurrentViewNumber(object);
  if (own == previous_) return;
  moved_ = doc_->MakeViewCurrent(own);
  if (moved_) app.viewScale = GetViewScale();
}

InViewOf::~InViewOf() {
  GetSymdocApp().viewScale = scale_;
  if (moved_) doc_->MakeViewCurrent(previous_);
}

}  // namespace symdoc
