#pragma once

#include <vector>

#include "host/refs.h"
#include "hostapi/types.h"

// What the object calls share with macro editing.

namespace host {

// Object 0 of the macro calls: the macro under edit, then its replacement (0 outside an edit).
dt::reference EditedMacroOr(dt::reference macro);
// Objects just stored into the document during an edit (by storing `carrier`, when given): the first
// macro among them replaces the edited one; once it has, further macros are new objects.
void ReplaceEditedMacro(const std::vector<ObjectRef>& stored, GroupRef carrier = {});
// Puts a macro the library made in place of the edited one; false outside an edit, for what is no
// top-level macro, and once the edit has its replacement.
bool PutInPlaceOfEditedMacro(ObjectRef macro);
// A macro drawn anew takes an old object's place (dt::PutInPlaceOf).
bool PutInPlaceOfMacro(ObjectRef made, ObjectRef old);
// The edit's replacement so far, which takes the edited macro's mirror once the library is done.
bool TakesMirrorOfEdited(ObjectRef macro);
// A library placed a macro during an edit: absolutely (where it stands is its own) or in its own frame.
void NoteMacroPlacement(ObjectRef macro, bool absolute);

// The edit's bounds: the edited macro's place is taken at the start; at the end the groups that only
// carried the replacement in go.
void BeginMacroEdit(ObjectRef macro);
void EndMacroEdit();

}  // namespace host
