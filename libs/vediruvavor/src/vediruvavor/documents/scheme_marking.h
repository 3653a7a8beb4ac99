#pragma once

#include <cstdint>

#include "vediruvavor/documents/scheme_settings.h"
#include "vediruvavor/documents/scheme_shift.h"
#include "vediruvavor/elements/elem_records.h"

// Marking an axonometric scheme by pointing: each element the user points at gets a height mark
// (command 112) or a designation callout (command 111), or is refused with a message while it
// blinks.

namespace vent {

enum SchemeMarkMode : std::int16_t { kMarkNone = 0, kMarkHeights = 1, kMarkDesignations = 2 };

// Whether an element may be marked in a mode. Dampers and silencers take no height mark: their
// mark would know neither its point nor its height.
bool MayMarkOnScheme(int type, const CElemData& r, int mode);

// The process's working state: the mode (the command object's process state) and what the marks
// are placed with.
struct SchemeMarking {
  std::int16_t* state = nullptr;
  SchemeSettings settings;
  SchemeShift shift;
  // One step of the process: 1 to go on, 0 to end it.
  int OnSchemeMarkPick(int command, double x, double y, int dynamic);
};

}  // namespace vent
