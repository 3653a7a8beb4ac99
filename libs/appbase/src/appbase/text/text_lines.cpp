#include "appbase/text/text_lines.h"

#include "qvb/text_routines.h"

namespace appbase {

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  const std::optional<std::string> text = qvb::ReadFile(path);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text->size();
    std::size_t stop = end;
    if (!last && stop > start && (*text)[stop - 1] == '\r') --stop;
    lines.push_back(text->substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

int ClassifyLine(const std::string& line) {
  const bool opens = Contains(line, "/*");
  const bool closes = Contains(line, "*/");
  if ((opens && closes) || Contains(line, "//")) return kCommentLine;
  if (opens) return kBlockStart;
  if (closes) return kBlockEnd;
  return kDataLine;
}

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

bool IsSlashComment(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first != std::string::npos && line.compare(first, 2, "//") == 0;
}

}  // namespace appbase
