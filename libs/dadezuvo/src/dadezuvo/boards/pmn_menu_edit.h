#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dadezuvo {

// One menu of a host menu file as an editor page holds it: the menu's number, the character between an
// item's name and its value, and the rows (name, value) the user edits.
struct PmnMenuPage {
  std::string key;
  char separator = '|';
  bool twoColumns = false;
  std::vector<std::pair<std::string, std::string>> rows;
};

// The lines of a menu file with the edited menus marked, read once and written back with the pages'
// rows in place of the old items.
class CPmnMenuDocument {
 public:
  // Reads the file and fills the pages' rows. False when the file exists but cannot be read: such a
  // file must not be rewritten.
  bool Read(const std::string& path, std::vector<PmnMenuPage>& pages);
  // Writes through a temporary file and a rename; false (file unchanged) when the file could not be
  // read or written.
  bool Write(const std::string& path, const std::vector<PmnMenuPage>& pages) const;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  bool readable_ = true;
  bool existed_ = false;
};

// The item row of a menu as written back: five blanks, MENUITEM and the quoted text.
std::string PmnItemLine(const PmnMenuPage& page, const std::pair<std::string, std::string>& row);

inline constexpr const char* kBeginEditMarker = "BEGIN_EDIT_PMN";
inline constexpr const char* kEndEditMarker = "END_EDIT_PMN";

}  // namespace dadezuvo
