#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vent::dialogs {

// The post and surname menus of the host's menu description: menu 33 holds posts, menu 35 surnames.
// Lines are kept as the file has them (UTF-8); the menus are built from them and the value of a
// picked caption is looked up in them.
struct NameMenuLines {
  std::vector<std::string> posts;
  std::vector<std::string> surnames;
};

inline constexpr int kPostMenu = 33;
inline constexpr int kSurnameMenu = 35;

// Reads the two menus. Any menu header line closes the menu that is open, so a menu never swallows
// the next one; lines of any length are read whole.
NameMenuLines ReadNameMenus(std::istream& in);

// One item of a built menu.
struct NameMenuItem {
  std::string caption;  // "-" for a separator
  bool enabled = true;
  bool popup = false;
  std::vector<NameMenuItem> items;  // a popup's items
};

// Builds the items of a menu from its lines (the first line, the menu's BEGIN, is skipped).
std::vector<NameMenuItem> BuildNameMenu(const std::vector<std::string>& lines);

// Splits the quoted text of a MENUITEM or POPUP line into the caption (before "|") and the value
// (after it); "\t" in the line becomes a tab. False when the line holds no quoted text.
bool ParseItemText(std::string& line, std::string& caption, std::string& value);

// The value of the first item whose quoted text starts with the caption and a bar; "" when none.
std::string PickFromMenu(const std::vector<std::string>& lines, const std::string& caption, bool& found);

}  // namespace vent::dialogs
