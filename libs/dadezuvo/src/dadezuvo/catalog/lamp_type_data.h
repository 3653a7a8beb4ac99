#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "appbase/files/obj_lib_record.h"

namespace dadezuvo {

// The luminaire catalogue record: 70 columns of these kinds (S text, I integer, F real).
inline constexpr const char* kLampTypes = "SSSSSIIISSSSISSSIIISFFFFFSSSFFISFFFFSSSSSSSSSSFFFFFFFFFFFFFFFSSSSSSFSS";
inline constexpr int kLampColumns = 70;

// Columns of the luminaire record the library reads by role.
namespace lampcol {
inline constexpr int kPicture = 3, kDocument = 4, kInt1 = 5, kInt2 = 6, kInt3 = 7, kName = 8, kTypeId = 11;
inline constexpr int kVoltage = 20, kPower = 24, kFamily = 26, kLampKind = 27, kLampFlux = 29, kLampCount = 30;
inline constexpr int kEff0 = 32, kEff1 = 33, kEff2 = 34;
inline constexpr int kMounting = 38, kDistribution = 39, kIp = 40, kClimate = 41, kPurpose = 42, kShock = 43,
                     kExplosion = 44;
inline constexpr int kCurveType = 45, kTransverse = 46, kLongitudinal = 53;
}  // namespace lampcol

// What a group placement computed for one luminaire type.
struct CLampCalc {
  double flux = 0;
  double illuminance = 0;
  double reserve = 0;
  double area = 0;
  double ratioZ = 0;
  double useFactor = 0;
  double powerDensity = 0;
  std::int32_t placed = 0;
  std::int32_t required = 0;
};

// One luminaire type: where it comes from in the catalogue, its catalogue properties, its curve and its
// calculation.
struct CLampTypeData {
  static constexpr int kProperties = 11;
  static constexpr int kFurther = 34;

  // Texts 1-8: fragment library, section name, the section's five description lines, tree path.
  std::string library, section;
  std::array<std::string, 5> header;
  std::string treePath;
  // The two fields of the section's tree row after its name (the symbol fragment names).
  std::string standardSymbol, scaledSymbol;
  std::string name;
  std::array<std::string, kProperties> properties;  // criterion columns, property text i at i - 1
  std::string spare;
  std::array<std::int32_t, 3> sizes{};  // length, width, height in mm
  double mountingHeight = 0;            // mm
  std::string picture, document;
  std::string curveType;
  std::array<std::int32_t, 7> transverse{}, longitudinal{};
  std::int32_t lampFlux = 0, lampCount = 0;
  float power = 0;
  std::array<float, 3> efficiency{};
  CLampCalc calc;
  std::array<std::string, kFurther> further;

  // The luminaire's flux: one lamp's times the count.
  double Flux() const { return static_cast<double>(lampFlux) * lampCount; }
};

// One catalogue record: its column texts in the order of the section's "TYPES=" line.
using CatalogRecord = std::vector<std::string>;

// Fills the luminaire from a catalogue record (sized to 70 columns when empty); true when its column 44
// (explosion protection) is not empty, which every luminaire of a catalogue has.
bool RecordToLamp(CatalogRecord& record, CLampTypeData& lamp);
// The 70 columns written back from the luminaire.
void LampToRecord(const CLampTypeData& lamp, CatalogRecord& record);

// The luminaire's place in the catalogue to and from the source record of its list item.
void LampToSource(const CLampTypeData& lamp, appbase::CObjLibRecord& source);
void SourceToLamp(const appbase::CObjLibRecord& source, CLampTypeData& lamp);

// The catalogue data number of a section name: the whole number before its first underscore at
// position 3 or later; -1 when the name is shorter than 4 characters or has none.
int CatalogDataNumber(const std::string& section);

}  // namespace dadezuvo
