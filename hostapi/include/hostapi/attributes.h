#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Attributes typed by a numeric key, defined in attribute-type files (.lat). An owner is an object, or
// 0 for the active document.

namespace dt {

using attr_key = std::int64_t;

DT_API reference CreateAttr(reference owner, attr_key key, const std::string& typeLibrary,
                            const std::string& password = {});
DT_API bool DeleteAttr(reference owner, reference attribute, const std::string& password);
DT_API reference CreateAttrIterator(reference owner, attr_key key);
DT_API reference MoveAttrIterator(reference iterator, int step);
DT_API bool DeleteAttrIterator(reference iterator);
DT_API attr_key AttrKey(reference attribute);
DT_API reference AttrOwner(reference attribute);
DT_API int AttrRowCount(reference attribute);
DT_API bool SetAttrValue(reference attribute, int row, int column, const std::string& value,
                         const std::string& password);
DT_API bool GetAttrValue(reference attribute, int row, int column, std::string& value);
DT_API bool AddAttrRow(reference attribute, const std::string& password);

// Attribute types. An attribute-type file (.lat) holds one type a line: its number, its column count,
// its name in double quotes and the column names. A type is read into the host's 115-byte record:

#pragma pack(push, 1)
struct AttrTypeRecord {
  std::int32_t format;       // 100 for a type read from a file
  std::int32_t valueKind;    // 5: a table of texts
  std::int32_t rowCount;     // 1
  double number;             // the type's number
  std::int32_t columnCount;
  char name[91];             // Windows-1251
};
#pragma pack(pop)
static_assert(sizeof(AttrTypeRecord) == 115);
static_assert(offsetof(AttrTypeRecord, number) == 12);
static_assert(offsetof(AttrTypeRecord, name) == 24);

inline constexpr std::int32_t kAttrTypeFormat = 100;
inline constexpr std::int32_t kAttrTypeTable = 5;

// Reads the type with the number from the file; false (the record untouched) when the file or the
// type is missing.
DT_API bool GetAttrType(double number, const std::string& typeLibrary, AttrTypeRecord& record);
// Adds the type to the file (made when missing) and answers its number there: the record's own when
// the file has no type of that number, else the next free one; 0 when the file cannot be written.
DT_API double CreateAttrType(const AttrTypeRecord& record, const std::string& typeLibrary);
// The person chooses one of the file's types ("attrtype" request: the type's number); 0 when cancelled
// or when the file holds no type.
DT_API double ChoiceAttrTypes(const std::string& typeLibrary);

// Attributes by ordinal, as libraries that address them by four keys and a type number call them. The
// value row of such an attribute is raw bytes. A key of 0 in a search matches any key.

struct AttrKeys {
  std::int32_t key[4];
};

// The 42-byte information record a creation by ordinal takes; zero but its first four integers, the keys.
#pragma pack(push, 1)
struct AttrInfoRecord {
  std::int32_t keys[4];
  std::uint8_t rest[26];
};
#pragma pack(pop)
static_assert(sizeof(AttrInfoRecord) == 42);

// Ordinal 102: an iterator over the object's attributes of the type whose keys match; object 0 takes
// those on every object of the active document.
DT_API reference CreateAttrIteratorByKeys(reference object, const AttrKeys& keys, double typeNumber);
// Ordinal 259: a new attribute of the type (which the type file must hold) with the record's keys; 0 when
// the object or the type is missing.
DT_API reference CreateAttrFromRecord(reference object, const AttrInfoRecord& record, double typeNumber,
                                      const std::string& typeLibrary);
// Ordinal 113: copies the value row into the buffer (at most `size` bytes; the rest zero).
DT_API bool ReadAttrRow(reference attribute, int row, int column, void* buffer, int size);
// Ordinal 114: sets the value row to `size` bytes of the buffer; 1 when written, 0 otherwise (no such
// attribute, a wrong password).
DT_API int WriteAttrRow(reference attribute, int row, int column, const void* buffer, int size,
                        const std::string& password);
// A new attribute of the type on an object or on a document (its handle: the document's own
// attributes), with four keys, its value row and the password that rewriting or deleting it takes; 0
// when the owner or the type is missing.
DT_API reference CreateAttrWithRow(reference owner, const AttrKeys& keys, double typeNumber,
                                   const std::string& typeLibrary, const void* row, int size,
                                   const std::string& password);
// As CreateAttrIteratorByKeys, and the owner may be a document (its own attributes); a type number of
// 0 takes every type.
DT_API reference CreateOwnerAttrIteratorByKeys(reference owner, const AttrKeys& keys, double typeNumber);
// The keys and the type number of an attribute; false when there is no such attribute.
DT_API bool GetAttrKeysInfo(reference attribute, AttrKeys& keys, double& typeNumber);
// Ordinal 103 is MoveAttrIterator (kFirstObject, kNextObject), 104 DeleteAttrIterator.

}  // namespace dt
