/*
 * Reads the parameter file section by section into the lists of `LightingTables`. Each read passes
 * its fields one at a time, with their column, to a lambda that assembles rows from them. The
 * lists are appended to and not cleared, so a second `Load` on the same object adds the rows
 * again.
 */
#include "dadezuvo/tables/lighting_tables.h"

#include <functional>

#include "appbase/text/number_text.h"
#include "appbase/text/section_tables.h"

namespace dadezuvo {

namespace {

// Hands every field of one section to a callback with its column.
class SectionReader final : public appbase::CTextSectionTable {
 public:
  explicit SectionReader(std::function<void(const std::string&, int)> onField) : onField_(std::move(onField)) {}
  void ParseRow(const std::string& field, int column) override { onField_(field, column); }

 private:
  std::function<void(const std::string&, int)> onField_;
};

bool ReadSection(const std::string& path, const char* section, int columns,
                 std::function<void(const std::string&, int)> onField) {
  SectionReader reader(std::move(onField));
  return reader.LoadSection(path, section, columns, columns > 1);
}

}  // namespace

bool LightingTables::Load(const std::string& path) {
  using appbase::StrToReal;
  const bool opened = ReadSection(path, kReflectionSection, 4, [&](const std::string& field, int column) {
    // Column 0 opens a new set and the later columns fill the last one, so a row that stops early
    // keeps zeros for the rest.
    if (column == 0) reflectances.push_back({field});
    if (reflectances.empty()) return;
    ReflectanceSet& set = reflectances.back();
    if (column == 1) set.ceiling = StrToReal(field);
    if (column == 2) set.wall = StrToReal(field);
    if (column == 3) set.floor = StrToReal(field);
  });
  // Only the first read decides the result; the later reads' results are ignored.
  if (!opened) return false;
  UseFactorRow row;
  ReadSection(path, kUseFactorSection, 6, [&](const std::string& field, int column) {
    switch (column) {
      // Starting from a fresh row clears the previous row's numbers.
      case 0: row = UseFactorRow{field}; break;
      case 1: row.ceiling = StrToReal(field); break;
      case 2: row.wall = StrToReal(field); break;
      case 3: row.floor = StrToReal(field); break;
      case 4: row.roomIndex = StrToReal(field); break;
      case 5:
        // The row is stored at its last column, so one without η never enters the table.
        row.eta = StrToReal(field);
        useFactors.push_back(row);
        break;
      default: break;
    }
  });
  const auto list = [&](std::vector<std::string>& into) {
    return [&into](const std::string& field, int) { into.push_back(field); };
  };
  ReadSection(path, kReserveSection, 1, list(reserveFactors));
  ReadSection(path, kIrregularitySection, 1, list(irregularityFactors));
  ReadSection(path, kLightLevelSection, 1, list(lightLevels));
  return true;
}

}  // namespace dadezuvo
