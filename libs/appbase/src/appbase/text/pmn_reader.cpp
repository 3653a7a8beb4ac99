#include "appbase/text/pmn_reader.h"

#include <cstdlib>

#include "appbase/text/text_lines.h"
#include "ui/combobox.h"

namespace appbase {
namespace {

constexpr const char* kMenuWord = "MENU ";

}  // namespace

CPmnReader::~CPmnReader() = default;

bool CPmnReader::IsMenuNumber(const std::string& selector, const std::string& line) const {
  const auto at = line.find(kMenuWord);
  if (at == std::string::npos) return false;
  return std::atoi(line.c_str() + at + 5) == std::atoi(selector.c_str());
}

bool CPmnReader::MatchMenu(const std::string& selector, const std::string& line, bool numberCheck) const {
  if (selector.empty() || line.find(selector) == std::string::npos) return false;
  return !numberCheck || IsMenuNumber(selector, line);
}

bool CPmnReader::AcceptMenu(const std::string& line, bool numberCheck) { return MatchMenu(selector_, line, numberCheck); }

bool CPmnReader::LoadMenu(const std::string& path, const std::string& selector, bool splitHints, bool numberCheck) {
  selector_ = selector;
  return Load(path, splitHints, numberCheck);
}

bool CPmnReader::Load(const std::string& path, bool splitHints, bool numberCheck) {
  const auto lines = ReadTextLines(path);
  if (!lines) return false;
  bool inside = false;
  int index = 0;
  for (const std::string& line : *lines) {
    if (!inside && Contains(line, kMenuWord) && AcceptMenu(line, numberCheck)) {
      inside = true;
      index = 0;
    }
    OnLine(line, inside);
    if (!inside) continue;
    if (Contains(line, "END")) {
      inside = false;
      if (StopAfterMenu()) break;
      continue;
    }
    if (!Contains(line, "MENUITEM")) continue;
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    const std::string text =
        first != std::string::npos && last > first ? line.substr(first + 1, last - first - 1) : std::string();
    std::string caption = text, hint;
    if (splitHints) {
      const auto lastSep = text.rfind(separator_);
      if (lastSep == std::string::npos) {
        hint = text;
      } else {
        caption = text.substr(0, lastSep);
        hint = text.substr(text.find(separator_) + 1);
      }
    }
    AddMenuItem(caption, hint, index++);
  }
  return true;
}

void CPmnComboReader::AddMenuItem(const std::string& caption, const std::string& /*hint*/, int index) {
  if (!combo_) return;
  if (index == 0) combo_->Clear();
  combo_->Items().Add(caption);
}

void CPmnFile::AddMenu(const std::string& selector, char separator) { menus_.push_back({selector, separator}); }

bool CPmnFile::AcceptMenu(const std::string& line, bool numberCheck) {
  for (const Selector& menu : menus_) {
    if (MatchMenu(menu.text, line, numberCheck)) {
      selector_ = menu.text;
      separator_ = menu.separator;
      return true;
    }
  }
  return false;
}

}  // namespace appbase
