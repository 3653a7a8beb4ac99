#pragma once

// The command dispatcher behind LIBRARYENTRY.

namespace utilnet {

// Runs one command: settings loaded, the document checked, the line styles registered, the command
// run.
void RunLibraryCommand(int command);

}  // namespace utilnet
