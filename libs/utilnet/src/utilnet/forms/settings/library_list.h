#pragma once

#include <string>
#include <vector>

#include "utilnet/settings/part.h"

// What the list dialog edits: a section's element libraries of one kind (rows of relative names)
// or its specification styles (number and name). Refusals say why in the library message box and
// change nothing.

namespace utilnet {

// A chosen file as a section lists it: without the library folder when the path begins with it
// (letter case counts, either separator), so the entry begins with the separator after the folder and
// has backslashes throughout; else the full path as chosen.
std::string LibraryEntry(const std::string& path, const std::string& libFolder);

struct LibraryList {
  bool styleMode = false;
  std::vector<std::string> rows;    // what the list shows, top to bottom
  std::vector<CSpecStyle> styles;   // style mode: one per row

  static LibraryList OfLibraries(const std::vector<std::string>& entries);
  static LibraryList OfStyles(const std::vector<CSpecStyle>& styles);
  // Library mode: the entry goes on top; 15038 when a row already names the same file (letter case and
  // the kind of separator ignored).
  bool AddLibrary(const std::string& path, const std::string& libFolder);
  // Style mode: the style goes last; 15392 when its number is listed already.
  bool AddStyle(const CSpecStyle& style);
  // Removes the rows selected (their first namesakes, letter case ignored); 15039 when none is.
  bool Delete(const std::vector<int>& selected);
};

// The styles of a specification-style library; 15391 and an empty list when it cannot be read.
std::vector<CSpecStyle> ReadSpecStyleLibrary(const std::string& path);
// The style chosen in the style choice; 15039 and none when no row is selected.
bool ChosenStyle(const std::vector<CSpecStyle>& styles, int selected, CSpecStyle& chosen);

}  // namespace utilnet
