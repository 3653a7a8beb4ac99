#include "symdoc/app/own_view.h"

#include "appbase/binding/host_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"

namespace symdoc {
namespace {

// The object when the document holds it; 0 (nothing stored yet) otherwise.
std::int32_t Stored(std::int32_t object) {
  const auto& doc = appbase::GetDocument2D();
  return object != 0 && doc && doc->Exists(object) ? object : 0;
}

}  // namespace

InViewOf::InViewOf(std::int32_t object) : scale_(GetSymdocApp().viewScale), view_(Stored(object)) {
  if (view_.Moved()) GetSymdocApp().viewScale = GetViewScale();
}

InViewOf::~InViewOf() { GetSymdocApp().viewScale = scale_; }

}  // namespace symdoc
