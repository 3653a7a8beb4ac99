#pragma once

#include <cstdint>

namespace vent {

// A fan's flexible inserts belong to it: when the person moves, turns, copies or deletes a fan with
// the host's own tools and leaves its inserts out of the selection, the inserts go with it (a copy
// takes copies of them). Inserts selected with their fan the host moves itself, once.
bool AdviseFanInsertSink();
void UnadviseFanInsertSink();

// An insert the sink took along with its fan in the host's last step: the fan's series looks for no
// axis on it (it was not left behind to join).
bool CarriedWithFan(std::int32_t object);
void ForgetCarriedInserts();

}  // namespace vent
