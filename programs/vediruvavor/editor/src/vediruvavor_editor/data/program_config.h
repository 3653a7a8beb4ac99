#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vedit {

inline constexpr int kElementTypes = 30;
inline constexpr const char* kConfigFile = "VentExe.cfg";
inline constexpr const char* kHandOverFile = "VentBD.cfg";

// The last picture chosen in a picture dialog: its file, the folder the dialog started in, the filter.
struct PictureChoice {
  std::string file;
  std::string folder;
  std::int32_t filter = 0;
};

// The program's settings kept between runs in the binary VentExe.cfg beside the program.
class CCfgVentBD {
 public:
  static constexpr std::size_t kMaxText = 254;

  std::uint8_t maximized = 0;
  std::string databaseFolder;
  PictureChoice picture;
  // Per element type (index type - 1), per column: the value is kept for a new record.
  std::array<std::vector<bool>, kElementTypes> fixedFlags;

  // The file's bytes: "1.02", the maximised byte, three texts (i32 length, Windows-1251 characters),
  // the filter, 30 flag lists (i32 count, one byte a flag) and the end mark -1.
  std::vector<std::uint8_t> Bytes() const;
  // Takes a file's bytes; a short or damaged file leaves what cannot be read as it was. A text
  // longer than 254 characters or more than 30 lists end the reading there.
  void Parse(const std::vector<std::uint8_t>& bytes);
  // False when the file does not exist.
  bool Read(const std::string& path);
  bool Write(const std::string& path) const;

  bool IsFieldFixed(int type, int column) const;
  void SetFieldFixed(int type, int column, bool value);
  void EnsureFixedFlags(int type, int count);
};

}  // namespace vedit
