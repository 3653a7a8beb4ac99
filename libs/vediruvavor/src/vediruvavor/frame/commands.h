#pragma once

namespace vent {

// Which command object a command runs in.
enum class CommandObject { kNone, kMain, kPlan, kEstimate, kDocument };
CommandObject CommandObjectOf(int command);

// The toolbar the host asks for with (a, b): kToolBarId when a is set and b is not, else -1.
int ToolBarId(int a, int b);

class Frame;

// The dispatcher: runs a library command in the library-wide objects (`Frame::Instance()`, or the
// frame given), with the command object its number asks for.
void RunLibraryCommand(int command);
void RunLibraryCommand(Frame& frame, int command);

}  // namespace vent
