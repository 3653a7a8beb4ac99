/*
 * Reads the fastener tables from text files through the host's database calls, and keeps a few
 * small size tables in code. A table is opened with its field count, read row by row until Next
 * returns false, then closed. ReadColumn and RowOrLast close the table they are given, so the
 * caller must open it again to read more.
 */
#include "boltset/core/standards_table.h"

#include <cstring>
#include <utility>

#include "boltset/core/number_text.h"
#include "hostapi/tables.h"
#include "boltset/core/library_dir.h"

namespace boltset {
namespace {

// Keys are compared exactly, and an unlisted key gives 0: CoarsePitch(20) is 2.5, while
// CoarsePitch(14) is 0.
double Lookup(std::initializer_list<std::pair<double, double>> pairs, double key) {
  double value = 0.0;
  for (const auto& [k, v] : pairs) {
    if (k == key) value = v;
  }
  return value;
}

}  // namespace

StandardsTable::~StandardsTable() { Close(); }

std::string StandardsTable::FieldList(int count) {
  std::string list;
  for (int i = 1; i <= count; ++i) list += " " + std::to_string(i);
  return list;
}

bool StandardsTable::Open(const std::string& file, int count, FieldKind kind) {
  Close();
  if (count <= 0) return false;
  db_ = dt::CreateDB("TXT_DB");
  if (db_ == 0) return false;
  if (dt::ConnectDB(db_, GetLibraryDir() + "load\\" + file)) relation_ = dt::Relation(db_);
  if (relation_ == 0) {
    Close();
    return false;
  }
  for (int i = 0; i < count; ++i) {
    switch (kind) {
      case FieldKind::Int32: dt::RInt("", 4); break;
      case FieldKind::Real: dt::RDouble(""); break;
      case FieldKind::Text3: dt::RChar("", 3, 0); break;
    }
  }
  dt::EndRelation();
  count_ = count;
  kind_ = kind;
  if (!dt::DoStatement(db_, relation_, FieldList(count))) {
    Close();
    return false;
  }
  return true;
}

bool StandardsTable::Next(std::vector<double>& row) {
  // Only a table opened as Real can be read here, because the row is filled as raw doubles.
  if (!IsOpen() || kind_ != FieldKind::Real) return false;
  // Sized by the declaration: a table of 26 columns must not run past a fixed buffer.
  row.assign(static_cast<std::size_t>(count_), 0.0);
  const int size = count_ * static_cast<int>(sizeof(double));
  return dt::ReadRecord(db_, relation_, row.data(), size) > 0;
}

void StandardsTable::Close() {
  if (db_ == 0) return;
  // The statement is freed before its database goes, and zeroing both handles makes a second Close
  // do nothing.
  if (relation_ != 0) dt::FreeStatement(db_, relation_, 0);
  dt::DisconnectDB(db_);
  dt::DeleteDB(db_);
  db_ = 0;
  relation_ = 0;
}

// Appends the first cell of the rows whose tested cell, index 2 when third is set and otherwise 1,
// is not zero. The result tells whether a row was read, so it can be true with nothing added.
bool ReadColumn(StandardsTable& table, std::vector<std::string>& list, bool third) {
  bool read = false;
  std::vector<double> row;
  while (table.Next(row)) {
    read = true;
    const double tested = row.size() > (third ? 2u : 1u) ? row[third ? 2 : 1] : 0.0;
    if (tested != 0.0) list.push_back(NumberText(row[0]));
  }
  table.Close();
  return read;
}

// Without an exact match the last row stands in: keys 10, 12, 16 and a request for 14 give the row
// of 16. An empty table gives an empty vector.
std::vector<double> RowOrLast(StandardsTable& table, double key) {
  std::vector<double> row, last;
  while (table.Next(row)) {
    last = row;
    if (row[0] == key) break;
  }
  table.Close();
  return last;
}

double CoarsePitch(double diameter) {
  return Lookup({{6, 1.0}, {8, 1.25}, {10, 1.5}, {12, 1.75}, {16, 2.0}, {20, 2.5}, {24, 3.0}, {27, 3.0},
                 {30, 3.5}, {36, 4.0}, {42, 4.5}, {48, 5.0}},
                diameter);
}

double SizeByPitch(double pitch) {
  return Lookup({{1.0, 1.0}, {1.25, 1.6}, {1.5, 1.6}, {1.75, 1.6}, {2.0, 2.0}, {2.5, 2.5}, {3.0, 2.5},
                 {3.5, 2.5}, {4.0, 3.0}, {4.5, 3.0}, {5.0, 4.0}, {5.5, 4.0}, {6.0, 4.0}},
                pitch);
}

double SizeByDiameter(double diameter) {
  return Lookup({{5, 1.6},  {6, 2.0},  {8, 2.5},  {10, 3.0}, {12, 3.5}, {14, 4.0}, {16, 4.0}, {18, 5.0},
                 {20, 5.0}, {22, 5.0}, {24, 6.0}, {27, 6.0}, {30, 7.0}, {32, 7.0}, {36, 8.0}, {39, 8.0},
                 {42, 9.0}, {45, 9.0}, {48, 10.0}, {52, 10.0}, {56, 11.0}, {60, 11.0}, {64, 12.0},
                 {68, 12.0}},
                diameter);
}

}  // namespace boltset
