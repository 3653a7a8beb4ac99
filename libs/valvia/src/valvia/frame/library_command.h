#pragma once

namespace valvia {

// The body of LIBRARYENTRY: one command at a time, the document checked (but for 217), the
// configuration current for the length of the call, then the dispatch.
void LibraryCommand(int command);
// One element command; 0 first asks the user for the element.
void RunElementCommand(int command);
// True while a command runs.
bool CommandRunning();

}  // namespace valvia
