#pragma once

namespace zavizadu {

// LIBRARYENTRY: binds the host, checks the document, makes the settings and runs one command.
void RunLibraryEntry(unsigned command);

}  // namespace zavizadu
