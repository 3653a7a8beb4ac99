#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "symdoc/forms/menu_text_node.h"

namespace symdoc {

// The host's menu-description file as lines of UTF-8 text: UTF-16LE when it starts with a UTF-16
// byte-order mark or its bytes look like UTF-16 (zero high bytes), Windows-1251 otherwise. The mark is
// not skipped: it stays at the start of the first line. Lines keep no line end.
class PmnLines {
 public:
  bool Open(const std::string& path);
  // The next line trimmed of white space on both sides; false at the end.
  bool Next(std::string& line);
  // Splits decoded text into lines; exposed for the readers' tests.
  void SetText(const std::string& utf8);

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// The tree reader: one numbered menu with its submenus.
class CGraphicParser_veska {
 public:
  explicit CGraphicParser_veska(std::string path) : path_(std::move(path)) {}
  // The node's children become the menu's entries; false (and what was read so far) on a failure.
  // Submenus nested deeper than kMaxMenuDepth fail the load.
  bool Load(CMenuTextNode* node, int menu);
  static constexpr int kMaxMenuDepth = 32;

 private:
  bool ParseMenu(CMenuTextNode& node, int depth);
  std::string path_;
  PmnLines lines_;
};

// The flat reader: the items of one numbered menu, or of the first menu whose line holds the name.
// Menus 8 and 36 (the scale series) keep the text after the item's '|', without '&'.
class CGraphicParserW {
 public:
  explicit CGraphicParserW(std::string path) : path_(std::move(path)) {}
  bool Load(std::vector<std::string>* items, int menu, const std::string& name = {});

 private:
  bool ParseItems(std::vector<std::string>& items);
  std::string path_;
  PmnLines lines_;
  int menu_ = 0;
};

// The caption between the first two double quotes after the keyword, trimmed; a keyword followed by a
// word without quotes gives that word ("MENUITEM SEPARATOR"). Empty without the keyword.
std::string TreeQuotedText(const std::string& keyword, const std::string& line);
// The caption between the first pair of double quotes after the keyword, untrimmed; empty without
// the keyword or the quotes.
std::string FlatQuotedText(const std::string& keyword, const std::string& line);
// A scale item's text: '&' left out, the part after the first '|' when there is one.
std::string StripItemText(std::string text);

// The menu file the host names, and the full path it has.
inline constexpr const char* kMenuFileName = "graphic.pmn";
inline constexpr int kMenuScalesMain = 36, kMenuScalesOther = 8, kMenuReadyTexts = 37, kMenuChangeNotes = 38;
std::string MenuFilePath();

}  // namespace symdoc
