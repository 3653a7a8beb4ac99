#pragma once

namespace zavizadu {

// LIBRARYENTRY: binds the host, checks the document, makes the settings and runs one command.
void RunLibraryEntry(unsigned command);

// Command 109: the layout of copies through the layout helper of the library folder.
void RunDistribution();
// Commands 100 and 106: the host's object catalogue on the library's fragment libraries.
void OpenBarCatalogue();
void OpenPartsCatalogue();

inline constexpr const char* kDistribuModule = "Distribu.dll";

}  // namespace zavizadu
