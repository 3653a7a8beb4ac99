#pragma once

// An edited thing's specification objects made again for its new macro. Objects the edit leaves
// alone keep their position and their leaders: a row equal to one the thing had keeps that object,
// a changed row takes an old object of its kind left over (in their order) and is written into it,
// and only what is left over on either side is made or deleted.

#include <vector>

#include "hostapi/types.h"

namespace boltset {

class TabstractThing;

// Runs `thing.MakeSpcObjects(geometry)` so that its objects take the place of `old`; its result.
bool RenewSpcObjects(TabstractThing& thing, dt::reference geometry, const std::vector<dt::reference>& old);
// True while RenewSpcObjects runs: an assembly then leaves its old objects to it.
bool RenewingSpcObjects();

// Notes the specification objects of the macro under edit (none when not editing), which the next
// MakeEditedSpcObjects renews; that makes a thing's objects for its placed geometry.
void NoteEditedSpcObjects(bool editing);
bool MakeEditedSpcObjects(TabstractThing& thing, dt::reference geometry);

// For CreateSpcObject: the old object the next row is written into (0: make a new one), and the
// object made or rewritten, which tells whether the row counts as made.
dt::reference NextRenewedSpcObject();
bool SpcObjectDone(dt::reference spc);

}  // namespace boltset
