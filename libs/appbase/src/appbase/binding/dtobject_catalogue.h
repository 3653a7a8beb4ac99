#pragma once

#include <string>

namespace appbase {

// Hands the host's catalogue library its command 101 with the catalogue title, the settings file and
// the section (twice): the library is the host's "plandir\dtobject.dtw" (libs folder), loaded by the
// host. False, with nothing run, when the host gives no handle for it or the record cannot be made.
bool RunDtobjectCatalogue(const std::string& title, const std::string& settingsFile, const std::string& section);

inline constexpr const char* kDtobjectHostLibrary = "plandir\\dtobject.dtw";
inline constexpr int kDtobjectCatalogueCommand = 101;

}  // namespace appbase
