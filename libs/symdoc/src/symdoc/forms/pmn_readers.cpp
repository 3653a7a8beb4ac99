#include "symdoc/forms/pmn_readers.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace symdoc {
namespace {

constexpr const char* kWhite = " \t\r\n\f\v";

std::string TrimmedLine(const std::string& s) {
  const std::size_t last = s.find_last_not_of(kWhite);
  if (last == std::string::npos) return {};
  return s.substr(s.find_first_not_of(kWhite), last + 1 - s.find_first_not_of(kWhite));
}

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16LE bytes as UTF-8; an unpaired surrogate becomes U+FFFD, an odd last byte is dropped.
std::string FromUtf16Le(const std::string& bytes) {
  std::string out;
  const auto unit = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::uint32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

bool LooksLikeUtf16(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    return true;
  }
  // ASCII-rich text in UTF-16LE has a zero in most odd bytes; cp1251 text has none.
  return bytes.size() >= 2 && bytes[1] == '\0';
}

}  // namespace

std::string MenuFilePath() {
  const auto& root = appbase::GetDraftonObject();
  return root ? root->FullPathInFolder(kMenuFileName, kSysFolderKind) : std::string();
}

void PmnLines::SetText(const std::string& utf8) {
  lines_.clear();
  next_ = 0;
  std::size_t start = 0;
  while (start < utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    lines_.push_back(utf8.substr(start, end - start));
    start = end + 1;
  }
}

bool PmnLines::Open(const std::string& path) {
  if (path.empty()) return false;
  std::ifstream in(platform::ResolvePath(path), std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SetText(LooksLikeUtf16(bytes) ? FromUtf16Le(bytes) : platform::FromCp1251(bytes));
  return true;
}

bool PmnLines::Next(std::string& line) {
  if (next_ >= lines_.size()) return false;
  line = TrimmedLine(lines_[next_++]);
  return true;
}

std::string TreeQuotedText(const std::string& keyword, const std::string& line) {
  const std::size_t at = line.find(keyword);
  if (at == std::string::npos) return {};
  std::string out;
  int quotes = 0;
  for (std::size_t i = at + keyword.size(); i < line.size(); ++i) {
    if (line[i] == '"') {
      if (++quotes == 2) break;
      continue;
    }
    out += line[i];
  }
  return TrimmedLine(out);
}

std::string FlatQuotedText(const std::string& keyword, const std::string& line) {
  const std::size_t at = line.find(keyword);
  if (at == std::string::npos) return {};
  const std::size_t open = line.find('"', at + keyword.size());
  if (open == std::string::npos) return {};
  const std::size_t close = line.find('"', open + 1);
  if (close == std::string::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

std::string StripItemText(std::string text) {
  std::erase(text, '&');
  const std::size_t bar = text.find('|');
  return bar == std::string::npos ? text : text.substr(bar + 1);
}

bool CGraphicParser_veska::Load(CMenuTextNode* node, int menu) {
  if (!node) return false;
  node->children.clear();
  if (!lines_.Open(path_)) return false;
  // A prefix match, as the host's own reader has it: menu 37 also finds "MENU 370".
  const std::string target = "MENU " + std::to_string(menu);
  std::string line;
  for (;;) {
    if (!lines_.Next(line)) return false;
    if (line.compare(0, target.size(), target) == 0) break;
  }
  return ParseMenu(*node, 0);
}

bool CGraphicParser_veska::ParseMenu(CMenuTextNode& node, int depth) {
  std::string line;
  if (!lines_.Next(line)) {
    node.children.clear();
    return false;
  }
  for (;;) {
    if (!lines_.Next(line)) {
      node.children.clear();
      return false;
    }
    if (line == "END") {
      if (!node.children.empty()) return true;
      continue;
    }
    if (line.find("POPUP") != std::string::npos) {
      CMenuTextNode child{TreeQuotedText("POPUP", line), {}};
      if (child.text.empty()) continue;
      // A file of nested popups would otherwise take the stack with it; no menu nests this deep.
      if (depth + 1 >= kMaxMenuDepth || !ParseMenu(child, depth + 1) || child.children.empty()) return false;
      node.children.push_back(std::move(child));
      continue;
    }
    std::string caption = TreeQuotedText("MENUITEM", line);
    if (!caption.empty()) node.children.push_back({std::move(caption), {}});
  }
}

bool CGraphicParserW::Load(std::vector<std::string>* items, int menu, const std::string& name) {
  if (!items) return false;
  items->clear();
  if (!lines_.Open(path_)) return false;
  const std::string number = std::to_string(menu);
  std::string line;
  for (;;) {
    if (!lines_.Next(line)) return false;
    if (line.compare(0, 4, "MENU") == 0) {
      std::string word = TrimmedLine(line.substr(4));
      word = word.substr(0, word.find(' '));
      if (word == number) break;
    }
    if (!name.empty() && line.find(name) != std::string::npos) break;
  }
  menu_ = menu;
  return ParseItems(*items);
}

bool CGraphicParserW::ParseItems(std::vector<std::string>& items) {
  std::string line;
  if (!lines_.Next(line) || line != "BEGIN") return false;
  for (;;) {
    if (!lines_.Next(line)) {
      items.clear();
      return false;
    }
    if (line == "END") {
      // With submenus the list ends at the first END after an item.
      if (!items.empty()) return true;
      continue;
    }
    std::string caption = FlatQuotedText("MENUITEM", line);
    if (caption.empty()) continue;
    if (menu_ == kMenuScalesMain || menu_ == kMenuScalesOther) caption = StripItemText(std::move(caption));
    items.push_back(std::move(caption));
  }
}

}  // namespace symdoc
