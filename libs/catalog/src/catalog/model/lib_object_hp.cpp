/*
 * Finds the library object behind the document's current object and wraps it for the host.
 * QueryLibObject reads an id and an owner kind from the object's attributes, picks the owner's
 * module by that kind and asks its exported query function for the object. The result is a
 * reference-counted CLibObjectHP, which deletes itself when its count reaches zero.
 */
#include "catalog/model/lib_object_hp.h"

#include "catalog/model/attribute_ops.h"
#include "catalog/model/lib_context.h"
#include "platform/module.h"

namespace catalog {
namespace {

// A real read as an integer, its fraction dropped; 0 when it does not fit.
std::int32_t WholeOf(double value) {
  // The open bounds allow for the dropped fraction: 2147483647.9 still gives 2147483647, while
  // 2147483648.0 gives 0. NaN fails both comparisons and gives 0 too.
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<std::int32_t>(value) : 0;
}

}  // namespace

dt::com::HResult CLibObjectHP::QueryInterface(dt::com::Iid iid, void** out) {
  if (!out) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibHPObject)) {
    // The pointer handed out carries its own reference, which the receiver gives back with
    // Release.
    AddRef();
    *out = static_cast<dt::ILibHPObject*>(this);
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t CLibObjectHP::AddRef() { return ++count_; }

std::uint32_t CLibObjectHP::Release() {
  // The count is copied because the member is gone after the delete.
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

dt::ILibHPObject* QueryLibObject() {
  const DocumentDriver& doc = GetLibDocument();
  if (!doc) return nullptr;
  const dt::reference object = doc->CurrentObject();
  if (object == 0) return nullptr;
  // A missing attribute reads as -1.0 and so becomes -1 here.
  const std::int32_t id = WholeOf(ReadLibRealAttr(object, &kObjectIdType, kOrvaneTypeFile));
  const std::int32_t owner = WholeOf(ReadLibRealAttr(object, &kOwnerKindType, kOrvaneTypeFile));
  const char* moduleFile = owner == kOwnerDtObject || owner == kOwnerDtObjectToo ? kDtObjectModule
                           : owner == kOwnerPartLibrary                          ? kPartLibraryModule
                                                                                 : nullptr;
  // An owner kind other than the known ones has no module to ask, so there is no object.
  if (!moduleFile) return nullptr;
  const platform::Module module = platform::FindLoadedModule(moduleFile);
  if (!module) return nullptr;
  const auto query = module.Function<dt::QueryObjectByIdFn>("QueryObjectByID");
  dt::IOwnedLibObject* inner = query ? query(id, object) : nullptr;
  if (!inner) return nullptr;
  // The owner learns its object now serves the host's editing.
  inner->SetEditState(kHandedToHostState);
  auto* wrapper = new CLibObjectHP(inner);
  // This reference belongs to the caller, who must end it with Release.
  wrapper->AddRef();
  return wrapper;
}

}  // namespace catalog
