#pragma once

namespace zavizadu {

// Command 109: the layout of copies through the layout helper of the library folder.
void RunDistribution();
// Commands 100 and 106: the host's object catalogue on the library's fragment libraries.
void OpenBarCatalogue();
void OpenPartsCatalogue();

// The layout helper, in the library folder.
inline constexpr const char* kDistribuModule = "Distribu.dll";

}  // namespace zavizadu
