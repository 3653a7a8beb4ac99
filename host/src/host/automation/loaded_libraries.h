#pragma once

#include <cstdint>
#include <string>

#include "hostapi/automation_params.h"

namespace host {

// Libraries the automation object loaded for its callers (dispatch id 79), kept for the process's life
// as the host keeps them: one handle a file, the same handle when it is asked again.
std::int32_t LoadLibraryForAutomation(const std::string& path);
// Runs a command of one of them with user parameters (dispatch id 101); false for an unknown handle.
bool RunLoadedLibraryCommand(std::int32_t handle, int command, dt::automation::IParamStruct& params);
// Unloads them all, as the host's exit does: a run is the host's whole life, and a later run in the
// same process must load a library anew, not find the state the last one left in it.
void ReleaseAutomationLibraries();

}  // namespace host
