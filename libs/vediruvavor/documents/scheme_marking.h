#pragma once

#include <cstdint>

#include "documents/scheme_settings.h"
#include "documents/scheme_shift.h"
#include "elements/elem_records.h"
#include "hostapi/processes.h"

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

// The exported callback: the marking is the request's library object.
int CallBackForAkson(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

// Runs the marking process on the active scheme for command 111 or 112 with the command object's
// process state, which holds the mode while it runs and is 0 afterwards.
void RunSchemeMarking(int command, std::int16_t& state, const SchemeSettings& settings, const SchemeShift& shift,
                      const std::string& title, const std::string& prompt);

}  // namespace vent
