#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "utilnet/host/ini_reader.h"
#include "hostapi/types.h"
#include "utilnet/items/base_par.h"

// Reading a chosen catalogue element's database (a QVB text beside its fragment library): the values'
// names and kinds, the specification columns per specification style.

namespace utilnet {

// The catalogue library's record of one value: its text at byte 10.
inline constexpr std::size_t kCatalogValueSize = 265;
inline constexpr std::size_t kCatalogValueTextAt = 10;

// Names of the first sixteen values of a row.
extern const std::array<const char*, 16> kCatalogFieldNames;

// The database of an element reference "F\L.lfr|name": F\L\L.qvb; empty without ".lfr".
std::string CatalogueDatabasePath(const std::string& elementRef);

// A column of a specification section: the referenced values' texts and the quoted literals in their
// order, joined by single blanks. A reference inside [..] is not one; the reading always ends.
std::string BuildColumnText(std::string value, const std::vector<std::string>& values);

// A real of the catalogue: a decimal point or comma; 0 when the text holds no number.
double CatalogueReal(const std::string& text);

enum class CatalogueRead {
  kRead,
  kNotEngineering,  // no ID/BASE_TYPE (message 15049)
  kWrongType,       // BASE_TYPE not the item's (message 15050)
  kUnreadable,      // no DATA_1/TYPES or PROPERTIES_1, values missing or of another count: no message
};

// Checks the database's kind and fills the block's parameter map (its parameters only) and its
// specification map from the chosen element's values (null: the catalogue returned none).
CatalogueRead ReadCatalogueDatabase(const IniReader& database, bool segment,
                                    const std::vector<std::string>* values, CBasePar& block);

// The texts of a host array of catalogue value records; none when the array is missing or an item
// cannot be read.
std::optional<std::vector<std::string>> CatalogValueTexts(dt::reference array);

}  // namespace utilnet
