#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/condition.h"
#include "tables/field.h"
#include "tables/table.h"

namespace tables {

class PackedRows;

// The first cell of the last record read that did not convert to its field's type (or that the record
// lacks). Its bytes in the record are zero.
struct CellFault {
  int line = 0;        // 1-based line of the file
  int column = 0;      // 1-based file column
  int field = 0;       // 0-based declared field
  std::string cell;    // the cell's text as UTF-8; empty for a missing cell
  bool missing = false;
};

// A declared record layout over a connected table, with its statement, condition and reading
// position. Life: declare fields, end the declaration (or run a statement, which ends it), run a
// statement, optionally set a condition, read records.
//
// Faulty cells: a cell that does not convert to its field's number (or is missing from its row)
// is packed as zero and the record is still returned. `LastFault` tells about the record the last
// Read returned, `FaultCount` counts such records since the last statement or condition.
// A faulty cell never satisfies a condition term on its field.
class Relation {
 public:
  explicit Relation(std::shared_ptr<const Table> table);
  ~Relation();
  Relation(const Relation&) = delete;
  Relation& operator=(const Relation&) = delete;

  // Declaration, only before it is ended. Names are UTF-8 and may be empty.
  bool AddReal(std::string_view name, int bytes = 4);  // 4 (f32) or 8 (f64)
  bool AddInt(std::string_view name, int bytes = 2);   // 2 (i16) or 4 (i32)
  bool AddText(std::string_view name, int length);     // length >= 1 bytes, zero included
  bool EndDeclaration();

  // Runs the statement: `columns` lists one 1-based file column per declared field (see
  // ParseColumnList); empty means the file's columns in order. Reading restarts at the first
  // record. An empty list also drops the condition; a list keeps it. Fails, changing nothing,
  // for a malformed list or one whose length differs from the field count.
  bool RunStatement(std::string_view columns);

  // Sets the condition that records must satisfy; reading restarts at the first match. A text
  // that does not parse, names an undeclared field or gives a value its field cannot hold is
  // refused as a whole: false, and the previous condition and position stay. Needs the
  // declaration ended.
  bool SetCondition(std::string_view text);
  bool SetCondition(const Condition& condition);

  // Packs the next matching record into `record` (RecordSize() bytes) and returns its size;
  // 0 at the end or before any statement, leaving `record` untouched.
  int Read(void* record);
  // The same with the room checked: -1 (nothing read, position kept) when `record` is too small.
  int Read(std::span<std::byte> record);

  std::size_t RecordSize() const { return recordSize_; }
  const std::vector<Field>& Fields() const { return fields_; }
  bool DeclarationEnded() const { return ended_; }

  const std::optional<CellFault>& LastFault() const { return lastFault_; }
  std::size_t FaultCount() const { return faultCount_; }
  const std::string& LastError() const { return error_; }

  // Stops the relation when its database disconnects: every call fails from then on.
  void Detach();
  bool Attached() const { return table_ != nullptr; }

 private:
  struct BoundTerm;

  bool AddField(std::string_view name, FieldType type, std::uint32_t size);
  bool Fail(std::string message);
  std::optional<std::vector<BoundTerm>> Bind(const Condition& condition);
  bool Matches(std::size_t row) const;
  void NoteFault(std::size_t row);

  std::shared_ptr<const Table> table_;
  std::vector<Field> fields_;
  std::size_t recordSize_ = 0;
  bool ended_ = false;

  std::shared_ptr<const PackedRows> rows_;  // null until a statement ran
  std::vector<BoundTerm> terms_;
  std::size_t cursor_ = 0;

  std::optional<CellFault> lastFault_;
  std::size_t faultCount_ = 0;
  std::string error_;
};

}  // namespace tables
