#include "girdex/frame/external_object.h"

#include "girdex/commands/element_commands.h"
#include "girdex/joints/copied_joint.h"
#include "hostapi/macro_edit.h"
#include "girdex/members/member_commands.h"

namespace girdex {

dt::com::HResult ExternalObject::QueryInterface(dt::com::Iid iid, void** out) {
  if (!out) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibExternalObject)) {
    *out = static_cast<dt::ILibExternalObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t ExternalObject::Release() {
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

std::int32_t ExternalObject::SelectionChanged() {
  // Called once per changed macro, that macro under edit: a moved member or joint stays as it is; a
  // copy becomes an element of its own, a joint's copy and its copied members' requests under one
  // new id of that copy; a joint mirrored or turned keeps its shelf on its side of the leader line.
  if (!OwnCopiedMember(copiedJointIds_) && !OwnCopiedJoint(copiedJointIds_)) KeepJointShelfSide(dt::MacroUnderEdit());
  return 1;
}

void LibObjectEntry(int kind, int, void** out) {
  if (out == nullptr || kind != dt::kLibObjectExternal) return;
  auto* object = new ExternalObject;
  object->AddRef();
  *out = static_cast<dt::ILibExternalObject*>(object);
}

}  // namespace girdex
