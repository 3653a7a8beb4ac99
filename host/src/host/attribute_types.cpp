#include "host/attribute_types.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <limits>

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

// A type from the words of a line; nothing for a comment, a blank or a damaged line (a key or count
// that is no number, or a count past the bound).
std::optional<AttributeType> ParseType(const std::vector<std::string>& words) {
  if (words.size() < 2) return std::nullopt;
  long long key = 0;
  int columns = 0;
  if (!platform::ParseInt(words[0], key)) return std::nullopt;
  if (!platform::ParseInt(words[1], columns) || columns <= 0 || columns > kMaxAttributeColumns) return std::nullopt;
  AttributeType type;
  type.key = key;
  type.columns = columns;
  if (words.size() > 2) type.name = words[2];
  for (std::size_t k = 3; k < words.size(); ++k) {
    // "record:N" makes the type one binary row of N bytes.
    if (words[k].rfind("record:", 0) == 0) {
      int size = 0;
      if (!platform::ParseInt(words[k].substr(7), size) || size <= 0) return std::nullopt;
      type.recordSize = size;
    } else if (words[k].rfind("kinds:", 0) == 0) {
      const std::string kinds = words[k].substr(6);
      if (kinds.find_first_not_of("ilfdt") != std::string::npos ||
          static_cast<int>(kinds.size()) > columns) {
        return std::nullopt;
      }
      type.columnKinds = kinds;
    } else {
      type.columnNames.push_back(words[k]);
    }
  }
  return type;
}

// Calls `each` with every sound type of the text, in order, until it returns true.
template <typename Each>
void ForEachType(std::string_view text, Each each) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find('\n', i);
    if (end == std::string_view::npos) end = text.size();
    auto type = ParseType(Words(std::string(text.substr(i, end - i))));
    i = end + 1;
    if (type && each(std::move(*type))) return;
  }
}

// The file read last, kept while its time and size stay: a library that makes thousands of
// attributes of one file asks for its types at each.
struct TypeFileCache {
  std::mutex lock;
  std::string path, real, text;
  std::filesystem::file_time_type time{};
  std::uintmax_t size = 0;
};

std::string ReadText(const std::string& path) {
  static TypeFileCache cache;
  std::lock_guard<std::mutex> hold(cache.lock);
  std::error_code ec;
  if (!cache.path.empty() && cache.path == path) {
    const auto time = std::filesystem::last_write_time(cache.real, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(cache.real, ec);
    if (!ec && time == cache.time && size == cache.size) return cache.text;
  }
  cache.path.clear();
  const std::string real = platform::ResolvePath(path);
  std::string text;
  if (real.empty() || !platform::ReadFile(real, text)) return {};
  const auto time = std::filesystem::last_write_time(real, ec);
  const auto size = ec ? 0 : std::filesystem::file_size(real, ec);
  if (!ec) {
    cache.path = path;
    cache.real = real;
    cache.text = text;
    cache.time = time;
    cache.size = size;
  }
  return text;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? '\'' : c;
  return out + "\"";
}

}  // namespace

std::optional<AttributeType> FindAttributeType(const std::string& path, std::int64_t key) {
  return FindAttributeTypeIn(ReadText(path), key);
}

std::optional<AttributeType> FindAttributeTypeIn(std::string_view text, std::int64_t key) {
  std::optional<AttributeType> found;
  ForEachType(text, [&](AttributeType&& type) {
    if (type.key != key) return false;
    found = std::move(type);
    return true;
  });
  return found;
}

std::vector<AttributeType> ReadAttributeTypes(const std::string& path) {
  return ReadAttributeTypesIn(ReadText(path));
}

std::vector<AttributeType> ReadAttributeTypesIn(std::string_view text) {
  std::vector<AttributeType> out;
  ForEachType(text, [&](AttributeType&& type) {
    out.push_back(std::move(type));
    return false;
  });
  return out;
}

std::optional<std::int64_t> AddAttributeType(const std::string& path, AttributeType type) {
  if (type.columns <= 0 || type.columns > kMaxAttributeColumns) return std::nullopt;
  std::int64_t last = 0;
  bool taken = false;
  for (const AttributeType& t : ReadAttributeTypes(path)) {
    last = std::max(last, t.key);
    taken = taken || t.key == type.key;
  }
  if (taken || type.key <= 0) {
    if (last == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    type.key = last + 1;
  }
  // The file is written whole with the new line at its end: a failed write keeps the old file, and a
  // link planted at its name is replaced, never followed.
  std::string text;
  const std::string real = platform::ResolvePathForWrite(path);
  if (platform::FileExists(real) && !platform::ReadFile(real, text)) return std::nullopt;
  // A file without a final line break gets one before the new line.
  if (!text.empty() && text.back() != '\n') text += '\n';
  std::ostringstream line;
  line << type.key << ' ' << type.columns << ' ' << Quoted(type.name);
  for (const std::string& c : type.columnNames) line << ' ' << Quoted(c);
  line << '\n';
  text += line.str();
  if (!platform::WriteFileAtomic(real, text)) return std::nullopt;
  return type.key;
}

}  // namespace host
