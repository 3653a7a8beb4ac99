/*
 * Builds the path of the folder that takes a room's calculation results. ResultFolderBase picks a
 * base that ends in a separator, RoomResultFolder appends the cleaned room name and number
 * straight to it, and NextResultFolder adds a numeric suffix. Nothing here touches the disk
 * itself: existence is asked through the predicate the caller passes.
 */
#include "dadezuvo/pointcalc/result_folder.h"

#include <algorithm>

namespace dadezuvo {

namespace {

constexpr const char* kDrawingExtension = ".hdw";
constexpr const char* kProjectsFolder = "Projects\\";
// Exclusive bound: the suffix stays within the five digits that kNumberingBytes reserves, so the
// two change together.
constexpr int kMaxResultFolders = 100000;
constexpr std::size_t kNumberingBytes = 6;  // ".99999"

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return folder;
}

}  // namespace

std::string SafePathComponent(const std::string& text) {
  std::string safe;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool bad = c == '\\' || c == '/' || c == ':' || byte < 0x20 || byte == 0x7F;
    safe += bad ? '_' : c;
  }
  // Repeats until no pair is left: "..." becomes "_.", and a single dot stays.
  for (std::size_t at = safe.find(".."); at != std::string::npos; at = safe.find("..")) safe.replace(at, 2, "_");
  return safe;
}

std::string ResultFolderBase(const std::string& projectPath, const std::string& documentFile,
                             const std::string& libDir) {
  std::string folder = projectPath;
  if (folder.empty() && !documentFile.empty()) {
    folder = documentFile;
    // The 4 is the length of kDrawingExtension, matched case-sensitively: "C:\a\plan.hdw" gives
    // "C:\a\plan\".
    if (EndsWith(folder, kDrawingExtension)) folder.resize(folder.size() - 4);
  }
  if (!folder.empty()) return WithSeparator(folder);
  return WithSeparator(libDir) + kProjectsFolder;
}

std::string RoomResultFolder(const std::string& base, const std::string& roomName, const std::string& roomNumber) {
  std::string name = SafePathComponent(roomName);
  const std::string number = roomNumber.empty() ? std::string() : "_" + SafePathComponent(roomNumber);
  // The numbered folder ("<name>_<number>.NN", up to five digits) must be one name of the file system.
  const std::size_t room = kMaxFolderNameBytes - std::min(kMaxFolderNameBytes, number.size() + kNumberingBytes);
  // For number "12" the tail takes 3 + 6 bytes, which leaves 246 for the name; only the name is
  // shortened.
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // a whole letter
    name.resize(cut);
  }
  return base + name + number;
}

std::string NextResultFolder(const std::string& folder, const std::function<bool(const std::string&)>& exists) {
  std::string candidate;
  for (int i = 1; i < kMaxResultFolders; ++i) {
    candidate = folder + (i < 10 ? ".0" : ".") + std::to_string(i);
    if (!exists(candidate)) break;
  }
  return candidate;
}

}  // namespace dadezuvo
