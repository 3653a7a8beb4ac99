/*
 * Gives the host a reference-counted library object and turns its edit notices into redraws.
 * LibObjectEntry creates the object; SelectionChanged ends the running edit series and goes
 * through RebuildEditedObject to RebuildObject, which reads an object's parameters and draws its
 * element again. The settings, the snap flag and the series state are shared through Frame.
 */
#include "macro_exp.h"

#include <memory>

#include "doc_kind.h"
#include "elements/element.h"
#include "frame.h"
#include "hostapi/macro_edit.h"
#include "records.h"

namespace vent {
namespace {

// Every method first makes the library-wide objects, the edit series' state among them.
Frame& Objects() {
  Frame& f = Frame::Instance();
  f.EnsureObjects();
  f.MoveState();
  return f;
}

}  // namespace

dt::com::HResult MacroExp::QueryInterface(dt::com::Iid iid, void** out) {
  Objects();
  if (!out) return dt::com::E_POINTER;
  // Only the library-object interface; not even IUnknown's own id.
  if (dt::com::SameIid(iid, dt::kIidLibHPObject)) {
    *out = static_cast<dt::ILibExternalObject*>(this);
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t MacroExp::AddRef() {
  Objects();
  return ++count_;
}

std::uint32_t MacroExp::Release() {
  Objects();
  // Kept in a local because count_ no longer exists once the object has deleted itself.
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

std::int32_t MacroExp::SelectionChanged() {
  Frame& f = Objects();
  CMoveVent& series = f.MoveState();
  // Without the switch, or outside a model, host edits are left as they are.
  DocKindRow row{};
  // The switch is tested first, so with it off the document kind is not even looked up.
  if (!f.Config().record.followHostEdits || DocKindAttr(row, true, f.Dic()) != kModel) return 1;
  series.EndSeries();
  RebuildEditedObject();
  return 1;
}

std::int32_t MacroExp::Edited6() {
  Objects();
  return 1;
}

void MacroExp::RebuildObject(std::int32_t object) {
  const int type = VentObjectType(object);
  // A type of zero or less means there is nothing to rebuild; unreadable parameters or a type
  // without an element end the call just as quietly.
  if (type <= 0) return;
  Frame& f = Objects();
  f.snap = 1;
  CElemData record = EmptyElemData();
  if (ElementParamsOfObject(type, object, record, 1) == 0) return;
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return;
  element->DrawFromRecord(record);
}

std::int32_t MacroExp::RebuildEditedObject() {
  Frame& f = Objects();
  f.snap = 1;
  RebuildObject(dt::MacroUnderEdit());
  return 1;
}

void LibObjectEntry(int kind, int, void** out) {
  Frame& f = Objects();
  f.RefreshEditState();
  // The edit state above is refreshed even when the request is refused here; a refusal leaves *out
  // unwritten.
  if (!out || kind != dt::kLibObjectExternal) return;
  auto* object = new MacroExp();
  object->AddRef();
  *out = static_cast<dt::ILibExternalObject*>(object);
}

}  // namespace vent
