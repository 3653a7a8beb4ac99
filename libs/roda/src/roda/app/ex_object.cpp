/*
 * Wraps a command's element in a reference-counted object for the host. CreateEXObject runs the
 * element in external mode before handing it over.
 */
#include "roda/app/ex_object.h"

#include "roda/app/make_element.h"

namespace roda {

dt::com::HResult CEXApp::QueryInterface(dt::com::Iid iid, void** out) {
  if (!out) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibExternalObject)) {
    *out = static_cast<dt::ILibExternalObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t CEXApp::Release() {
  // The count is copied to a local because the object's members are gone after the delete.
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

dt::ILibExternalObject* CreateEXObject(RodaContext& context, int command) {
  std::unique_ptr<CDrawElement> element = MakeElement(context, command);
  if (!element) return nullptr;
  element->Run(command, kModeExternal);
  auto* object = new CEXApp(std::move(element));
  // The count starts at 0, so this gives the caller the one reference whose Release deletes the
  // object.
  object->AddRef();
  return object;
}

}  // namespace roda
