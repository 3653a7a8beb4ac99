#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "utilnet/settings/archive.h"
#include "utilnet/settings/short_text.h"
#include "utilnet/settings/sorted_map.h"

// What a catalogue choice leaves with a system and an item: the catalogue parameters by name and the
// specification column texts by specification style.

namespace utilnet {

// A catalogue value: empty, a 32-bit integer ("I"), a real ("F") or a text ("S").
using QvbValue = std::variant<std::monostate, std::int32_t, double, ShortText>;

// Variant type codes of the archive.
inline constexpr std::uint16_t kVtEmpty = 0, kVtNull = 1, kVtI2 = 2, kVtI4 = 3, kVtR4 = 4, kVtR8 = 5,
                               kVtCurrency = 6, kVtDate = 7, kVtText = 8, kVtError = 10, kVtBool = 11,
                               kVtByte = 17;
void SerializeVariant(Archive& ar, QvbValue& value);

struct CQvbParam {
  QvbValue value;
  std::string propRef;
  std::int32_t markG = -1;
  std::int32_t markL = -1;

  void Reset() { *this = CQvbParam(); }
  // The value when it is a real.
  bool GetRealIf(double& out) const;
  void Serialize(Archive& ar);
  bool operator==(const CQvbParam&) const = default;
};

struct CParamMap {
  SortedMap<ShortText, CQvbParam> params;
  std::string libPath;
  bool relative = true;

  void Reset() { *this = CParamMap(); }
  // The real value of the first parameter (in map order) whose propRef is the name.
  bool FindReal(const std::string& name, double& out) const;
  void Serialize(Archive& ar);
  bool operator==(const CParamMap&) const = default;
};

struct CSpcColArr {
  std::vector<std::string> texts;  // column n at index n - 1
  std::int32_t sectionNumber = -1;
  std::int32_t extraNumber = -1;
  bool fixedSection = false;

  // The number of the specification section of that name in the style, stored in sectionNumber;
  // -1 (and sectionNumber unchanged) when there is none.
  int FindSection(const std::string& name, int specStyle, const std::string& specStyleFile);
  void Serialize(Archive& ar);
  bool operator==(const CSpcColArr&) const = default;
};

struct CSpcMap {
  std::map<std::int32_t, CSpcColArr> bySpecStyle;
  void Serialize(Archive& ar);
  bool operator==(const CSpcMap&) const = default;
};

}  // namespace utilnet
