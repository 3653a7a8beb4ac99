#pragma once

#include <memory>

#include "rizizi/base/draft.h"

namespace rizizi {

// The other development when it is of the same kind, after its command, views and working material
// are taken; nullptr, with nothing taken, when it is of another kind.
template <class Draft>
const Draft* CopyCommon(Draft& draft, const CDraft& other) {
  const auto* o = dynamic_cast<const Draft*>(&other);
  if (!o) return nullptr;
  draft.CopyBase(other);
  draft.block.material = o->block.material;
  return o;
}

// CopyCommon, and the whole own parameter block with it.
template <class Draft>
const Draft* CopyDraft(Draft& draft, const CDraft& other) {
  const Draft* o = CopyCommon(draft, other);
  if (o) draft.p = o->p;
  return o;
}

// The form edits a working copy and the development takes it back only when the form is confirmed:
// a cancelled form leaves every field as it was. prepare adjusts the copy before the form shows it.
template <class Draft, class Show, class Prepare>
bool EditWorkingCopy(Draft& draft, Show show, Prepare prepare) {
  if (!draft.IsValid()) return false;
  // On the heap: a development with its views and blocks is several kilobytes.
  auto work = std::make_unique<Draft>();
  work->CopyFrom(draft);
  prepare(*work);
  if (!show(*work)) return false;
  draft.CopyFrom(*work);
  return true;
}

template <class Draft, class Show>
bool EditWorkingCopy(Draft& draft, Show show) {
  return EditWorkingCopy(draft, show, [](Draft&) {});
}

}  // namespace rizizi
