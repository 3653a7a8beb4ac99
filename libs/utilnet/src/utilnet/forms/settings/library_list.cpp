/*
 * Keeps the list behind the settings list dialogs, either library entries or specification styles,
 * and reads styles from a library file. In style mode rows and styles run in parallel, so
 * additions and deletions touch both at the same position. Operations return whether something
 * changed; a duplicate or an empty selection is reported through one helper that shows the message
 * and yields false.
 */
#include "utilnet/forms/settings/library_list.h"

#include <algorithm>

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/host/style_host.h"
#include "platform/codepage.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

constexpr int kSpecStyleType = 7;

// Returns false so that a caller can report and refuse in a single return statement.
bool Refuse(int id) {
  LibMessageId(id, ui::MB_ICONERROR);
  return false;
}

// A style row's own text is its number (the name stands in the next column).
std::string StyleRow(const CSpecStyle& style) { return std::to_string(style.number); }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string WithBackslashes(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// Two names of one file: either separator, letter case ignored (the file dialog answers with '/', the
// built-in lists use '\').
bool SamePath(const std::string& a, const std::string& b) {
  return platform::EqualsNoCase(WithBackslashes(a), WithBackslashes(b));
}

}  // namespace

std::string LibraryEntry(const std::string& path, const std::string& libFolder) {
  // An empty folder would match any path as a prefix, and the length check keeps the comparison
  // below inside path. With folder "C:\Lib", "C:/Lib/a/b.lfr" becomes "\a\b.lfr".
  if (libFolder.empty() || path.size() < libFolder.size()) return path;
  // Both separators name the same folder (a chosen path comes back with '/').
  const auto same = [](char a, char b) { return a == b || (IsSeparator(a) && IsSeparator(b)); };
  if (!std::equal(libFolder.begin(), libFolder.end(), path.begin(), same)) return path;
  // Inside the folder the entry is written as the built-in lists write theirs.
  return WithBackslashes(path.substr(libFolder.size()));
}

LibraryList LibraryList::OfLibraries(const std::vector<std::string>& entries) {
  LibraryList list;
  list.rows = entries;
  return list;
}

// Rows are derived from the styles in the same order, which Delete relies on.
LibraryList LibraryList::OfStyles(const std::vector<CSpecStyle>& styles) {
  LibraryList list;
  list.styleMode = true;
  list.styles = styles;
  for (const CSpecStyle& style : styles) list.rows.push_back(StyleRow(style));
  return list;
}

bool LibraryList::AddLibrary(const std::string& path, const std::string& libFolder) {
  // Shortened before the comparison, since the rows hold entries in that form.
  const std::string entry = LibraryEntry(path, libFolder);
  const bool listed =
      std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return SamePath(row, entry); });
  if (listed) return Refuse(ids::kLibraryConnected);
  rows.insert(rows.begin(), entry);
  return true;
}

bool LibraryList::AddStyle(const CSpecStyle& style) {
  // Only the number decides; two styles may share a name.
  const bool listed =
      std::any_of(styles.begin(), styles.end(), [&](const CSpecStyle& s) { return s.number == style.number; });
  if (listed) return Refuse(ids::kStyleExists);
  styles.push_back(style);
  rows.push_back(StyleRow(style));
  return true;
}

bool LibraryList::Delete(const std::vector<int>& selected) {
  // Texts are collected before anything is erased, because each erasure shifts the later indices:
  // with A, B, C and rows 0 and 2 selected, C stands at 1 once A is gone.
  std::vector<std::string> texts;
  for (const int row : selected)
    if (row >= 0 && row < static_cast<int>(rows.size())) texts.push_back(rows[static_cast<std::size_t>(row)]);
  if (texts.empty()) return Refuse(ids::kNothingSelected);
  for (const std::string& text : texts) {
    const auto at = std::find_if(rows.begin(), rows.end(),
                                 [&](const std::string& row) { return platform::EqualsNoCase(row, text); });
    if (at == rows.end()) continue;
    // The style goes first: erasing the row invalidates the iterator that gives the shared
    // position.
    if (styleMode) styles.erase(styles.begin() + (at - rows.begin()));
    rows.erase(at);
  }
  return true;
}

std::vector<CSpecStyle> ReadSpecStyleLibrary(const std::string& path) {
  // An unreadable library differs from one without styles: only the former brings up the message,
  // though both give an empty result.
  const auto listed = Styles().ListStyles(path, kSpecStyleType);
  if (!listed) {
    Refuse(ids::kStyleLibraryMissing);
    return {};
  }
  std::vector<CSpecStyle> styles;
  for (const LibraryStyle& style : *listed) styles.emplace_back(style.number, style.name);
  return styles;
}

bool ChosenStyle(const std::vector<CSpecStyle>& styles, int selected, CSpecStyle& chosen) {
  if (selected < 0) return Refuse(ids::kNothingSelected);
  // An index past the end is refused without a message; chosen is left unchanged on either
  // refusal.
  if (selected >= static_cast<int>(styles.size())) return false;
  chosen = styles[static_cast<std::size_t>(selected)];
  return true;
}

}  // namespace utilnet
