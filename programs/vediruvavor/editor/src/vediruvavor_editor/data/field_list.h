#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vedit {

// One element type's catalogue table in memory: up to 50 columns of texts, one text per record, and
// per column how the list file writes it. Values are UTF-8 here; the list file holds Windows-1251.
class TFieldListV {
 public:
  static constexpr int kMaxColumns = 50;
  static constexpr std::size_t kMaxValue = 254;  // characters of one value read from a file
  static constexpr std::size_t kMaxLine = 1999;  // characters of one list-file line

  enum Kind : std::int16_t { kNotWritten = -1, kNumber = 0, kText = 1 };
  enum class SaveResult { Written, NoColumns, Failed };

  // Gives the table `count` columns, all numbers, then marks the kinds the texts name: "i" makes
  // column i a text column, "-i" a column that is never written. With clear the rows go.
  void Init(int count, const std::vector<std::string>& kinds, bool clear);
  void EnsureColumn(int column);
  void AddValue(const std::string& text, int column);
  // The value at row (clamped: below 0 reads row 0, past the end the last row); an empty column
  // gives "" and row 0, or with create first gets one empty value.
  std::string GetValue(int column, int& row, bool create);
  // Replaces the value at row, or appends it (row becomes the new last row) past the end.
  void SetValue(const std::string& text, int column, int& row);
  int RowCount() const;
  int ColumnRows(int column);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  Kind ColumnKind(int column) const;
  bool FixedColumns() const { return fixed_; }
  void Clear();
  void DeleteRow(int row);

  // Reads a list file (comments skipped); false when it is missing or holds no record.
  bool LoadFromFile(const std::string& path);
  // The same from the file's bytes.
  bool LoadFromText(std::string_view cp1251);
  // Parses one data line into a new record.
  void ParseLine(std::string_view cp1251Line);
  // Writes the header and every record (a table without records is written with its header alone,
  // so deleting every record persists). With substitute an empty text is written "-" and an empty
  // number 0; without it a record with an empty number is left out. Double quotes, "*" and "/"
  // never reach the file inside a text: they would end the text or start a comment.
  SaveResult SaveToFile(const std::string& path, const std::string& header, bool substitute) const;
  // The file's text (UTF-8), as SaveToFile writes it.
  std::string FileText(const std::string& header, bool substitute) const;

 private:
  std::vector<std::vector<std::string>> columns_;
  std::vector<Kind> kinds_;
  bool fixed_ = false;
};

}  // namespace vedit
