#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "qvb/limits.h"

namespace qvb {

// The open catalogue database: what the reader fills, the editors change and the writer writes.
// Texts are UTF-8; an empty text and an unset one are the same. Lists have no count: the first
// empty entry (record 0, empty text, format None) ends each list. Large tables are stored sparse:
// an index past the stored part reads as empty, and the *Slot accessors grow the storage.

enum class ParamFormat : std::uint8_t { None = 0, Integer = 1, Real = 2, Text = 3 };
enum class PropertyKind : std::uint8_t { None = 0, Edit = 1, Check = 2, Combo = 3 };

// One row of the object tree, living in the slot of its record number.
struct TreeRow {
  std::int16_t record = 0;  // 0: slot free
  std::int16_t parent = 0;  // 0: hangs at the root
  std::int16_t link = 0;    // internal database of the object's type sizes; 0: none
  std::array<std::string, kViewColumns> views;  // "" or a text ending in the column's two digits
  std::string name;  // first word: the object number that type sizes bind to

  bool InUse() const { return record != 0; }
};

struct Property {
  PropertyKind kind = PropertyKind::None;
  std::string name;           // "" ends the group
  std::int16_t parameter = 0;  // the type-size column the property is bound to
  // EDIT: the P text, or "[G]=" and the G value; CHECK: the L text; COMBO: the value list.
  std::string extra;
};

// Prefix of an EDIT property's extra text that holds a G value.
inline constexpr const char* kGValuePrefix = "[G]=";

struct PropertyGroup {
  std::string name;  // "" ends the list of groups
  std::vector<Property> properties;

  const Property& At(int p) const;
  Property& Slot(int p);
  int Count() const;  // properties before the first empty name
};

struct Database {
  std::array<ParamFormat, kParameterCount> formats{};
  std::array<std::string, kParameterCount> names;
  std::int16_t controlParam = kDefaultControlParam;
  std::string commentField1;
  std::string commentField2;
  std::array<std::string, 3> editFields;  // EDIT_1..EDIT_3: the text inside P[...]
  std::string propertiesComment;          // comment block of [PROPERTIES_n], kept as read

  // Type sizes: rows[r][c] is the value of parameter c of type size r.
  std::vector<std::vector<std::string>> rows;
  std::vector<PropertyGroup> groups;
  // Specification cells of this database: specCells[k][c].
  std::array<std::vector<std::string>, kSpecificationSlots> specCells;

  const std::string& Value(int row, int column) const;
  std::string& ValueSlot(int row, int column);
  int ParameterCount() const;  // columns before the first format None
  int TypeSizeCount() const;   // rows before the first whose column 0 is empty

  const PropertyGroup& Group(int g) const;
  PropertyGroup& GroupSlot(int g);
  int GroupCount() const;

  const std::string& SpecCell(int k, int column) const;
  std::string& SpecCellSlot(int k, int column);
};

struct Specification {
  std::string title;  // "" ends the list
  std::string libName;
  std::string firstPart;
  std::string secondPart;
  std::string comment;  // comment block of the section, kept as read
};

struct Catalogue {
  Catalogue();

  std::string headerComment;  // the comment before [ID]: the catalogue information
  std::string databaseId;     // [ID] BASE_TYPE
  double editingTime = 0;     // [ID] BASE_LINE, in days

  std::vector<TreeRow> tree;  // kTreeSlots slots
  std::array<std::int16_t, kDatabaseListSize> databaseList{};  // 0: free
  std::array<Specification, kSpecificationSlots> specifications;

  // Database n, grown to fit; the data of every other database stays.
  Database& DatabaseSlot(int n);
  // Database n, or an empty one when n lies beyond the stored part.
  const Database& DatabaseAt(int n) const;
  int DatabaseTableSize() const { return static_cast<int>(databases_.size()); }
  int DatabaseListCount() const;
  int SpecificationCount() const;

 private:
  std::vector<Database> databases_;  // sized for databases 0 and 1 until more are used
};

// What the program knows about the open document besides its tables.
struct Selections {
  std::int16_t currentDatabase = 0;
  std::int16_t shownDatabase = -1;  // -1: nothing shown yet
  std::int16_t currentTreeRow = 0;
  std::int16_t currentTypeSize = 0;
  std::int16_t currentParameter = 0;
  std::int16_t currentGroup = 0;
  std::int16_t currentProperty = 0;
  std::int16_t currentSpecification = 0;
};

struct DocumentState {
  std::string fileName;
  std::string previousFileName;  // put back when the save question before opening is cancelled
  bool modified = false;
  bool openRequest = false;  // the user asked to open another file: the reader may ask to save
  int silentOpen = 0;        // 1: the next read takes the file name without the open dialog
  bool saveInPlace = false;  // the next save writes to the file name after a backup copy
  bool refresh = false;      // views are being filled
  platform::Clock::time_point loadTime{};
  Selections selections;
};

}  // namespace qvb
