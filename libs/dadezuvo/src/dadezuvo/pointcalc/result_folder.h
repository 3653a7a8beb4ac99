#pragma once

#include <functional>
#include <string>

namespace dadezuvo {

// A typed room name or number as one folder name: "\", "/", ":", control characters and ".." become
// "_", so the results stay inside the project folder.
std::string SafePathComponent(const std::string& text);

// Where the results of a calculation go before the room is added, ending in "\": the project path,
// else the active drawing's file name without ".hdw", else the library's "Projects\".
std::string ResultFolderBase(const std::string& projectPath, const std::string& documentFile,
                             const std::string& libDir);

// The room's folder in the base: its name, then "_" and its number, each made safe; a name too long for
// one folder name of the file system (with the number and the ".NN" that numbers it) is cut at a
// whole letter.
inline constexpr std::size_t kMaxFolderNameBytes = 255;
std::string RoomResultFolder(const std::string& base, const std::string& roomName, const std::string& roomNumber);

// The first of folder.01 .. folder.09, folder.10, ... that does not exist yet.
std::string NextResultFolder(const std::string& folder, const std::function<bool(const std::string&)>& exists);

}  // namespace dadezuvo
