#include "attribute_types.h"

#include <algorithm>
#include <fstream>
#include <sstream>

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

// A type from the words of a line; nothing for a comment, a blank or a damaged line.
std::optional<AttributeType> ParseType(const std::vector<std::string>& words) {
  if (words.size() < 2) return std::nullopt;
  try {
    AttributeType type;
    type.key = std::stoll(words[0]);
    type.columns = std::stoi(words[1]);
    if (type.columns <= 0) return std::nullopt;
    if (words.size() > 2) type.name = words[2];
    for (std::size_t k = 3; k < words.size(); ++k) {
      if (words[k].rfind("record:", 0) == 0) {
        type.recordSize = std::stoi(words[k].substr(7));
        if (type.recordSize <= 0) return std::nullopt;
      } else {
        type.columnNames.push_back(words[k]);
      }
    }
    return type;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? '\'' : c;
  return out + "\"";
}

}  // namespace

std::optional<AttributeType> FindAttributeType(const std::string& path, std::int64_t key) {
  for (AttributeType& type : ReadAttributeTypes(path)) {
    if (type.key == key) return std::move(type);
  }
  return std::nullopt;
}

std::vector<AttributeType> ReadAttributeTypes(const std::string& path) {
  std::vector<AttributeType> out;
  const std::string real = platform::ResolvePath(path);
  if (real.empty()) return out;
  std::ifstream in(real);
  std::string line;
  while (std::getline(in, line)) {
    if (auto type = ParseType(Words(line))) out.push_back(std::move(*type));
  }
  return out;
}

std::optional<std::int64_t> AddAttributeType(const std::string& path, AttributeType type) {
  std::int64_t last = 0;
  bool taken = false;
  for (const AttributeType& t : ReadAttributeTypes(path)) {
    last = std::max(last, t.key);
    taken = taken || t.key == type.key;
  }
  if (taken || type.key <= 0) type.key = last + 1;
  const std::string real = platform::ResolvePathForWrite(path);
  // A file without a final line break gets one before the new line.
  bool needsBreak = false;
  {
    std::ifstream in(real, std::ios::binary);
    if (in && in.seekg(-1, std::ios::end)) {
      char c = 0;
      in.get(c);
      needsBreak = c != '\n';
    }
  }
  std::ofstream out(real, std::ios::app | std::ios::binary);
  if (!out) return std::nullopt;
  if (needsBreak) out << '\n';
  out << type.key << ' ' << type.columns << ' ' << Quoted(type.name);
  for (const std::string& c : type.columnNames) out << ' ' << Quoted(c);
  out << '\n';
  if (!out) return std::nullopt;
  return type.key;
}

}  // namespace host
