#pragma once

#include <string>

#include "hostapi/types.h"

namespace ziru {

// Answers of the position-leader question.
inline constexpr int kLeaderNone = 0;
inline constexpr int kLeaderNew = 1;
inline constexpr int kLeaderExisting = 2;

// Asks how to put a position leader to a specification object of the element named (the dialog
// through its hook); true when the answer is not "none".
bool AskPosLeader(int& choice, const std::string& elementName);
// Links a new leader, or one the user picks, to a specification object.
void LinkPosLeader(dt::reference spc, int choice);

}  // namespace ziru
