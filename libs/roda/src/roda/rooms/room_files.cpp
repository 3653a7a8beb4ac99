#include "roda/rooms/room_files.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "roda/app/library_settings.h"
#include "platform/paths.h"

namespace roda {

std::string RoomMenuFilePath(const LibrarySettings& settings) {
  // A file that is gone keeps its name, so that the message about it says which file it is.
  return platform::ResolvePathForWrite(settings.folder + kRoomMenuFile);
}

std::string FileOpenErrorText(const std::string& path, int error) {
  switch (error) {
    case ENOENT: return "Не удается найти " + path + ".";
    case EACCES:
    case EPERM: return "Отказано в доступе к " + path + ".";
    default: return "При обращении к " + path + " произошла непредвиденная ошибка.";
  }
}

bool ReadRoomFileLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  errno = 0;
  // Read-only: a file the user protected keeps its lists readable.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno == 0) errno = ENOENT;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

}  // namespace roda
