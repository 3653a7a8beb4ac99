#pragma once

#include <cstdint>
#include <string>

#include "hostapi/types.h"

namespace valvia {

// Answers of the position-leader question.
inline constexpr std::uint8_t kLeaderNone = 0;
inline constexpr std::uint8_t kLeaderNew = 1;
inline constexpr std::uint8_t kLeaderExisting = 2;

// Asks whether to put a position leader to an element's specification object (the dialog through
// its hook); true when the answer is not "none".
bool AskPosLeader(const std::string& elementName, std::uint8_t& answer);
// Links a new leader, or one the user picks, to a specification object.
void LinkPosLeader(dt::reference spc, std::uint8_t answer);

}  // namespace valvia
