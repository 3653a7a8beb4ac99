#pragma once

#include <cstddef>
#include <span>

#include "vediruvavor/dbfiles/element_types.h"

namespace vent::files {

inline constexpr int kListTypeCount = types::kLastType;

enum class FieldKind : unsigned char { None, Double, Float, Text };

// One column of a list file: the editor's legend line (string number and text), whether the editor
// writes its cells as quoted text, and the field of the reader's row record (name, kind, bytes), or
// no field when the library does not read the column.
struct ListColumn {
  int legendId;
  const char* legend;
  bool quoted;
  const char* field;
  FieldKind kind;
  int width;
};

// The list file of one element type. `statement` is the reader's column list: "" reads every column
// in order into the fields; otherwise the blank-separated file columns that fill the fields in order.
// `headerId`/`headerLine`: the header's column line where it is a string-table text (else 0/nullptr).
struct ListTable {
  int type;
  const char* name;
  const char* statement;
  int headerId;
  const char* headerLine;
  std::span<const ListColumn> columns;
};

// Types 1..30; another type raises std::out_of_range.
const ListTable& ListTableOf(int type);

// Bytes of the packed row record: the fields of the read columns in order, without gaps.
std::size_t RecordSize(const ListTable& table);
// Byte offset of the n-th read field (0-based); the record size for n past the last one.
std::size_t FieldOffset(const ListTable& table, std::size_t n);

}  // namespace vent::files
