#pragma once

#include "hostapi/records.h"

namespace rizizi {

// Runs one command of the library: the host's command calls (record null) and the development
// entries other libraries call with their record. One command at a time.
void RunCommand(int command, const void* external);

// True while a command runs.
bool CommandRunning();

}  // namespace rizizi
