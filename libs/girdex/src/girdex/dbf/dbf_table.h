#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A dBASE III table (no memo) over shapelib's DBF interface, laid out byte for byte as the lists
// exchange it: date 99-04-20, no code page mark, 0x1A after the header only while no record exists.
// Texts are stored as the bytes given (the caller converts them to code page 866).
namespace girdex {

struct DbfFieldDef {
  std::string name;  // upper-cased and cut to 10 characters when stored
  char type = 'C';   // 'C', 'N' or 'L'
  int length = 0;
  int decimals = 0;
};

// Creates the table (an existing file is emptied) with its header and no record; false when it
// cannot be made.
bool DbfCreate(const std::string& path, const std::vector<DbfFieldDef>& fields);

// A fresh temporary table name beside `path` (its stale ones removed); "" when none can be made.
std::string DbfTemporaryFor(const std::string& path);
// Puts the table built at `temp` in the place of `path` whole (a link there is replaced, not followed)
// and removes the temporary; false leaves `path` as it was.
bool DbfReplace(const std::string& temp, const std::string& path);

// Characters compared upper-cased: `whole` asks for the same text, otherwise the pattern is found
// as a run of the text.
bool DbfMatch(std::string_view text, std::string_view pattern, bool whole);

class DbfTable {
 public:
  // Null when the file cannot be opened for reading and writing or is no table.
  static std::unique_ptr<DbfTable> Open(const std::string& path);
  ~DbfTable();
  DbfTable(const DbfTable&) = delete;
  DbfTable& operator=(const DbfTable&) = delete;

  int RecordCount() const;
  int Current() const { return current_; }  // 1-based
  std::vector<DbfFieldDef> Fields() const;
  // Makes record n current when it exists.
  void Goto(int n);
  // The field of the current record, trailing blanks kept; false (out unchanged) for no such field.
  bool GetText(const std::string& field, std::string& out) const;
  int GetInt(const std::string& field) const;
  double GetReal(const std::string& field) const;
  // From record 1 on, the first whose field holds the text; the current record stays when none.
  bool Find(const std::string& field, const std::string& text);
  // A new blank record (numbers 0) at the end, made current.
  bool Append();
  // Left-aligned and blank-padded, cut to the field, whatever its type.
  bool SetText(const std::string& field, const std::string& text);
  // Right-aligned in the field with its decimals.
  bool SetInt(const std::string& field, int value);
  bool SetReal(const std::string& field, double value);
  // Removes the current record: the table is written anew without it beside the file and put in
  // its place; the record before it becomes current.
  bool DeleteCurrent();

 private:
  DbfTable(void* handle, std::string path);
  int FieldIndex(const std::string& name) const;
  void Reopen();

  void* handle_;  // DBFHandle
  std::string path_;
  int current_ = 1;
};

}  // namespace girdex
