#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"

// The fasteners' standards tables: host text tables in the "load" folder beside the library, read
// record by record with every field of one kind.

namespace boltset {

enum class FieldKind { Int32 = 0, Real = 1, Text3 = 2 };

// One table open for one pass; closed when it goes (or by Close).
class StandardsTable {
 public:
  StandardsTable() = default;
  ~StandardsTable();
  StandardsTable(const StandardsTable&) = delete;
  StandardsTable& operator=(const StandardsTable&) = delete;

  // Opens "load\<file>" of the library folder and runs the statement over `count` fields of one
  // kind (" 1 2 ... count"). False when the table cannot be opened.
  bool Open(const std::string& file, int count, FieldKind kind = FieldKind::Real);
  bool IsOpen() const { return db_ != 0; }
  // The next record of real fields; false at the end. Rows shorter than the declaration read 0
  // in the missing fields.
  bool Next(std::vector<double>& row);
  void Close();

  // The field list of the statement: " 1 2 3" for three fields.
  static std::string FieldList(int count);

 private:
  dt::reference db_ = 0;
  dt::reference relation_ = 0;
  int count_ = 0;
  FieldKind kind_ = FieldKind::Real;
};

// Reads every record of the open table and adds the text of field 1 of those whose field 2
// (`third` false) or field 3 (`third` true) is non-zero; closes the table. True when any record
// was read (whether or not it was added).
bool ReadColumn(StandardsTable& table, std::vector<std::string>& list, bool third);

// Reads the records of the open table up to the first whose field 1 equals `key` and closes it: that
// record, or the last one read when none does (empty for an empty table).
std::vector<double> RowOrLast(StandardsTable& table, double key);

// Fixed lookups: the value of the pair whose key equals the argument exactly, 0.0 when none.
double CoarsePitch(double diameter);
double SizeByPitch(double pitch);
double SizeByDiameter(double diameter);

}  // namespace boltset
