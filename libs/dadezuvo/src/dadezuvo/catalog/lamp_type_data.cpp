/*
 * Converts a luminaire between the flat column texts of a catalogue record and typed fields, and
 * copies its catalogue position to and from a list item's source record. RecordToLamp and
 * LampToRecord walk the columns in the same order with the same cases, so texts of columns without
 * a role are collected in sequence and return to the columns they came from. A column given a role
 * in one of them needs it in the other too, or the texts after it shift.
 */
#include "dadezuvo/catalog/lamp_type_data.h"

#include <cstdio>
#include <cstdlib>

#include "libkit/whole_number.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

// The text is read as a real number first, so a whole value written with decimals is accepted.
std::int32_t Whole(const std::string& text) { return libkit::WholeOr0<std::int32_t>(appbase::StrToReal(text)); }

std::string Format(const char* format, double value) {
  // Both uses pass a float with three decimals; even the greatest float has 39 digits before the
  // point and fits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The property text of a criterion column: property i (from 1) at index i - 1.
std::string* PropertyOf(CLampTypeData& lamp, int column) {
  switch (column) {
    case lampcol::kPurpose: return &lamp.properties[0];
    case lampcol::kMounting: return &lamp.properties[1];
    case lampcol::kIp: return &lamp.properties[2];
    case lampcol::kFamily: return &lamp.properties[3];
    case lampcol::kLampKind: return &lamp.properties[4];
    case lampcol::kLampCount: return &lamp.properties[5];
    case lampcol::kVoltage: return &lamp.properties[6];
    case lampcol::kDistribution: return &lamp.properties[7];
    case lampcol::kClimate: return &lamp.properties[8];
    case lampcol::kShock: return &lamp.properties[9];
    case lampcol::kExplosion: return &lamp.properties[10];
    default: return nullptr;
  }
}

const std::string* PropertyOf(const CLampTypeData& lamp, int column) {
  // The cast only lets both overloads share one column table; the pointer is handed back as const.
  return PropertyOf(const_cast<CLampTypeData&>(lamp), column);
}

}  // namespace

bool RecordToLamp(CatalogRecord& record, CLampTypeData& lamp) {
  // The result depends on this text, and a record shorter than 45 columns would otherwise leave
  // the previous luminaire's text in it.
  lamp.properties[10].clear();
  // The caller's empty record is enlarged too. Its empty texts then overwrite the fields of all 70
  // columns, whereas a short record leaves the fields of its absent columns as they were.
  if (record.empty()) record.resize(kLampColumns);
  std::size_t further = 0;
  for (int column = 0; column < static_cast<int>(record.size()); ++column) {
    const std::string& text = record[static_cast<std::size_t>(column)];
    // Properties stay as text, the lamp count among them; its number is derived after the walk.
    if (std::string* property = PropertyOf(lamp, column)) {
      *property = text;
      continue;
    }
    if (column >= lampcol::kTransverse && column < lampcol::kTransverse + 7) {
      lamp.transverse[static_cast<std::size_t>(column - lampcol::kTransverse)] = Whole(text);
      continue;
    }
    if (column >= lampcol::kLongitudinal && column < lampcol::kLongitudinal + 7) {
      lamp.longitudinal[static_cast<std::size_t>(column - lampcol::kLongitudinal)] = Whole(text);
      continue;
    }
    switch (column) {
      case lampcol::kPicture: lamp.picture = text; break;
      case lampcol::kDocument: lamp.document = text; break;
      case lampcol::kInt1:
      case lampcol::kInt2:
      case lampcol::kInt3: lamp.sizes[static_cast<std::size_t>(column - lampcol::kInt1)] = Whole(text); break;
      case lampcol::kName: lamp.name = text; break;
      case lampcol::kPower: lamp.power = static_cast<float>(appbase::StrToReal(text)); break;
      case lampcol::kLampFlux: lamp.lampFlux = Whole(text); break;
      case lampcol::kEff0:
      case lampcol::kEff1:
      case lampcol::kEff2:
        lamp.efficiency[static_cast<std::size_t>(column - lampcol::kEff0)] =
            static_cast<float>(appbase::StrToReal(text));
        break;
      case lampcol::kCurveType: lamp.curveType = text; break;
      default:
        // Of 70 columns 37 have a role, so 33 texts go here and the 34 places suffice. Only a
        // record of 72 columns or more gets to this exit, which must set the lamp count itself
        // because it skips the end of the function.
        if (further == lamp.further.size()) {
          lamp.lampCount = Whole(lamp.properties[5]);
          return !lamp.properties[10].empty();
        }
        lamp.further[further++] = text;
    }
  }
  lamp.lampCount = Whole(lamp.properties[5]);
  return !lamp.properties[10].empty();
}

void LampToRecord(const CLampTypeData& lamp, CatalogRecord& record) {
  record.assign(kLampColumns, std::string());
  std::size_t further = 0;
  for (int column = 0; column < kLampColumns; ++column) {
    std::string& out = record[static_cast<std::size_t>(column)];
    // The lamp count column is written from its property text, so a change to the number alone
    // does not reach the record.
    if (const std::string* property = PropertyOf(lamp, column)) {
      out = *property;
      continue;
    }
    if (column >= lampcol::kTransverse && column < lampcol::kTransverse + 7) {
      out = std::to_string(lamp.transverse[static_cast<std::size_t>(column - lampcol::kTransverse)]);
      continue;
    }
    if (column >= lampcol::kLongitudinal && column < lampcol::kLongitudinal + 7) {
      out = std::to_string(lamp.longitudinal[static_cast<std::size_t>(column - lampcol::kLongitudinal)]);
      continue;
    }
    switch (column) {
      case lampcol::kPicture: out = lamp.picture; break;
      case lampcol::kDocument: out = lamp.document; break;
      case lampcol::kInt1:
      case lampcol::kInt2:
      case lampcol::kInt3: out = std::to_string(lamp.sizes[static_cast<std::size_t>(column - lampcol::kInt1)]); break;
      case lampcol::kName: out = lamp.name; break;
      // Three decimals are kept: a power of 35.1239 is written as 35.124 and reads back as that.
      case lampcol::kPower: out = Format("%.3f", lamp.power); break;
      case lampcol::kLampFlux: out = std::to_string(lamp.lampFlux); break;
      case lampcol::kEff0:
      case lampcol::kEff1:
      case lampcol::kEff2: out = Format("%.3f", lamp.efficiency[static_cast<std::size_t>(column - lampcol::kEff0)]); break;
      case lampcol::kCurveType: out = lamp.curveType; break;
      default:
        if (further < lamp.further.size()) out = lamp.further[further++];
    }
  }
}

// Texts 14 to 18 take the five description lines. The other texts of the source, such as 4 to 12,
// are left untouched. SourceToLamp reads the same positions, so the two must change together.
void LampToSource(const CLampTypeData& lamp, appbase::CObjLibRecord& source) {
  source.texts[0] = lamp.library;
  source.texts[13] = lamp.section;
  for (std::size_t i = 0; i < lamp.header.size(); ++i) source.texts[14 + i] = lamp.header[i];
  source.texts[1] = lamp.treePath;
  source.texts[2] = lamp.standardSymbol;
  source.texts[3] = lamp.scaledSymbol;
}

void SourceToLamp(const appbase::CObjLibRecord& source, CLampTypeData& lamp) {
  lamp.library = source.texts[0];
  lamp.section = source.texts[13];
  for (std::size_t i = 0; i < lamp.header.size(); ++i) lamp.header[i] = source.texts[14 + i];
  lamp.treePath = source.texts[1];
  lamp.standardSymbol = source.texts[2];
  lamp.scaledSymbol = source.texts[3];
}

int CatalogDataNumber(const std::string& section) {
  if (section.size() < 4) return -1;
  // Searching from position 3 ignores earlier underscores: "0123_a" gives 123, and "12_ab_c" is
  // cut to "12_ab", which reads as 12. A name that does not begin with a number gives 0.
  const auto underscore = section.find('_', 3);
  if (underscore == std::string::npos) return -1;
  return std::atoi(section.substr(0, underscore).c_str());
}

}  // namespace dadezuvo
