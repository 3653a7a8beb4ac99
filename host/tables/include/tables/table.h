#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

class PackedRows;

// A parsed table file: rows of text cells, each cell kept as the file's Windows-1251 bytes.
// Immutable once built; shared between every connection to the same file.
//
// The cells' texts follow each other in one buffer without separators, so a cell is known by where
// it ends: four bytes a cell, which keeps a large table small and quick to build.
class Table {
 public:
  struct Row {
    std::uint32_t firstCell = 0;
    std::uint32_t cellCount = 0;
    std::uint32_t line = 0;  // 1-based line of the file, for messages
  };

  // `cellEnds[i]` is the offset in `text` just past cell i; cell 0 starts at offset 0. The text is
  // a bare buffer: a large file's bytes are read into it without being cleared first.
  Table(std::unique_ptr<char[]> text, std::vector<std::uint32_t> cellEnds, std::vector<Row> rows);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  std::size_t RowCount() const { return rows_.size(); }
  std::size_t CellCount(std::size_t row) const { return rows_[row].cellCount; }
  int LineOf(std::size_t row) const { return static_cast<int>(rows_[row].line); }

  // Windows-1251 bytes of a cell (column is 0-based); empty when the row has no such cell.
  std::string_view Cell(std::size_t row, std::size_t column) const;
  bool HasCell(std::size_t row, std::size_t column) const { return column < rows_[row].cellCount; }
  // The same cell as UTF-8.
  std::string CellUtf8(std::size_t row, std::size_t column) const;

 private:
  friend class PackedRowsCache;

  std::unique_ptr<char[]> text_;
  std::vector<std::uint32_t> cellEnds_;
  std::vector<Row> rows_;

  // Records already converted for a layout and column list; connections that declare the
  // same relation again (libraries open and close tables per query) reuse them.
  mutable std::mutex packedMutex_;
  mutable std::vector<std::shared_ptr<const PackedRows>> packed_;
};

}  // namespace tables
