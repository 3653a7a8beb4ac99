#pragma once

#include <cstdint>

#include "hostapi/object_notify.h"

namespace symdoc {

// A slope marker keeps its element's ends as document positions: when the host's own tool moves,
// turns, mirrors or scales the macro, they go with it (the block keeps its layout). False for a
// macro that is no slope marker or a change that moves nothing.
bool InclineFollowsMotion(std::int32_t macro, const dt::Object2DNotifyResult& change);

}  // namespace symdoc
