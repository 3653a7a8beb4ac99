#include "appbase/text/text_table.h"

#include <cstdlib>

#include "appbase/files/replace_text.h"
#include "appbase/text/number_text.h"
#include "appbase/text/text_lines.h"

namespace appbase {

CTextTable::~CTextTable() = default;

int CTextTable::Classify(const std::string& line) const { return ClassifyLine(line); }

void CTextTable::ParseRow(const std::string& /*field*/, int /*column*/) {}

void CTextTable::DeliverLine(const std::string& line, bool split) {
  position_ = 0;
  if (split || columns_ > 1) Tokenize(line);
  else ParseRow(line, 0);
}

bool CTextTable::Load(const std::string& path, int columns, bool split) {
  if (columns >= 1) {
    columnsFixed_ = true;
    columns_ = columns;
  } else {
    columnsFixed_ = false;
    columns_ = 1;
  }
  const auto lines = ReadTextLines(path);
  if (!lines) return false;
  bool inBlock = false;
  for (const std::string& line : *lines) {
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

void CTextTable::Tokenize(const std::string& line) {
  int column = 0;
  std::string field;
  bool inQuotes = false;
  bool atFieldStart = true;
  bool afterSeparator = false;
  bool stopped = false;
  const auto endField = [&] {
    if (atFieldStart || afterSeparator) return;
    afterSeparator = true;
    ParseRow(field, column);
    field.clear();
    ++column;
    if (columnsFixed_ && column >= columns_) stopped = true;
  };
  for (std::size_t i = 0; i <= line.size() && !stopped; ++i) {
    const char c = i < line.size() ? line[i] : '\0';
    const bool ends = c == '\0' || c == '\n' || c == '\r';
    if (c == '"') {
      if (!inQuotes) {
        inQuotes = true;
        if (atFieldStart || afterSeparator) continue;
        endField();
      } else {
        inQuotes = false;
        endField();
      }
      continue;
    }
    const bool separator = inQuotes ? false : (c == ' ' || c == '\t' || ends);
    if (ends) {
      if (separator) endField();
      break;
    }
    if (!separator) {
      atFieldStart = false;
      afterSeparator = false;
      field += c == ',' && !inQuotes ? '.' : c;
    } else {
      endField();
    }
  }
  if (columnsFixed_) {
    for (int c = column; c < columns_; ++c) ParseRow(std::string(), c);
  } else {
    // A file read with no column count takes the first row's fields as its count.
    columns_ = column > 0 ? column : 1;
    columnsFixed_ = true;
  }
}

bool CTextTable::GetToken(std::string& token, std::string& line, int& length, int index, bool tabsToBlanks) {
  token.clear();
  if (index <= 0) {
    position_ = 0;
    if (tabsToBlanks) {
      for (char& c : line) {
        if (c == '\t') c = ' ';
      }
    }
    ReplaceAll(line, "   ", " ");
    ReplaceAll(line, "  ", " ");
    length = static_cast<int>(line.size());
    if (line.empty()) return false;
  }
  const int size = std::min(length, static_cast<int>(line.size()));
  while (position_ < size && line[static_cast<std::size_t>(position_)] == ' ') ++position_;
  bool quoted = false;
  if (position_ < size && line[static_cast<std::size_t>(position_)] == '"') {
    ++position_;
    quoted = true;
  }
  if (position_ > size) return false;
  const auto end = line.find(quoted ? '"' : ' ', static_cast<std::size_t>(position_));
  if (end == std::string::npos || static_cast<int>(end) >= size) {
    token = line.substr(static_cast<std::size_t>(position_), static_cast<std::size_t>(size - position_));
    position_ = size + 1;
  } else {
    token = line.substr(static_cast<std::size_t>(position_), end - static_cast<std::size_t>(position_));
    position_ = static_cast<int>(end) + 1;
  }
  return true;
}

double CTextTable::GetTokenReal(std::string& line, int& length, int index, bool tabsToBlanks) {
  std::string token;
  if (!GetToken(token, line, length, index, tabsToBlanks)) return 0.0;
  if (const auto comma = token.find(','); comma != std::string::npos) token[comma] = '.';
  return ReadReal(token.c_str());
}

void CTokenTable::Tokenize(const std::string& line) {
  std::string copy = line;
  int length = static_cast<int>(copy.size());
  std::string token;
  for (int index = 0; GetToken(token, copy, length, index, true); ++index) ParseRow(token, index);
  EndRow();
}

void CTokenTable::EndRow() {}

}  // namespace appbase
