/*
 * Turns a host menu description into the post and surname menus in two separate steps.
 * ReadNameMenus copies the raw lines of the two wanted menus, converted from CP1251 to UTF-8, and
 * BuildNameMenu later makes a tree of items from such a list. PickFromMenu searches the same raw
 * lines, so they must be kept for as long as a picked caption has to be resolved to its value.
 * Keywords are matched as substrings of an uppercase copy of the line.
 */
#include "vediruvavor/dialogs/name_menus.h"

#include <cstdlib>

#include "platform/codepage.h"

namespace vent::dialogs {
namespace {

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool IsMenuHeader(const std::string& upper) { return Has(upper, "MENU") && !Has(upper, "MENUITEM "); }

// The number read after the word MENU (from five characters past its start); -1 when none.
int MenuNumber(const std::string& upper) {
  // Needs a line that IsMenuHeader accepted, since a failed search would wrap around to offset 4.
  // For "MENU 35" the word starts at 0, reading starts at 5 and gives 35; a bare "MENU" ends
  // before that and gives -1.
  const std::size_t at = upper.find("MENU") + 5;
  if (at >= upper.size()) return -1;
  const char* start = upper.c_str() + at;
  char* end = nullptr;
  const long n = std::strtol(start, &end, 10);
  return end == start ? -1 : static_cast<int>(n);
}

NameMenuItem MakeItem(std::string line) {
  NameMenuItem item;
  const std::string upper = platform::ToUpperUtf8(line);
  if (Has(upper, "MENUITEM") && Has(upper, "SEPARATOR")) {
    item.caption = "-";
    return item;
  }
  std::string value;
  if (!ParseItemText(line, item.caption, value)) item.caption.clear();
  item.enabled = !Has(upper, "GRAYED");
  return item;
}

// `next` is shared by the whole recursion: the call for a popup consumes the popup's lines up to
// its END, and the outer level goes on from the line after it.
void BuildLevel(const std::vector<std::string>& lines, std::size_t& next, std::vector<NameMenuItem>& level) {
  while (next < lines.size()) {
    std::string upper = platform::ToUpperUtf8(lines[next]);
    if (Has(upper, "BEGIN")) {
      if (++next >= lines.size()) return;
      upper = platform::ToUpperUtf8(lines[next]);
    }
    const std::string& line = lines[next++];
    if (Has(upper, "POPUP")) {
      NameMenuItem item = MakeItem(line);
      item.popup = true;
      BuildLevel(lines, next, item.items);
      level.push_back(std::move(item));
    } else if (Has(upper, "MENUITEM")) {
      NameMenuItem item = MakeItem(line);
      if (!item.caption.empty()) level.push_back(std::move(item));
    }
    if (Has(upper, "END")) return;
  }
}

}  // namespace

NameMenuLines ReadNameMenus(std::istream& in) {
  NameMenuLines menus;
  std::vector<std::string>* open = nullptr;
  std::string raw;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = platform::FromCp1251(raw);
    const std::string upper = platform::ToUpperUtf8(line);
    if (IsMenuHeader(upper)) {
      open = nullptr;
      const int n = MenuNumber(upper);
      if (n == kSurnameMenu && menus.surnames.empty()) open = &menus.surnames;
      if (n == kPostMenu && menus.posts.empty()) open = &menus.posts;
      // Reached at a header that opened neither menu. Once both lists hold lines the rest of the
      // input cannot change them, because a repeated menu 33 or 35 is taken only while its list is
      // empty.
      if (!open && !menus.posts.empty() && !menus.surnames.empty()) break;
      continue;
    }
    if (open) open->push_back(line);
  }
  return menus;
}

std::vector<NameMenuItem> BuildNameMenu(const std::vector<std::string>& lines) {
  std::vector<NameMenuItem> items;
  std::size_t next = 1;
  BuildLevel(lines, next, items);
  return items;
}

// `MENUITEM "Chief|Chief engineer"` gives "Chief" and "Chief engineer". Further bars are dropped
// from the value, and a missing closing quote lets the text run to the end of the line.
bool ParseItemText(std::string& line, std::string& caption, std::string& value) {
  caption.clear();
  value.clear();
  const bool tabs = line.find("\\t") != std::string::npos;
  if (tabs) {
    std::string decoded;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 't') {
        decoded += '\t';
        ++i;
      } else {
        decoded += line[i];
      }
    }
    line = decoded;
  }
  bool opened = false, inValue = false;
  for (char c : line) {
    if (c == '"') {
      if (opened) break;
      opened = true;
      continue;
    }
    if (!opened) continue;
    if (c == '|') {
      inValue = true;
      continue;
    }
    (inValue ? value : caption) += c;
  }
  return opened;
}

std::string PickFromMenu(const std::vector<std::string>& lines, const std::string& caption, bool& found) {
  const std::string key = "\"" + caption + "|";
  // Each line is copied because ParseItemText rewrites its argument when it decodes tabs.
  for (std::string line : lines) {
    if (line.find(key) == std::string::npos) continue;
    std::string shown, value;
    ParseItemText(line, shown, value);
    found = true;
    return value;
  }
  found = false;
  return {};
}

}  // namespace vent::dialogs
