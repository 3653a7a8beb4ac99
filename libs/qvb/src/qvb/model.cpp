/*
 * Gives the sparse tables of the catalogue one pattern of access: const accessors answer an index
 * past the stored part with a shared empty object, and Slot accessors grow the storage up to the
 * index. The Count methods walk from entry 0 to the first empty one, so entries behind a gap are
 * not counted.
 */
#include "qvb/model.h"

namespace qvb {
namespace {

// Returned by reference for whatever is not stored, so comparing or reading needs no check. They
// are const because all callers share them.
const std::string kEmpty;
const Property kNoProperty;
const PropertyGroup kNoGroup;
const Database kNoDatabase;

template <typename T>
T& GrowTo(std::vector<T>& items, int index) {
  // Growing may move the elements, so a reference from an earlier Slot call on the same table must
  // not be used after a later one. The index must not be negative.
  if (static_cast<int>(items.size()) <= index) items.resize(static_cast<std::size_t>(index) + 1);
  return items[static_cast<std::size_t>(index)];
}

template <typename T>
bool Holds(const std::vector<T>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace

const Property& PropertyGroup::At(int p) const {
  return Holds(properties, p) ? properties[static_cast<std::size_t>(p)] : kNoProperty;
}

Property& PropertyGroup::Slot(int p) { return GrowTo(properties, p); }

int PropertyGroup::Count() const {
  int p = 0;
  while (p < kPropertySlots && !At(p).name.empty()) ++p;
  return p;
}

const std::string& Database::Value(int row, int column) const {
  if (!Holds(rows, row)) return kEmpty;
  const auto& cells = rows[static_cast<std::size_t>(row)];
  return Holds(cells, column) ? cells[static_cast<std::size_t>(column)] : kEmpty;
}

// Grows the row list first and then that row alone, so rows may differ in length; Value reads the
// missing cells as empty.
std::string& Database::ValueSlot(int row, int column) { return GrowTo(GrowTo(rows, row), column); }

int Database::ParameterCount() const {
  int c = 0;
  while (c < kParameterCount && formats[static_cast<std::size_t>(c)] != ParamFormat::None) ++c;
  return c;
}

int Database::TypeSizeCount() const {
  int r = 0;
  while (r <= kMaxTypeSizes && !Value(r, 0).empty()) ++r;
  return r;
}

const PropertyGroup& Database::Group(int g) const {
  return Holds(groups, g) ? groups[static_cast<std::size_t>(g)] : kNoGroup;
}

PropertyGroup& Database::GroupSlot(int g) { return GrowTo(groups, g); }

int Database::GroupCount() const {
  int g = 0;
  while (g < kGroupSlots && !Group(g).name.empty()) ++g;
  return g;
}

const std::string& Database::SpecCell(int k, int column) const {
  if (k < 0 || k >= kSpecificationSlots) return kEmpty;
  const auto& cells = specCells[static_cast<std::size_t>(k)];
  return Holds(cells, column) ? cells[static_cast<std::size_t>(column)] : kEmpty;
}

std::string& Database::SpecCellSlot(int k, int column) {
  // A slot number outside the array throws std::out_of_range here, while SpecCell answers it with
  // an empty text.
  return GrowTo(specCells.at(static_cast<std::size_t>(k)), column);
}

// The tree gets its full size at once because rows are addressed directly by record number.
Catalogue::Catalogue() : tree(kTreeSlots), databases_(2) {}

Database& Catalogue::DatabaseSlot(int n) { return GrowTo(databases_, n); }

const Database& Catalogue::DatabaseAt(int n) const {
  return Holds(databases_, n) ? databases_[static_cast<std::size_t>(n)] : kNoDatabase;
}

int Catalogue::DatabaseListCount() const {
  int p = 0;
  while (p < kDatabaseListSize && databaseList[static_cast<std::size_t>(p)] != 0) ++p;
  return p;
}

int Catalogue::SpecificationCount() const {
  int k = 0;
  while (k < kSpecificationSlots && !specifications[static_cast<std::size_t>(k)].title.empty()) ++k;
  return k;
}

}  // namespace qvb
