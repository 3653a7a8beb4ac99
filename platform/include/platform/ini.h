#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// An ini file read and written the way the Windows profile functions do:
// - section and key names match case-insensitively, blanks around names and values are dropped,
//   a value in matching single or double quotes loses them; the first matching section and the
//   first matching key in it win; lines starting with ';' are comments;
// - a write changes only its own line: other lines, comments and blank lines stay; a new key goes
//   after the last line of its section, a new section at the end of the file;
// - the file's bytes are Windows-1251 (a file starting with a UTF-8 byte-order mark stays UTF-8),
//   the interface speaks UTF-8; lines end with CR LF when written; saving is atomic.
// A write refuses names that could not be read back (empty, holding a line break, a key holding
// '=' or a section holding ']'), and a value is cut at its first line break so that it can never
// add lines of its own.
class PLATFORM_API IniFile {
 public:
  IniFile() = default;
  // Loads the file if it exists (the path is resolved case-insensitively).
  explicit IniFile(std::string_view path);

  // Reads the file again; false (and the contents empty) when it cannot be read.
  bool Load();
  // Writes the file atomically; the folder must exist. Refuses to replace a file that exists but
  // could not be read, so that its contents are never lost.
  bool Save() const;

  const std::string& Path() const { return path_; }

  // The value, or `defaultValue` without its trailing blanks when the section or key is missing.
  // maxLength cuts the answer to that many characters (a Windows buffer of n holds n - 1).
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue,
                         std::size_t maxLength = std::string::npos) const;

  // GetPrivateProfileInt: the default when the key is missing or empty; otherwise the integer at
  // the start of the value (blanks skipped, a sign, "0x" hex, "0o" octal or "0b" binary), 0 when
  // it starts with no digit.
  int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

  bool HasSection(std::string_view section) const;
  bool HasKey(std::string_view section, std::string_view key) const;
  // Names as written in the file, in file order, each once.
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

  // Sets a value, creating the section and key as needed. False when a name is refused.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view section, std::string_view key, int value);
  // Removes the first matching key; false when there was none.
  bool DeleteKey(std::string_view section, std::string_view key);
  // Removes the first matching section with its lines; false when there was none.
  bool EraseSection(std::string_view section);

  // The file's text as UTF-8 lines joined with CR LF.
  std::string Text() const;

 private:
  std::size_t FindSection(std::string_view section) const;
  std::size_t SectionEnd(std::size_t header) const;
  std::size_t FindKey(std::size_t header, std::string_view key) const;

  friend class HeldProfiles;
  friend class ReadProfiles;
  // Takes the file's bytes as Load reads them.
  void Parse(std::string_view bytes);
  // Indexes the sections and keys for a copy that is read many times and no longer changed; any
  // change drops the index.
  void BuildIndex();
  struct LineIndex {
    std::map<std::u32string, std::size_t> sections;                      // first header of each name
    std::map<std::pair<std::size_t, std::u32string>, std::size_t> keys;  // first line of a key under a header
  };
  std::shared_ptr<const LineIndex> index_;
  // The file's bytes as Save writes them.
  std::string Bytes() const;

  std::string path_;
  std::vector<std::string> lines_;  // UTF-8, without line ends
  bool utf8_ = false;
  bool unreadable_ = false;
};

// The profile functions of Windows over one file per call. A bare file name (no folder) lives
// in the settings folder (folder kind 3), where Windows would use its own folder.
PLATFORM_API std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                                 std::string_view defaultValue,
                                                 std::string_view path);
PLATFORM_API int GetPrivateProfileInt(std::string_view section, std::string_view key,
                                      int defaultValue, std::string_view path);
// Creates the file when missing (its folder must exist).
PLATFORM_API bool WritePrivateProfileString(std::string_view section, std::string_view key,
                                            std::string_view value, std::string_view path);
// WritePrivateProfileString with a null value / a null key.
PLATFORM_API bool DeletePrivateProfileKey(std::string_view section, std::string_view key,
                                          std::string_view path);
PLATFORM_API bool DeletePrivateProfileSection(std::string_view section, std::string_view path);

// While a batch is open (the host opens one around each library command), what the profile functions
// write is held in memory, where they and every IniFile loaded meanwhile read it, and each file is
// written once when the outermost batch closes, only when its bytes changed: a library that writes
// its settings key by key then costs one atomic write, not one per key. Outside a batch every profile
// write reaches its file at once. A read sees the file as it is then (or its held copy).
class PLATFORM_API ProfileWriteBatch {
 public:
  ProfileWriteBatch();
  ~ProfileWriteBatch();
  ProfileWriteBatch(const ProfileWriteBatch&) = delete;
  ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;
};

}  // namespace platform
