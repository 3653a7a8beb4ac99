#include "attribute_types.h"

#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace host {
namespace {

// Splits a line into words; a word in double quotes may hold blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      word = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? line.size() : end + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word.push_back(line[i++]);
    }
    out.push_back(std::move(word));
  }
  return out;
}

}  // namespace

std::optional<AttributeType> FindAttributeType(const std::string& path, std::int64_t key) {
  const std::string real = platform::ResolvePath(path);
  std::string text;
  if (real.empty() || !platform::ReadFile(real, text)) return std::nullopt;
  return FindAttributeTypeIn(text, key);
}

std::optional<AttributeType> FindAttributeTypeIn(std::string_view text, std::int64_t key) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find('\n', i);
    if (end == std::string_view::npos) end = text.size();
    const auto words = Words(std::string(text.substr(i, end - i)));
    i = end + 1;
    long long lineKey = 0;
    int columns = 0;
    if (words.size() < 2 || !platform::ParseInt(words[0], lineKey) || lineKey != key) continue;
    // A count that is no number, or one past the bound, makes the line damaged: it is skipped.
    if (!platform::ParseInt(words[1], columns) || columns <= 0 || columns > kMaxAttributeColumns) continue;
    AttributeType type;
    type.key = key;
    type.columns = columns;
    if (words.size() > 2) type.name = words[2];
    for (std::size_t k = 3; k < words.size(); ++k) type.columnNames.push_back(words[k]);
    return type;
  }
  return std::nullopt;
}

}  // namespace host
