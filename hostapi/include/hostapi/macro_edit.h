#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// Changing a macro object that already exists.
//
// The host edits a library's macro object by running the library's entry with the macro's command
// while EditMacroMode is non-zero; object 0 then names the macro under edit (GetMacroParamSize,
// GetMacroParam, GetMacroPlacement, SetMacroPlacement, SetMacroParam). A macro that the library
// stores into the document during the edit (StoreTmpGroup) replaces the edited one, which goes with
// its parts, and is the macro under edit from then on. A session script asks for an edit with
// {"edit": N} among its commands: the N-th library macro of the active document (creation order).

namespace dt {

// Non-zero while the host runs a library to edit one of its macro objects.
DT_API int EditMacroMode();
// The reference of the macro under edit; 0 when none is.
DT_API reference MacroUnderEdit();

// Opens an existing macro object again: objects drawn until EndObj become its parts. EndObj answers
// the macro's reference.
DT_API bool OpenMacro(reference macro);
// Makes an object, or every object of a group, a part of the macro (top-level objects only; a part of
// another macro stays where it is). False when the macro does not exist.
DT_API bool AddObjectToMacro(reference macro, reference objectOrGroup);
// During an edit: the new macro object takes the place of the macro under edit (or of the macro that
// replaced it so far, when a library draws the edited element again), which goes with its parts; the
// new one takes over its place and links and is object 0 from then on. False outside an edit, for an
// object that is no top-level macro, and for the macro that already stands in the place.
DT_API bool PutInPlaceOfEdited(reference macro);
// A library drawing an object anew (a rebuild redrawing what it drew before): the new top-level macro
// takes the old object's place, as an edit's replacement takes the edited macro's: its list place (its
// parts the old parts' places), the stored groups it was in, where it stood (it leaves the anonymous
// groups it was stored by), its attributes and the specification objects naming it or its parts; the
// old object goes with its parts. During an edit, for the macro under edit it is PutInPlaceOfEdited.
// False (nothing changes) for what is no top-level macro, an old object that is gone or in another list.
DT_API bool PutInPlaceOf(reference made, reference old);

}  // namespace dt
