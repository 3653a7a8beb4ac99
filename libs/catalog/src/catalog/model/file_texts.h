#pragma once

#include <string>

namespace catalog {

// The path of `fileName` in the plug-in's own folder in `path`, and whether that file exists; false
// when the module's path cannot be read or has no folder.
bool FileExistsBesideModule(std::string& path, const std::string& fileName);
// The same beside a module of the given path (the plug-in's own by default).
bool FileExistsBesideModule(std::string& path, const std::string& fileName, const std::string& modulePath);

// The name of the fragment library a path names: the file name before its first ".lfr" (case
// counts); empty without ".lfr" or without a folder before it.
std::string LfrBaseName(const std::string& path);

}  // namespace catalog
