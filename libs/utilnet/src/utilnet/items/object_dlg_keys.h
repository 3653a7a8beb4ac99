#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

// The catalogue library's dialog settings, section [ObjectDlg] of its dtobject.ini: what the
// library writes before a choice and what it reads back after the dialog rewrote it.

namespace utilnet {

struct ObjectDlgKeys {
  std::vector<std::string> libraries;  // as offered: each exists and can be read
  std::string currentElement;
  std::string controlParam;
  int currentLibrary = 0;
};

// The file's text (UTF-8; lines end with CR LF).
std::string ObjectDlgText(const ObjectDlgKeys& keys);

// The forms of each list entry that exist: the name as it stands and with the library folder in front.
std::vector<std::string> OfferedLibraries(const std::vector<std::string>& list, const std::string& libFolder);

// The DlgObjLibs value split at each '$' with a leading library folder removed; an empty piece ends
// the list, text after the last '$' is dropped.
std::vector<std::string> SplitLibraryList(const std::string& value, const std::string& libFolder);

struct ObjectDlgAnswer {
  std::optional<std::vector<std::string>> libraries;
  std::optional<std::string> currentElement;
  std::optional<std::string> controlParam;
  int currentLibrary = 0;  // 0 when the key is absent
};

// Reads the rewritten file (Windows-1251 lines): a line counts when it begins with a key and '='.
ObjectDlgAnswer ReadObjectDlg(std::istream& in, const std::string& libFolder);

}  // namespace utilnet
