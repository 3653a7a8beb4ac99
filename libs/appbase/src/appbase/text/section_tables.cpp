#include "appbase/text/section_tables.h"

#include "appbase/text/text_lines.h"
#include "ui/combobox.h"

namespace appbase {

bool CTextSectionTable::LoadSection(const std::string& path, const std::string& section, int columns, bool split) {
  if (columns >= 1) {
    columns_ = columns;
    columnsFixed_ = true;
  } else {
    columnsFixed_ = false;
  }
  const auto lines = ReadTextLines(path);
  if (!lines) return false;
  bool inSection = false;
  bool inBlock = false;
  for (const std::string& line : *lines) {
    if (!inSection) {
      inSection = Contains(line, section.c_str());
      continue;
    }
    if (Contains(line, "[END]")) break;
    if (inBlock) {
      inBlock = Classify(line) != kBlockEnd;
      continue;
    }
    if (IsBlankLine(line) || IsSlashComment(line)) continue;
    const int kind = Classify(line);
    if (kind == kBlockStart) inBlock = true;
    else if (kind == kDataLine) DeliverLine(line, split);
  }
  return true;
}

bool CTextComboTable::LoadSectionToCombo(const std::string& path, const std::string& section, ui::TComboBox* combo,
                                         bool split) {
  combo_ = combo;
  return LoadSection(path, section, 1, split);
}

void CTextComboTable::ParseRow(const std::string& field, int /*column*/) {
  if (combo_) combo_->Items().Add(field);
}

void CMultiSectionTable::AddSection(const std::string& name, int columns, bool split, bool clearFirst) {
  if (clearFirst) sections_.clear();
  current_ = {name, columns, split};
  sections_.push_back(current_);
}

bool CMultiSectionTable::FindSection(const std::string& line) {
  for (const Section& section : sections_) {
    if (section.name.find(line) != std::string::npos) {
      current_ = section;
      columns_ = section.columns;
      columnsFixed_ = true;
      return true;
    }
  }
  return false;
}

bool CMultiSectionTable::LoadSections(const std::string& path) {
  const auto lines = ReadTextLines(path);
  if (!lines) return false;
  bool inSection = false;
  bool inBlock = false;
  for (const std::string& line : *lines) {
    const int kind = Classify(line);
    if (inBlock) {
      inBlock = kind != kBlockEnd;
      continue;
    }
    if (kind == kBlockStart) {
      inBlock = true;
      continue;
    }
    if (kind != kDataLine || line.empty()) continue;
    if (!inSection) {
      inSection = FindSection(line);
    } else if (Contains(line, "[END]")) {
      if (StopAtEnd()) break;
      current_.name = kBetweenSections;
      inSection = false;
    } else {
      DeliverLine(line, current_.split);
    }
  }
  return true;
}

}  // namespace appbase
