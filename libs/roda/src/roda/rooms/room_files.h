#pragma once

#include <string>
#include <vector>

namespace roda {

// The room dialog's text file below the library folder, as the library names it.
inline constexpr const char* kRoomMenuFile = "sys//vore.pmn";
struct LibrarySettings;
std::string RoomMenuFilePath(const LibrarySettings& settings);

// The text a file that cannot be opened is reported with (the errno of the failed open).
std::string FileOpenErrorText(const std::string& path, int error);

// The file's lines as stored (Windows-1251), without their line ends; false (with errno set) when
// it cannot be opened for reading.
bool ReadRoomFileLines(const std::string& path, std::vector<std::string>& lines);

}  // namespace roda
