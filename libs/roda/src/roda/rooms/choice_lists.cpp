/*
 * Parses a menu file into choice lists and writes changed lists back; reading and writing share
 * one parser. The parse parts the item lines from all other lines and notes after which kept line
 * each key's items belong. Reading joins a menu's items into one string, and writing replays the
 * kept lines with fresh items put in at the noted places. File text is cp1251 and becomes UTF-8
 * for keys and items, while kept lines stay raw bytes.
 */
#include "roda/rooms/choice_lists.h"

#include <cerrno>
#include <optional>

#include "platform/codepage.h"
#include "platform/file_attributes.h"
#include "platform/files.h"
#include "roda/rooms/room_files.h"
#include "roda/rooms/string_lists.h"

namespace roda {
namespace {

constexpr std::size_t kListsItemKeywordLength = 8;  // "MENUITEM"

std::string RoomsTrim(const std::string& text, const char* set) {
  const std::size_t first = text.find_first_not_of(set);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(set) - first + 1);
}

// The keyword is cut off by length and not compared, so any line inside a menu counts as an item.
// The line MENUITEM "Hall" loses eight characters, then its blanks and quotes, and leaves Hall; a
// trimmed line of eight characters or fewer gives an empty choice.
std::string ListsItemOf(const std::string& line) {
  const std::string trimmed = RoomsTrim(line, " \t\r\n\v\f");
  const std::string rest = trimmed.size() > kListsItemKeywordLength ? trimmed.substr(kListsItemKeywordLength) : std::string();
  return platform::FromCp1251(RoomsTrim(rest, "\t \""));
}

// END must be the whole line apart from blanks, in capitals.
bool ListsIsEnd(const std::string& line) { return RoomsTrim(line, " \t\r\n\v\f") == "END"; }

// What a parse of the file's lines finds: the lists it holds (a key it lacks has none), the lines
// without the item lines, and where each key's items go among them.
struct ListsParsedLists {
  // An empty string is a menu without items; no value at all means the file lacks the key.
  std::vector<std::optional<std::string>> lists;
  std::vector<std::string> kept;
  // Index into `kept` of the line the items follow.
  std::vector<std::optional<std::size_t>> itemsAfter;
  // A key on the file's last line has no line to skip yet: a write gives it one and closes the list.
  std::vector<bool> needsBody;
};

ListsParsedLists ListsParseLists(const std::vector<std::string>& lines, const std::vector<std::string>& keys, char separator) {
  ListsParsedLists parsed;
  parsed.lists.resize(keys.size());
  parsed.itemsAfter.resize(keys.size());
  parsed.needsBody.resize(keys.size());
  enum class State { kSeek, kSkip, kItems } state = State::kSeek;
  int key = -1;
  for (const std::string& raw : lines) {
    const std::string utf8 = platform::FromCp1251(raw);
    switch (state) {
      case State::kSeek:
        parsed.kept.push_back(raw);
        // Keys are matched against the converted line, but the raw one was kept above, so a write
        // gives it back byte for byte.
        key = FindKey(keys, utf8);
        if (key >= 0) {
          parsed.lists[key] = std::string();
          state = State::kSkip;
        }
        break;
      case State::kSkip:
        parsed.kept.push_back(raw);
        // The skipped line is kept unread, whatever it holds. With the key line at index 4 of
        // `kept` it stands at 5, and the items go after 5.
        parsed.itemsAfter[key] = parsed.kept.size() - 1;
        state = State::kItems;
        break;
      case State::kItems:
        if (ListsIsEnd(raw)) {
          parsed.kept.push_back(raw);
          state = State::kSeek;
        } else {
          *parsed.lists[key] += ListsItemOf(raw) + separator;
        }
        break;
    }
  }
  if (state == State::kSkip) {
    parsed.itemsAfter[key] = parsed.kept.size() - 1;
    parsed.needsBody[key] = true;
  }
  return parsed;
}

bool ListsReadOnlyFile(const std::string& path) {
  const auto attributes = platform::FileAttributes(path);
  return attributes && (*attributes & platform::kAttrReadOnly) != 0;
}

}  // namespace

int FindKey(const std::vector<std::string>& keys, const std::string& line) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // An empty key would match every line, so it is passed over. The match is by prefix: if one
    // key begins another, the one listed first wins.
    if (!keys[i].empty() && line.compare(0, keys[i].size(), keys[i]) == 0) return static_cast<int>(i);
  }
  return -1;
}

bool ReadChoiceLists(const std::string& path, const std::vector<std::string>& keys, std::vector<std::string>& values,
                     char separator, std::string& error) {
  std::vector<std::string> lines;
  if (!ReadRoomFileLines(path, lines)) {
    error = FileOpenErrorText(path, errno);
    return false;
  }
  // Grows or cuts `values` to one per key; defaults already there survive.
  values.resize(keys.size());
  const ListsParsedLists parsed = ListsParseLists(lines, keys, separator);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (parsed.lists[i]) values[i] = *parsed.lists[i];
  }
  return true;
}

ListsWrite WriteChoiceLists(const std::string& path, const std::vector<std::string>& keys,
                            const std::vector<std::string>& values, char separator, std::string& error) {
  std::vector<std::string> lines;
  if (!ReadRoomFileLines(path, lines)) {
    error = FileOpenErrorText(path, errno);
    return ListsWrite::kFailed;
  }
  const ListsParsedLists parsed = ListsParseLists(lines, keys, separator);
  bool same = true;
  // A key the file lacks takes no part in the comparison, so its value alone never causes a write.
  // The strings are compared whole, final separator included.
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    if (parsed.lists[i] && *parsed.lists[i] != values[i]) same = false;
  }
  if (same) return ListsWrite::kUnchanged;
  // A file the user made read-only keeps what it holds.
  if (ListsReadOnlyFile(path)) {
    error = FileOpenErrorText(path, EACCES);
    return ListsWrite::kFailed;
  }
  std::string text;
  for (std::size_t k = 0; k < parsed.kept.size(); ++k) {
    text += parsed.kept[k] + "\r\n";
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      // An empty optional never equals k, so absent keys add no items.
      if (parsed.itemsAfter[i] != k) continue;
      std::vector<std::string> choices;
      SplitKeepEmpty(values[i], choices, separator);
      if (parsed.needsBody[i]) text += "BEGIN\r\n";
      for (const std::string& choice : choices) text += "  MENUITEM \"" + platform::ToCp1251(choice) + "\"\r\n";
      if (parsed.needsBody[i]) text += "END\r\n";
    }
  }
  if (!platform::WriteFileAtomic(path, text)) {
    error = FileOpenErrorText(path, errno);
    return ListsWrite::kFailed;
  }
  return ListsWrite::kWritten;
}

}  // namespace roda
