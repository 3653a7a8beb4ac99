#include "attribute_types.h"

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

}  // namespace

std::optional<AttributeType> FindAttributeType(const std::string& path, std::int64_t key) {
  const std::string real = platform::ResolvePath(path);
  if (real.empty()) return std::nullopt;
  std::ifstream in(real);
  std::string line;
  while (std::getline(in, line)) {
    const auto words = Words(line);
    if (words.size() < 2) continue;
    try {
      if (std::stoll(words[0]) != key) continue;
      AttributeType type;
      type.key = key;
      type.columns = std::stoi(words[1]);
      if (type.columns <= 0) return std::nullopt;
      if (words.size() > 2) type.name = words[2];
      for (std::size_t k = 3; k < words.size(); ++k) type.columnNames.push_back(words[k]);
      return type;
    } catch (const std::exception&) {
      continue;
    }
  }
  return std::nullopt;
}

}  // namespace host
