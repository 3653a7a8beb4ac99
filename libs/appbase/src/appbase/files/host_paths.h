#pragma once

#include <string>

namespace appbase {

// Host folder kinds of the automation root's 47.
inline constexpr int kHostSystemFolder = 0;
inline constexpr int kHostLibsFolder = 1;
inline constexpr int kHostRootFolder = 4;
inline constexpr int kHostProgramFolder = 5;

// The full path of `path` in a host folder kind. Without the existence test the answer replaces the
// path and the result is true; with it the answer replaces the path only when that file exists, and the
// result says whether it does.
bool GetHostPath(std::string& path, int kind, bool mustExist);
// The host's installation root with a trailing separator, derived from the program folder ("Bin").
bool GetHostRootDir(std::string& root);
// Puts the root (found when `root` is empty) in front of a relative path; a path with a drive or an
// empty one stays.
bool MakeRootPath(std::string& path, std::string& root);
// Removes the root from a path; a root found only when case is ignored leaves the rest lower-cased.
bool StripRootPath(std::string& path, std::string& root);
// Finds a data file of the library by name, in the search order of the library (lib_module.h); the name
// becomes the full path found. False, with the name as given (or, host-first, the last candidate).
bool LocateDataFile(std::string& name);

}  // namespace appbase
