#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "symdoc/msk/msk_records.h"

namespace symdoc {

// The material database "sys/material.kdb": per group a line "TABLE $group$", per material
// "RECORD $name$v1|v2|...$", then "END"; Windows-1251 text, lines ending with CR LF.

// Appends the groups the file's bytes hold to `tables`; their number. `complete` is false when the reading
// stopped at a damaged "TABLE" line before the end, so that a part of the file was not read.
int ParseMaterialDb(std::string_view cp1251Text, MaterialTableList& tables, bool* complete);
std::string FormatMaterialDb(const MaterialTableList& tables);

// The reader and writer of one style dialog: the caller opens the file for reading (mode 1) or
// writing (mode 2) and closes it.
class CSMDB {
 public:
  enum Mode : std::int32_t { kClosed = 0, kReading = 1, kWriting = 2 };
  virtual ~CSMDB();

  bool Open(const std::string& file, Mode mode);
  void Close();
  // The groups of the open file appended to `tables`; their number (0 unless opened for reading).
  std::int32_t Load(MaterialTableList& tables);
  // Writes the groups into the open file; their number (0 unless opened for writing or on failure).
  // The file is replaced as one step when closed.
  std::int32_t Save(const MaterialTableList& tables);
  // False when the last Load stopped before the end of the file.
  bool ReadWhole() const { return readWhole_; }

  std::string fileName;
  std::int32_t mode = kClosed;

 private:
  std::string text_;
  bool readWhole_ = true;
  bool pending_ = false;
};

}  // namespace symdoc
