#pragma once

#include <string>
#include <vector>

namespace roda {

// The room dialog's choice lists kept as menus of the room menu file: a key line ("MENU 44"), one
// line skipped, item lines up to "END". A list is its choices, each followed by the separator.

// The index of the first key the line begins with; -1 when none.
int FindKey(const std::vector<std::string>& keys, const std::string& line);

// The file's lists into `values` (which hold the defaults on entry); the keys the file lacks keep
// theirs. False, with `error` the text to show, when the file cannot be opened.
bool ReadChoiceLists(const std::string& path, const std::vector<std::string>& keys, std::vector<std::string>& values,
                     char separator, std::string& error);

enum class ListsWrite { kUnchanged, kWritten, kFailed };
// Rewrites the item lines of every key the file has when any list differs from the file's; the other
// lines stay as they are. The file is replaced whole (a new file renamed over it); a missing or
// read-only file is left alone (kFailed, with `error`).
ListsWrite WriteChoiceLists(const std::string& path, const std::vector<std::string>& keys,
                            const std::vector<std::string>& values, char separator, std::string& error);

}  // namespace roda
