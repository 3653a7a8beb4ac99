#pragma once

namespace zavizadu {

// Command 112: a bar drawn point by point in a host process of API 7; without API 7 nothing is done.
void RunBarProcess();

}  // namespace zavizadu
