#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "appbase/binding/host_binding.h"

namespace appbase {

// Value kinds of the by-kind operations (the value item's property of the same use).
inline constexpr std::int16_t kAttrInt = 3;     // property 4
inline constexpr std::int16_t kAttrLong = 5;    // property 5
inline constexpr std::int16_t kAttrFloat = 6;   // property 6
inline constexpr std::int16_t kAttrDouble = 7;  // property 7

// What GetTextOf answers for an object without the attribute; callers compare against it.
inline constexpr const char* kNoAttrText = "+!@#$%^&*&^%";

// Host attributes of a library: finds, creates, reads, writes, copies and deletes the attributes of a
// type number through the host's attribute object. It holds one row buffer (one value item a column):
// a read fills it, a write stores it, a creation takes its columns from it.
class CLibAttr {
 public:
  CLibAttr();
  // With one text column holding the empty text.
  explicit CLibAttr(double type);
  // With one column holding 0 by the kind (none for a kind outside 3, 5, 6, 7).
  CLibAttr(double type, std::int16_t kind);
  virtual ~CLibAttr();
  CLibAttr(const CLibAttr&) = delete;
  CLibAttr& operator=(const CLibAttr&) = delete;

  // Row buffer. Column -1 stores sequentially: after a Find or Create that found an attribute, columns
  // 0, 1, ... in turn (back to 0 after the last); otherwise a new column is appended.
  void StoreValue(int column);
  void SetInt(int value, int column);
  void SetLong(int value, int column);
  void SetFloat(float value, int column);
  void SetFloat(double value, int column);
  void SetDouble(double value, int column);
  void SetText(const char* text, int column);
  void SetByKind(int value, int column);
  void SetByKind(double value, int column);
  int GetColumnInt(int column);
  float GetColumnReal(int column);
  // Property 7 of that element: a real kept whole.
  double GetColumnDouble(int column);
  std::string& GetText(std::string& out, int column);
  int GetIntByKind();
  double GetRealByKind();
  int ColumnCount() const;

  // Rows of an attribute.
  int GetRowCount(int attr);
  int ReadRow(int attr, int row);
  int WriteRow(int attr, int row, const char* password);
  int AppendRow(int attr, const char* password);
  int DeleteRow(int attr, int row, const char* password);

  // Finding, counting, creating.
  int Find(int owner, double type, int key1, int key2, int key3);
  int FindOwn(int owner);
  virtual int Count(int owner, double type, int key1, int key2, int key3);
  int Create(int owner, const char* libraryFile, double type, const char* text, int key1, int key2, int key3);

  // Deleting. DeleteAll gathers the matches first and deletes them after the host's walk.
  virtual void DeleteAll(int owner, double type, int key1, int key2, int key3, const char* password);
  void DeleteAllOwn(int owner, int key1, int key2, int key3, const char* password);
  virtual void DeleteDuplicates(int owner, double type, int key1, int key2, int key3, const char* password);
  virtual void DetachMember(int group, int member, double type, int key1, int key2, int key3, const char* password);
  // Deletes last rows down to `count`; false when the host kept a row it was asked to delete.
  virtual bool TrimRows(int attr, int count, const char* password);

  // By owner, with this object's type number.
  int GetInt(int owner, int& attr, int row);
  double GetReal(int owner, int& attr, int row);
  void GetIntRows(int owner, int& attr, int* out, int first, int last);
  void GetRealRows(int owner, int& attr, double* out, int first, int last);
  double GetRealOf(int owner, int row);
  std::string& GetTextAt(std::string& out, int owner, int& attr, int row);
  std::string& GetTextOf(std::string& out, int owner, int row);
  int SetReal(int owner, double value, const char* libraryFile, const char* password);
  int AppendIntRows(int owner, const int* values, const char* libraryFile, int count, const char* password);
  int AppendRealRows(int owner, const double* values, const char* libraryFile, int count, const char* password);
  void EnsureRow(int owner, int& attr, const char* libraryFile, int& row, bool extend, const char* password);
  void EnsureRowReal(int owner, int& attr, const char* libraryFile, int& row, bool extend, const char* password);
  bool SetIntAt(int owner, int& attr, int value, const char* libraryFile, int row, bool extend, const char* password);
  bool SetValueAt(int owner, int& attr, double value, const char* libraryFile, int row, bool extend,
                  const char* password);
  bool SetTextAt(int owner, int& attr, const char* text, const char* libraryFile, int row, bool extend,
                 const char* password);
  bool SetIntsAt(int owner, int& attr, const int* values, const char* libraryFile, int first, int last, bool extend,
                 const char* password);
  bool SetValuesAt(int owner, int& attr, const double* values, const char* libraryFile, int first, int last,
                   bool extend, const char* password);
  bool SetIntOf(int owner, int value, const char* libraryFile, int row, bool extend, const char* password);
  bool SetValueOf(int owner, double value, const char* libraryFile, int row, bool extend, const char* password);
  void CopyValues(int source, int target, bool allRows, const char* libraryFile, const char* text, int key1, int key2,
                  int key3);
  virtual int ReadOrCreate(int row, int owner, const char* libraryFile, double type, bool create, const char* text,
                           int key1, int key2, int key3);
  virtual void OnAccess(int /*row*/, bool /*create*/) {}

  bool Found() const { return found_; }
  int ColumnCursor() const { return column_; }
  int LastRow() const { return lastRow_; }
  double TypeNumber() const { return type_; }
  std::int16_t Kind() const { return kind_; }

 private:
  template <typename Visit>
  bool Search(int owner, double type, int key1, int key2, int key3, Visit visit);
  void ResetValue();
  int RowsOf(int attr);
  template <bool Real>
  void EnsureRowOf(int owner, int& attr, const char* libraryFile, int& row, bool extend, const char* password);

  std::shared_ptr<dt::automation::IAttributeObject> attr_;
  std::shared_ptr<dt::automation::IParamStruct> value_;
  std::shared_ptr<dt::automation::IValueArray> rows_;
  std::shared_ptr<dt::automation::IParamStruct> user_;
  int column_ = -1;
  int lastRow_ = -1;
  bool found_ = false;
  double type_ = 0.0;
  std::int16_t kind_ = 0;
};

// Deletes every attribute of the type in the document; with deleteOwners their owners too, until (with
// keepMacros) the first macro owner, from which on only attributes go.
void DeleteAttrsOfType(const DocumentDriver& document, double type, bool deleteOwners, bool keepMacros);

}  // namespace appbase
