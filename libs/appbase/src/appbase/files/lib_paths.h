#pragma once

#include <string>

namespace appbase {

// A path of the library: a path with a drive is taken when its file exists; a relative one is looked
// up in the library folder only, and becomes that full path when the file is there.
bool MakeLibPath(std::string& path);
// Makes the folder current, or creates it (staying where it was) when that fails and `create` is set;
// unless `stay` is set the folder current before is made current again. Non-zero on success.
int SetOrCreateDir(const std::string& folder, bool create, bool stay);

}  // namespace appbase
