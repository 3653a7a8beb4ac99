#include "vediruvavor/dbfiles/database_files.h"

#include <cstdio>

#include "vediruvavor/dbfiles/list_columns.h"

namespace vent::files {
namespace {

constexpr std::size_t kProjectLineBytes = 254;
constexpr std::size_t kMaxBlankPicture = 5;

}  // namespace

std::string ListFileExtension(int type) {
  if (type < types::kFirstType || type > kListTypeCount) return {};
  char text[8];
  std::snprintf(text, sizeof text, ".l%02d", type);
  return text;
}

std::string ListFilePath(const std::string& base, int type) {
  const std::string extension = ListFileExtension(type);
  return extension.empty() ? std::string() : base + extension;
}

std::vector<std::string> SplitLines(std::string_view text, std::size_t maxBytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line.substr(0, maxBytes));
    start = last ? text.size() : end + 1;
  }
  return lines;
}

std::string ProjectValue(std::string_view line) {
  return line.size() <= kProjectCaptionWidth ? std::string() : std::string(line.substr(kProjectCaptionWidth));
}

std::vector<std::string> ProjectValues(std::string_view text) {
  std::vector<std::string> values;
  for (const std::string& line : SplitLines(text, kProjectLineBytes)) {
    if (values.size() == kProjectLines) break;
    values.push_back(ProjectValue(line));
  }
  return values;
}

std::string MakerName(std::string_view text) {
  const std::vector<std::string> values = ProjectValues(text);
  return values.empty() || values[0].empty() ? std::string(" ") : values[0];
}

bool IsEmptyPictureName(std::string_view name) {
  return name.size() <= kMaxBlankPicture && name.find_first_not_of(' ') == std::string_view::npos;
}

bool IsPlainPictureName(std::string_view name) {
  if (IsEmptyPictureName(name)) return false;
  if (name.find_first_of(":/\\") != std::string_view::npos) return false;
  return name != "." && name != "..";
}

}  // namespace vent::files
