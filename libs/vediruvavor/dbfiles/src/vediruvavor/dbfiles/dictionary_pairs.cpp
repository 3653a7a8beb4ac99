#include "vediruvavor/dbfiles/dictionary_pairs.h"

#include "platform/codepage.h"

namespace vent::files {
namespace {

constexpr std::size_t kLineMax = 1019;  // longer lines are cut there

}  // namespace

void DictionaryPairs::ClearPairs() {
  keys_.clear();
  folded_.clear();
  values_.clear();
}

void DictionaryPairs::ReadText(std::string_view text) {
  ClearPairs();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ParseLine(platform::Utf8FirstCharacters(line, kLineMax));
    start = end + 1;
  }
}

void DictionaryPairs::ParseLine(std::string_view line) {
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

bool DictionaryPairs::Find(std::string_view text, std::string& value) const {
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

void DictionaryPairs::Translate(std::string& text) const {
  std::string value;
  if (Find(text, value)) text = value;
}

}  // namespace vent::files
