#include "dictionary.h"

#include "hostapi/types.h"
#include "own_texts.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "vent_host.h"

namespace vent {
namespace {

constexpr std::size_t kLineMax = 1019;  // longer lines are cut there

}  // namespace

void Dictionary::Load() {
  const VentHost& host = Host();
  std::string path = host.FullPath(dt::kFolderLibs, "Vediruvavor\\Vediruvavor.dic");
  if (!host.FileExists(path)) path = host.FullPath(dt::kFolderLibs, "Vediruvavor\\Dic\\Vediruvavor.dic");
  ReadFile(path);
}

bool Dictionary::ReadFile(std::string_view path) {
  keys_.clear();
  folded_.clear();
  values_.clear();
  std::string text;
  if (path.empty() || !Host().FileExists(path) || !platform::ReadFile(path, text)) return false;
  file_ = std::string(path);
  ReadText(text);
  return true;
}

void Dictionary::ReadText(std::string_view text) {
  keys_.clear();
  folded_.clear();
  values_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ParseLine(line.substr(0, kLineMax));
    start = end + 1;
  }
}

void Dictionary::ParseLine(std::string_view line) {
  int state = 0;
  std::string key;
  std::string value;
  for (const char c : line) {
    if (c == '"') {
      if (state == 3) break;
      ++state;
    } else if (state == 1) {
      key += c;
    } else if (state == 3) {
      value += c;
    }
  }
  if (state != 3) return;
  folded_.push_back(platform::ToLowerUtf8(key));
  keys_.push_back(std::move(key));
  values_.push_back(std::move(value));
}

bool Dictionary::Find(std::string_view text, std::string& value) const {
  const std::string folded = platform::ToLowerUtf8(text);
  for (std::size_t i = 0; i < folded_.size(); ++i) {
    if (folded_[i] == folded) {
      value = values_[i];
      return true;
    }
  }
  value.clear();
  return false;
}

void Dictionary::Translate(std::string& text) const {
  std::string value;
  if (Find(text, value)) text = value;
}

std::string Dictionary::GetString(int id) {
  if (!loadAttempted_) {
    loadAttempted_ = true;
    Load();
  }
  std::string text = OwnText(id);
  if (HasEntries()) Translate(text);
  return text;
}

}  // namespace vent
