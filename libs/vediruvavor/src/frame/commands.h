#pragma once

namespace vent {

// Which command object a command runs in.
enum class CommandObject { kNone, kMain, kPlan, kEstimate, kDocument };
CommandObject CommandObjectOf(int command);

// The toolbar the host asks for with (a, b): kToolBarId when a is set and b is not, else -1.
int ToolBarId(int a, int b);

// The dispatcher: runs a library command in the library-wide objects (`Frame`), with the command
// object its number asks for.
void RunLibraryCommand(int command);

}  // namespace vent
