#include "dadezuvo/boards/pmn_menu_edit.h"

#include <cctype>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace dadezuvo {

namespace {

bool PmnHas(const std::string& line, const char* part) { return line.find(part) != std::string::npos; }

std::string Trimmed(const std::string& line) {
  std::size_t begin = 0, end = line.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  return line.substr(begin, end - begin);
}

// The whole number written after "MENU " equals the key's number: "MENU 570" is not menu 57.
bool IsMenuLine(const std::string& line, const std::string& key) {
  const std::size_t at = line.find("MENU ");
  if (at == std::string::npos || key.empty() || !PmnHas(line, key.c_str())) return false;
  const char* rest = line.c_str() + at + 5;
  char* end = nullptr;
  const long number = std::strtol(rest, &end, 10);
  if (end == rest) return false;
  return number == std::strtol(key.c_str(), nullptr, 10);
}

// A menu ends at END standing alone on its line, so an item whose text holds the letters does not end it.
bool IsEndLine(const std::string& line) { return Trimmed(line) == "END"; }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string PmnItemLine(const PmnMenuPage& page, const std::pair<std::string, std::string>& row) {
  std::string line = "     MENUITEM \"" + row.first;
  if (page.twoColumns) line += page.separator + row.second;
  return line + "\"";
}

bool CPmnMenuDocument::Read(const std::string& path, std::vector<PmnMenuPage>& pages) {
  lines_.clear();
  // Anything standing at the path that cannot be read as a file is kept as it is.
  existed_ = platform::FileExists(path) || platform::DirectoryExists(path);
  std::string bytes;
  readable_ = !existed_ || (platform::FileExists(path) && platform::ReadFile(path, bytes));
  if (!existed_ || !readable_) return readable_;
  int current = -1;  // the page whose menu is being read
  for (const std::string& line : SplitLines(platform::FromCp1251(bytes))) {
    if (current < 0) {
      for (std::size_t i = 0; i < pages.size() && current < 0; ++i)
        if (IsMenuLine(line, pages[i].key)) current = static_cast<int>(i);
      if (current >= 0) lines_.push_back(std::to_string(current) + " " + kBeginEditMarker);
      lines_.push_back(line);
      continue;
    }
    lines_.push_back(line);
    if (IsEndLine(line)) {
      lines_.push_back(kEndEditMarker);
      current = -1;
      continue;
    }
    if (!PmnHas(line, "MENUITEM")) continue;
    const std::size_t first = line.find('"'), last = line.rfind('"');
    const std::string text = first != std::string::npos && last > first ? line.substr(first + 1, last - first - 1) : "";
    const std::string& key = pages[static_cast<std::size_t>(current)].key;
    for (PmnMenuPage& page : pages) {
      if (page.key != key) continue;
      const std::size_t lastSep = text.rfind(page.separator), firstSep = text.find(page.separator);
      const std::string name = lastSep == std::string::npos ? text : text.substr(0, lastSep);
      std::string value = firstSep == std::string::npos ? text : text.substr(firstSep + 1);
      if (name.empty()) continue;
      if (page.twoColumns && value.empty()) value = "0";
      page.rows.emplace_back(name, page.twoColumns ? value : std::string());
    }
  }
  return true;
}

bool CPmnMenuDocument::Write(const std::string& path, const std::vector<PmnMenuPage>& pages) const {
  if (!readable_) return false;
  std::string out;
  int emptyRun = 0;
  const auto put = [&](const std::string& line) {
    emptyRun = line.empty() ? emptyRun + 1 : 0;
    if (emptyRun == 4) return;  // a fourth empty line in a row is dropped, later ones kept
    out += line + "\r\n";
  };
  const auto putMenu = [&](const PmnMenuPage& page) {
    put("");
    put("BEGIN");
    for (const auto& row : page.rows) put(PmnItemLine(page, row));
    put("END");
  };
  int state = 0;
  std::size_t page = 0;
  for (const std::string& line : lines_) {
    if (PmnHas(line, kBeginEditMarker)) {
      const int n = std::atoi(line.c_str());
      if (n >= 0 && n <= 2 && static_cast<std::size_t>(n) < pages.size()) {
        state = 1;
        page = static_cast<std::size_t>(n);
      }
      continue;
    }
    if (PmnHas(line, kEndEditMarker)) {
      state = 0;
      continue;
    }
    if (state == 0) {
      put(line);
    } else if (state == 1) {
      state = 2;
      put(line);
    } else if (state == 2) {
      state = 3;
      putMenu(pages[page]);
    }
  }
  // A file that did not exist gets the menus as new ones.
  if (!existed_)
    for (const PmnMenuPage& p : pages) {
      put("MENU " + p.key);
      putMenu(p);
    }
  return platform::WriteFileAtomic(path, platform::ToCp1251(out));
}

}  // namespace dadezuvo
