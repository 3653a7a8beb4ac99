/*
 * Turns member blocks and bolts into list rows and folds equal ones together. A member passes
 * through MakeMarkRow or MakeMetalRow and then the matching Add function, which searches the
 * vector from the front and either updates the first match or appends. Nothing is sorted, so the
 * first row met also fixes the values that later matches do not change.
 */
#include "girdex/lists/list_rows.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "girdex/base/records.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "girdex/documents/sheet_layout.h"
#include "girdex/documents/stamp.h"

namespace girdex {
namespace {

constexpr double kListSameSize = 0.1;
constexpr char kSectionLetter[] = "L";
constexpr char kListDocumentCode[] = "00-000-";

std::uint8_t QualityOf(const ProfileStruct& block) {
  // Outside these two standards the quality stays 0, so it cannot split rows in AddMetalRow.
  if (block.gost != kGost19771 && block.gost != kGost19772) return 0;
  return static_cast<std::uint8_t>(QualityCode(block));
}

}  // namespace

std::string CutToColumn(const std::string& text) { return StampField(text); }

double RoundToTenth(double x) {
  // Rounds the binary value as printed: 0.35 is stored slightly below itself and gives 0.3.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", x);
  return std::strtod(buffer, nullptr);
}

double AsTableGivesIt(double x) {
  if (!std::isfinite(x)) return x;
  const float single = static_cast<float>(x);
  if (!std::isfinite(single)) return x;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, single);
  double decimal = 0;
  // to_chars writes no terminating null, so the parse is bounded by written.ptr.
  std::from_chars(buffer, written.ptr, decimal);
  return decimal;
}

std::string SectionText(int gost, double width, double height, double thickness) {
  return kSectionLetter + ProfileSizeText(gost, width, height, thickness);
}

DataStruct MakeMarkRow(const ProfileStruct& block, float length) {
  DataStruct row;
  row.marking = CutToColumn(FieldText(block.marking));
  row.name = CutToColumn(FieldText(block.name));
  row.profile = SectionText(block.gost, block.width, block.height, block.thickness);
  row.lengthText = std::to_string(RoundTo5(length));
  row.quantity = block.quantity;
  // The 0.001 turns millimetres into metres. The mass uses the exact length, while the text above
  // shows the RoundTo5 one.
  row.unitMass = static_cast<double>(block.massPerMetre) * length * 0.001;
  row.totalMass = row.quantity * row.unitMass;
  return row;
}

MetalStruct MakeMetalRow(const ProfileStruct& block) {
  MetalStruct row;
  row.width = block.width;
  row.height = block.height;
  row.thickness = block.thickness;
  row.quality = QualityOf(block);
  row.gost = block.gost;
  // Measured between the block's end points, without the joints' end modifications that
  // MakeMarkRow's length includes. Ends 3000 and 4000 apart give 5000; two pieces at 10 per metre
  // then weigh 100.
  const double distance = std::hypot(static_cast<double>(block.x2) - block.x1, static_cast<double>(block.y2) - block.y1);
  row.mass = distance * (static_cast<double>(block.quantity) * block.massPerMetre) * 0.001;
  return row;
}

void AddMarkRow(std::vector<DataStruct>& rows, const DataStruct& row) {
  for (DataStruct& r : rows) {
    if (r.marking != row.marking) continue;
    r.quantity += row.quantity;
    // Two pieces of 10.0 joined by three of 10.4 total 50, not 51.2.
    r.totalMass = r.quantity * r.unitMass;
    return;
  }
  rows.push_back(row);
}

void AddMetalRow(std::vector<MetalStruct>& rows, const MetalStruct& row) {
  for (MetalStruct& r : rows) {
    // Sizes are compared with the stored row, which never moves: after width 100, 100.08 merges
    // but 100.16 starts a new row.
    if (std::fabs(r.width - row.width) < kListSameSize && std::fabs(r.height - row.height) < kListSameSize &&
        std::fabs(r.thickness - row.thickness) < kListSameSize && r.gost == row.gost && r.quality == row.quality) {
      r.mass += row.mass;
      return;
    }
  }
  rows.push_back(row);
}

void AddBoltRow(std::vector<DataBolt>& rows, const DataBolt& bolt) {
  const bool step = bolt.designation[0] == '\0';
  for (DataBolt& b : rows) {
    // The bound lets a designation fill its whole field without a terminating null.
    if (std::strncmp(b.designation, bolt.designation, sizeof b.designation) != 0) continue;
    // Step bolts carry no designation: one entry per diameter, or their nuts would be wrong.
    if (step && b.d != bolt.d) continue;
    b.count += bolt.count;
    return;
  }
  rows.push_back(bolt);
}

void AddDiameter(std::vector<DiamData>& diameters, const DataBolt& bolt) {
  for (DiamData& d : diameters) {
    if (d.diameter != bolt.d) continue;
    d.count += bolt.count;
    return;
  }
  diameters.push_back({bolt.d, bolt.count, bolt.nutMass, bolt.washerMass, bolt.springWasherMass});
}

std::string ListDocumentName(const std::string& project, const std::string& code) {
  return project + kListDocumentCode + code;
}

}  // namespace girdex
