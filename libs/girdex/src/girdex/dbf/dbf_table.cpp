/*
 * Reads and edits dBASE tables through shapelib, with a current record counted from 1 where
 * shapelib counts from 0. Goto, Find and Append choose the current record, and the getters and
 * setters then work on it by field name. Changes go through the open handle, except for deletion,
 * which builds a second table without the record, puts it in place of the first and opens the path
 * again. That reopening can fail and leave a table without a handle, which is why the methods
 * allow for a null one.
 */
#include "girdex/dbf/dbf_table.h"

#include <shapefil.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "platform/paths.h"

namespace girdex {
namespace {

constexpr const char* kDbfNoCodePage = "LDID/0";  // header byte 29 stays 0
// A fixed date for the header, so that its bytes do not depend on the day the table is written.
constexpr int kDbfYear = 99, kDbfMonth = 4, kDbfDay = 20;
// A dBASE field name has an 11-byte slot in the header, the last byte being the closing zero.
constexpr std::size_t kDbfNameLength = 10;
constexpr const char* kDbfSuffix = ".dbf";

// No code page file is written beside the table, nor one removed.
int DbfNoRemove(const char*) { return 0; }
// The module reports by its results only.
void DbfNoError(const char*) {}

// Starts from shapelib's default file functions and replaces two of them, so reading and writing
// work as usual.
SAHooks DbfHooks() {
  SAHooks hooks;
  SASetupDefaultHooks(&hooks);
  hooks.Remove = DbfNoRemove;
  hooks.Error = DbfNoError;
  return hooks;
}

DBFHandle H(void* handle) { return static_cast<DBFHandle>(handle); }

// Cuts and upper-cases a name to what the header can hold: "Designation" becomes "DESIGNATIO".
// Names that differ after the tenth character come out equal.
std::string DbfName(const std::string& name) {
  std::string out = name.substr(0, std::min(name.size(), kDbfNameLength));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The order of the list becomes the order of the fields in each record, on which the offsets in
// GetText and the raw copy in DeleteCurrent rely.
bool DbfAddFields(DBFHandle h, const std::vector<DbfFieldDef>& fields) {
  for (const DbfFieldDef& f : fields) {
    const char type = static_cast<char>(std::toupper(static_cast<unsigned char>(f.type)));
    if (DBFAddNativeFieldType(h, DbfName(f.name).c_str(), type, f.length, f.decimals) < 0) return false;
  }
  return true;
}

}  // namespace

bool DbfCreate(const std::string& path, const std::vector<DbfFieldDef>& fields) {
  SAHooks hooks = DbfHooks();
  const DBFHandle h = DBFCreateLL(path.c_str(), kDbfNoCodePage, &hooks);
  if (h == nullptr) return false;
  DBFSetLastModifiedDate(h, kDbfYear, kDbfMonth, kDbfDay);
  // The result is kept until after the close, so the handle is released even when a field is
  // refused; the incomplete file then remains for the caller to remove.
  const bool added = DbfAddFields(h, fields);
  DBFClose(h);  // writes the header, 0x0D and the end mark 0x1A
  return added;
}

std::string DbfTemporaryFor(const std::string& path) {
  const std::string target = platform::ResolvePathForWrite(path);
  if (target.empty()) return {};
  std::string temp;
  // shapelib names its file by the ".dbf" ending: the unique part comes before it.
  const int fd = platform::OpenTemporaryBeside(platform::ExtractFileDir(target), platform::ExtractFileName(target), temp,
                                               kDbfSuffix);
  if (fd < 0) return {};
  // Just the reserved name is needed, as DbfCreate opens the file again by its path.
  close(fd);
  return temp;
}

// Reads the finished table into memory and writes it over the target in one step. The temporary
// file is removed whether or not that worked.
bool DbfReplace(const std::string& temp, const std::string& path) {
  std::string bytes;
  const bool replaced = platform::ReadFile(temp, bytes) && platform::WriteFileAtomic(path, bytes);
  ::unlink(temp.c_str());
  return replaced;
}

bool DbfMatch(std::string_view text, std::string_view pattern, bool whole) {
  const auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  // The sizes are compared first because std::equal is given no end for the pattern and would read
  // past a shorter one. As a whole match "bolt" differs from "BOLT M16"; as a partial one it is
  // found.
  if (whole) return text.size() == pattern.size() && std::equal(text.begin(), text.end(), pattern.begin(), same);
  // A run anywhere in the text (a partial match restarts at the next character, never skips one).
  return std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), same) != text.end();
}

std::unique_ptr<DbfTable> DbfTable::Open(const std::string& path) {
  SAHooks hooks = DbfHooks();
  const DBFHandle h = DBFOpenLL(path.c_str(), "rb+", &hooks);
  if (h == nullptr) return nullptr;
  // A header that claims more records than the file holds is a damaged table: appending after the
  // claimed end would write far past the file's real end.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A header of 65 bytes with 3 records of 20 claims 125 bytes, so a file of 124 is refused.
  // Negative header values are raised to 0 first, since converted to unsigned they would turn into
  // huge numbers.
  const std::uintmax_t claimed = static_cast<std::uintmax_t>(std::max(h->nHeaderLength, 0)) +
                                 static_cast<std::uintmax_t>(std::max(h->nRecords, 0)) *
                                     static_cast<std::uintmax_t>(std::max(h->nRecordLength, 0));
  if (error || h->nRecordLength <= 0 || claimed > size) {
    DBFClose(h);
    return nullptr;
  }
  // Records overwrite the end mark after the header; none is written after them.
  DBFSetWriteEndOfFileChar(h, 0);
  DBFSetLastModifiedDate(h, kDbfYear, kDbfMonth, kDbfDay);
  return std::unique_ptr<DbfTable>(new DbfTable(h, path));
}

DbfTable::DbfTable(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}

DbfTable::~DbfTable() {
  // Closing also writes out the record still held in memory and the updated header.
  if (handle_ != nullptr) DBFClose(H(handle_));
}

int DbfTable::RecordCount() const { return handle_ != nullptr ? DBFGetRecordCount(H(handle_)) : 0; }

std::vector<DbfFieldDef> DbfTable::Fields() const {
  std::vector<DbfFieldDef> out;
  if (handle_ == nullptr) return out;
  for (int i = 0; i < DBFGetFieldCount(H(handle_)); ++i) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    int width = 0, decimals = 0;
    DBFGetFieldInfo(H(handle_), i, name, &width, &decimals);
    out.push_back({name, DBFGetNativeFieldType(H(handle_), i), width, decimals});
  }
  return out;
}

// Gives -1 without a handle as well as for an unknown name, so callers cover both cases by testing
// the index. Shapelib ignores case when comparing names.
int DbfTable::FieldIndex(const std::string& name) const {
  return handle_ != nullptr ? DBFGetFieldIndex(H(handle_), name.c_str()) : -1;
}

void DbfTable::Goto(int n) {
  // A number out of range is ignored and the current record stays.
  if (n >= 1 && n <= RecordCount()) current_ = n;
}

// Returns the field as stored, padding blanks included. Its place is the sum of the widths before
// it: after fields of 10 and 6 the third starts at 1 + 10 + 6 = 17.
bool DbfTable::GetText(const std::string& field, std::string& out) const {
  const int index = FieldIndex(field);
  if (index < 0 || current_ < 1 || current_ > RecordCount()) return false;
  const char* tuple = DBFReadTuple(H(handle_), current_ - 1);
  if (tuple == nullptr) return false;
  // The raw record: the marker byte, then the fields in order.
  int offset = 1;
  for (int i = 0; i < index; ++i) {
    int width = 0;
    DBFGetFieldInfo(H(handle_), i, nullptr, &width, nullptr);
    offset += width;
  }
  int width = 0;
  DBFGetFieldInfo(H(handle_), index, nullptr, &width, nullptr);
  out.assign(tuple + offset, static_cast<std::size_t>(width));
  return true;
}

// Conversion stops at the first character that does not fit, so "12.50" gives 12. A missing field
// or record gives 0, which looks the same as a stored 0.
int DbfTable::GetInt(const std::string& field) const {
  std::string text;
  return GetText(field, text) ? std::atoi(text.c_str()) : 0;
}

double DbfTable::GetReal(const std::string& field) const {
  std::string text;
  return GetText(field, text) ? std::strtod(text.c_str(), nullptr) : 0;
}

// Searches from the first record, wherever the table stands, and stays on the first hit; without
// one it returns to the record it came from. The match is partial, so looking for "M1" also stops
// at "M16".
bool DbfTable::Find(const std::string& field, const std::string& text) {
  const int before = current_;
  if (FieldIndex(field) < 0) return false;
  for (int n = 1; n <= RecordCount(); ++n) {
    current_ = n;
    std::string value;
    if (!GetText(field, value)) break;  // the file ends before the count its header claims
    if (DbfMatch(value, text, false)) return true;
  }
  current_ = before;
  return false;
}

bool DbfTable::Append() {
  if (handle_ == nullptr) return false;
  const DBFHandle h = H(handle_);
  // The count is also the zero-based index of the record to come: with 5 records, index 5 is
  // written and the current record becomes 6. Shapelib adds the record on the first write to that
  // index, and the remaining fields then fill it with zeros or blanks.
  const int record = DBFGetRecordCount(h);
  for (int i = 0; i < DBFGetFieldCount(h); ++i) {
    int width = 0, decimals = 0;
    DBFGetFieldInfo(h, i, nullptr, &width, &decimals);
    bool written = false;
    if (DBFGetNativeFieldType(h, i) == 'N')
      written = decimals > 0 ? DBFWriteDoubleAttribute(h, record, i, 0.0) : DBFWriteIntegerAttribute(h, record, i, 0);
    else
      written = DBFWriteAttributeDirectly(h, record, i, const_cast<char*>(""));
    if (!written) return false;
  }
  current_ = record + 1;
  return true;
}

bool DbfTable::SetText(const std::string& field, const std::string& text) {
  const int index = FieldIndex(field);
  // Shapelib would take a write one past the last record as a new record; this test leaves adding
  // records to Append.
  if (index < 0 || current_ > RecordCount()) return false;
  std::string value = text;
  // Text shorter than the field is padded with blanks, and longer text is cut at the field's
  // width.
  return DBFWriteAttributeDirectly(H(handle_), current_ - 1, index, value.data()) != 0;
}

bool DbfTable::SetInt(const std::string& field, int value) {
  const int index = FieldIndex(field);
  if (index < 0 || current_ > RecordCount()) return false;
  int decimals = 0;
  // The field's decimals choose the writer, so that 5 goes into a field with two decimals as 5.00.
  DBFGetFieldInfo(H(handle_), index, nullptr, nullptr, &decimals);
  return (decimals > 0 ? DBFWriteDoubleAttribute(H(handle_), current_ - 1, index, value)
                       : DBFWriteIntegerAttribute(H(handle_), current_ - 1, index, value)) != 0;
}

// The field's own decimals set the precision: with two of them, 1.239 is stored as 1.24.
bool DbfTable::SetReal(const std::string& field, double value) {
  const int index = FieldIndex(field);
  if (index < 0 || current_ > RecordCount()) return false;
  return DBFWriteDoubleAttribute(H(handle_), current_ - 1, index, value) != 0;
}

// Overwrites the handle without closing it, so the old one must be closed first. The end mark and
// date settings belong to a handle and have to be made again for the new one.
void DbfTable::Reopen() {
  SAHooks hooks = DbfHooks();
  handle_ = DBFOpenLL(path_.c_str(), "rb+", &hooks);
  if (handle_ == nullptr) return;
  DBFSetWriteEndOfFileChar(H(handle_), 0);
  DBFSetLastModifiedDate(H(handle_), kDbfYear, kDbfMonth, kDbfDay);
}

// Removes the record physically instead of setting its deletion marker. With 5 records and the
// third current, 1, 2, 4 and 5 are copied and the second becomes current; deleting the first
// leaves the position at 1. If the copy cannot be completed, it is removed and the table stays
// open at the same record.
bool DbfTable::DeleteCurrent() {
  const int count = RecordCount();
  if (handle_ == nullptr || current_ < 1 || current_ > count) return false;
  const std::vector<DbfFieldDef> fields = Fields();
  // The table without the record is written beside it, then put in its place whole.
  const std::string temp = DbfTemporaryFor(path_);
  if (temp.empty()) return false;
  bool written = DbfCreate(temp, fields);
  if (written) {
    // Limited to this block on purpose: its destructor closes the copy and so completes the file
    // before DbfReplace reads it.
    std::unique_ptr<DbfTable> copy = Open(temp);
    written = copy != nullptr;
    std::size_t size = 1;  // the marker byte and the fields
    for (const DbfFieldDef& f : fields) size += static_cast<std::size_t>(f.length);
    for (int n = 1; written && n <= count; ++n) {
      if (n == current_) continue;
      const char* tuple = DBFReadTuple(H(handle_), n - 1);
      if (tuple == nullptr) {  // the file ends before the count its header claims
        written = false;
        break;
      }
      // The raw bytes are taken over with their marker byte, which fits because the copy was
      // created with the same fields and widths.
      std::vector<char> bytes(tuple, tuple + size);
      written = DBFWriteTuple(H(copy->handle_), copy->RecordCount(), bytes.data()) != 0;
    }
  }
  std::error_code error;
  if (!written) {
    std::filesystem::remove(temp, error);
    return false;
  }
  // The handle holds the old header and record count in memory, so it is closed before the file
  // changes and a new one is opened afterwards.
  DBFClose(H(handle_));
  handle_ = nullptr;
  DbfReplace(temp, path_);
  Reopen();
  current_ = std::max(1, current_ - 1);
  return handle_ != nullptr;
}

}  // namespace girdex
