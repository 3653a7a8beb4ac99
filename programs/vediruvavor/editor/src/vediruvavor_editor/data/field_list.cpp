/*
 * Keeps a catalogue table as separate columns of texts and converts it from and to the list file's
 * format. Loading cuts the text into lines, sorts out comments and hands each data line to
 * ParseLine, which appends one value per column. Saving goes the other way through BuildFileText,
 * which FileText and SaveToFile share and which follows the column kinds. The column and kind
 * vectors always have the same length. Without Init, the first parsed line sets the number of
 * columns.
 */
#include "vediruvavor_editor/data/field_list.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/files.h"

namespace vedit {
namespace {

enum class LineClass { Comment, BlockOpen, BlockEnd, Data, Short };

// A "//" anywhere, or both block marks on one line, makes the whole line a comment, even with data
// in front. Data needs at least three characters: "1 2" is data, "12" is not.
LineClass Classify(std::string_view line) {
  const bool opens = line.find("/*") != std::string_view::npos;
  const bool closes = line.find("*/") != std::string_view::npos;
  if ((opens && closes) || line.find("//") != std::string_view::npos) return LineClass::Comment;
  if (opens) return LineClass::BlockOpen;
  if (closes) return LineClass::BlockEnd;
  return line.size() > 2 ? LineClass::Data : LineClass::Short;
}

}  // namespace

void TFieldListV::Init(int count, const std::vector<std::string>& kinds, bool clear) {
  fixed_ = true;
  // A count of 60 becomes 50. Without clear, the rows of the remaining columns survive the resize.
  count = std::clamp(count, 0, kMaxColumns);
  columns_.resize(static_cast<std::size_t>(count));
  kinds_.assign(static_cast<std::size_t>(count), kNumber);
  for (const std::string& text : kinds) {
    int i = 0;
    try {
      // With four columns "2" makes column 2 text, "-3" keeps column 3 out of the file, and "7" is
      // ignored. Column 0 can only be made text, as "-0" reads as 0. Texts that are no number are
      // skipped.
      i = std::stoi(text);
    } catch (...) {
      continue;
    }
    const int column = i < 0 ? -i : i;
    if (column >= count) continue;
    kinds_[static_cast<std::size_t>(column)] = i < 0 ? kNotWritten : kText;
  }
  if (clear) Clear();
}

// Columns added on demand are empty and numeric. An index outside the limits adds nothing, so
// callers check the range again afterwards.
void TFieldListV::EnsureColumn(int column) {
  if (column < 0 || column >= kMaxColumns) return;
  if (column >= ColumnCount()) {
    columns_.resize(static_cast<std::size_t>(column) + 1);
    kinds_.resize(static_cast<std::size_t>(column) + 1, kNumber);
  }
}

void TFieldListV::AddValue(const std::string& text, int column) {
  EnsureColumn(column);
  if (column < 0 || column >= ColumnCount()) return;
  columns_[static_cast<std::size_t>(column)].push_back(text);
}

// The caller's row is corrected in place: row 9 in a column of four values becomes 3.
std::string TFieldListV::GetValue(int column, int& row, bool create) {
  EnsureColumn(column);
  if (column < 0 || column >= ColumnCount()) return {};
  std::vector<std::string>& values = columns_[static_cast<std::size_t>(column)];
  if (row < 0) row = 0;
  if (values.empty()) {
    row = 0;
    if (!create) return {};
    values.emplace_back();
  }
  if (row >= static_cast<int>(values.size())) row = static_cast<int>(values.size()) - 1;
  return values[static_cast<std::size_t>(row)];
}

void TFieldListV::SetValue(const std::string& text, int column, int& row) {
  EnsureColumn(column);
  if (column < 0 || column >= ColumnCount()) return;
  std::vector<std::string>& values = columns_[static_cast<std::size_t>(column)];
  if (row < 0) row = 0;
  // At most one value is appended, without filling a gap: row 10 in a column of three values
  // becomes row 3.
  if (row >= static_cast<int>(values.size())) {
    values.push_back(text);
    row = static_cast<int>(values.size()) - 1;
  } else {
    values[static_cast<std::size_t>(row)] = text;
  }
}

// Column 0 alone defines the number of records; columns may differ in length.
int TFieldListV::RowCount() const { return columns_.empty() ? 0 : static_cast<int>(columns_[0].size()); }

int TFieldListV::ColumnRows(int column) {
  // Tested before EnsureColumn, so that a query on a table without columns does not create one.
  if (columns_.empty()) return 0;
  EnsureColumn(column);
  if (column < 0 || column >= ColumnCount()) return 0;
  return static_cast<int>(columns_[static_cast<std::size_t>(column)].size());
}

TFieldListV::Kind TFieldListV::ColumnKind(int column) const {
  if (column < 0 || column >= ColumnCount()) return kNumber;
  return kinds_[static_cast<std::size_t>(column)];
}

// Only the values go; the columns, their kinds and the fixed count remain.
void TFieldListV::Clear() {
  for (auto& column : columns_) column.clear();
}

void TFieldListV::DeleteRow(int row) {
  if (row < 0) return;
  for (auto& column : columns_)
    if (row < static_cast<int>(column.size())) column.erase(column.begin() + row);
}

bool TFieldListV::LoadFromFile(const std::string& path) {
  // Cleared before reading, so a missing file leaves an empty table and not the old rows.
  Clear();
  std::string bytes;
  if (!platform::ReadFile(path, bytes)) return false;
  return LoadFromText(bytes);
}

bool TFieldListV::LoadFromText(std::string_view text) {
  Clear();
  bool inBlock = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // the text mode's line end
    // Cut before it is classified, so a comment mark beyond the limit has no effect.
    if (line.size() > kMaxLine) line = line.substr(0, kMaxLine);
    const LineClass kind = Classify(line);
    if (inBlock) {
      if (kind == LineClass::BlockEnd) inBlock = false;
      continue;
    }
    if (kind == LineClass::BlockOpen) inBlock = true;
    else if (kind == LineClass::Data) ParseLine(line);
  }
  return RowCount() > 0;
}

// Splits at blanks outside quotes, and an opening quote also ends the value before it. For
// example, 7 "A b" 2,5 gives the values 7, A b and 2.5.
void TFieldListV::ParseLine(std::string_view line) {
  int j = 0;
  bool quoted = false;
  bool started = false;  // a value has begun since the last separator
  std::string value;
  const auto store = [&] {
    if (!(fixed_ && j >= ColumnCount())) {
      // Cut while still Windows-1251, where one byte is one character, so no character is split.
      AddValue(platform::FromCp1251(value.substr(0, kMaxValue)), j);
      ++j;
    }
    value.clear();
    started = false;
  };
  // Runs one step past the end; the '\0' seen there stores the last value.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (fixed_ && j >= ColumnCount()) break;
    const char c = i < line.size() ? line[i] : '\0';
    if (c == '\r') break;  // a bare carriage return ends the line; the value being read is dropped
    if (quoted) {
      if (c == '"') {
        quoted = false;
        store();  // "" is one empty value
      } else if (c == '\0') {
        if (started) store();
      } else {
        value += c;
        started = true;
      }
      continue;
    }
    if (c == '"') {
      if (started) store();
      quoted = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\n' || c == '\0') {
      if (started) store();
      continue;
    }
    // A decimal comma becomes a point, but only outside quotes.
    value += c == ',' ? '.' : c;
    started = true;
  }
  // A short line is padded with empty texts so that the columns stay aligned by record.
  if (fixed_)
    while (j < ColumnCount()) AddValue(std::string(), j++);
  // From here on the column count holds: later lines are padded or cut to it.
  fixed_ = true;
}

namespace {

// The text of the file with the given line end.
std::string BuildFileText(const TFieldListV& table, const std::vector<std::vector<std::string>>& columns,
                          const std::vector<TFieldListV::Kind>& kinds, const std::string& header, bool substitute,
                          std::string_view lineEnd) {
  std::string text;
  text.reserve(header.size() + static_cast<std::size_t>(table.RowCount()) * 16 * (columns.size() + 1));
  for (const char c : header) {
    if (c == '\n') text += lineEnd;
    else text += c;
  }
  text += lineEnd;
  int written = 0;
  // Counts the columns that reach the file, for comparison with the substitutes in each record.
  for (const TFieldListV::Kind k : kinds) written += k != TFieldListV::kNotWritten ? 1 : 0;
  const int rows = table.RowCount();
  const int count = static_cast<int>(columns.size());
  static const std::string kEmpty;
  std::string line;
  for (int r = 0; r < rows; ++r) {
    line.clear();
    int substituted = 0;
    bool dropped = false;
    for (int c = 0; c < count && !dropped; ++c) {
      const TFieldListV::Kind kind = kinds[static_cast<std::size_t>(c)];
      if (kind == TFieldListV::kNotWritten) continue;
      const auto& column = columns[static_cast<std::size_t>(c)];
      // A column shorter than column 0 reads as empty in the missing rows.
      const std::string& value = r < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(r)] : kEmpty;
      if (kind == TFieldListV::kText) {
        line += '"';
        const std::size_t before = line.size();
        // Quotes, "*" and "/" would end the text or start a comment in the file.
        for (const char ch : value)
          if (ch != '"' && ch != '*' && ch != '/') line += ch;
        // Tested after filtering, so a text made only of removed characters, such as "/", also
        // becomes "-".
        if (line.size() == before && substitute) {
          line += '-';
          ++substituted;
        }
        line += '"';
      } else if (value.empty()) {
        if (!substitute) dropped = true;
        line += '0';
        ++substituted;
      } else {
        line += value;
      }
      if (c < count - 1) line += "  ";
    }
    // A record made only of substitutes is left out: with three written columns, three substitutes
    // drop it and two keep it.
    if (dropped || (written > 0 && substituted == written)) continue;
    text += line;
    text += lineEnd;
  }
  return text;
}

}  // namespace

std::string TFieldListV::FileText(const std::string& header, bool substitute) const {
  return BuildFileText(*this, columns_, kinds_, header, substitute, "\n");
}

TFieldListV::SaveResult TFieldListV::SaveToFile(const std::string& path, const std::string& header,
                                                bool substitute) const {
  // A table without columns is refused and leaves the file untouched.
  if (columns_.empty()) return SaveResult::NoColumns;
  // Text mode: every line ends with CR LF.
  const std::string text = BuildFileText(*this, columns_, kinds_, header, substitute, "\r\n");
  return platform::WriteFileAtomic(path, platform::ToCp1251(text)) ? SaveResult::Written : SaveResult::Failed;
}

}  // namespace vedit
