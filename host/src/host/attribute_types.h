#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/export.h"

// Attribute-type files (.lat): one type a line, "key columns "name" [column names...]", '#' starts a
// comment. Texts are UTF-8. A word "record:N" after the names makes the type's value one binary row of
// N bytes (a record column) in place of text cells. A word "kinds:K..." gives the columns' kinds, one
// letter a column: i integer, l long, f float, d double, t text (columns past the word's end: texts).

namespace host {

struct AttributeType {
  std::int64_t key = 0;
  int columns = 1;
  std::string name;
  std::vector<std::string> columnNames;
  int recordSize = 0;  // bytes of the record column; 0: text cells
  std::string columnKinds;  // one letter a column; empty: texts
};

// Column kinds of typed attributes.
inline constexpr char kColumnInt = 'i';
inline constexpr char kColumnLong = 'l';
inline constexpr char kColumnFloat = 'f';
inline constexpr char kColumnDouble = 'd';
inline constexpr char kColumnText = 't';

// A type has at most this many columns; a line asking for more is damaged and skipped.
inline constexpr int kMaxAttributeColumns = 1000;

// Reads the type with the key from the file; nothing when the file or the key is missing.
std::optional<AttributeType> FindAttributeType(const std::string& path, std::int64_t key);
// The same over the file's text.
DT_API std::optional<AttributeType> FindAttributeTypeIn(std::string_view text, std::int64_t key);
// Every type of a file, in file order; empty when the file is missing. Damaged lines are skipped.
std::vector<AttributeType> ReadAttributeTypes(const std::string& path);
// The same over the file's text.
DT_API std::vector<AttributeType> ReadAttributeTypesIn(std::string_view text);
// Appends a type to the file (made when missing): under its own key when the file has none such,
// else under the next free one. The key it got; nothing when the file cannot be written or the type
// has more columns than a type may have.
std::optional<std::int64_t> AddAttributeType(const std::string& path, AttributeType type);

}  // namespace host
