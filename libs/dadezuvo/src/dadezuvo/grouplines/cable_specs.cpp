/*
 * Gathers the drawing's cables by mark, works out their lengths in whole metres and writes them as
 * specification objects of the host. CollectCableSpecs makes the entries, CableLengthOf fills and
 * caches an entry's length, and WriteCableSpecifications then goes through each group of each
 * entry and each variant given for it. The variants come either from DefaultCableVariant or from a
 * catalogue, and their byPosition flag decides how the columns are written.
 */
#include "dadezuvo/grouplines/cable_specs.h"

#include <algorithm>

#include "dadezuvo/grouplines/cable_groups.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"
#include "platform/paths.h"

namespace dadezuvo {
namespace {

constexpr int kSpecCableStyle = 900;
constexpr int kSpecColumnMark = 4;
constexpr int kSpecColumnName = 5;
constexpr int kSpecColumnUnit = 10;
constexpr int kSpecColumnQuantity = 6;
constexpr int kSpecFirstItem = 1;  // items count from 1
constexpr const char* kSpecUnit = "м";

}  // namespace

std::string CompleteStyleLibrary(const std::string& path) {
  // A relative path is the host's to complete, against its own folder.
  if (path.empty() || platform::IsAbsolutePath(path)) return path;
  return dt::FullPathOf(dt::kFolderRoot, path);
}

int CableSpecLength(double sumMm, double reserve) {
  // With a reserve of 0.1, 12340 mm give 13.574 m, plus 0.999 is 14.573, cut to 14. Exactly 12000
  // mm without reserve stay 12, and a sum of 0 stays 0.
  return static_cast<int>((1.0 + reserve) * sumMm * 0.001 + 0.999);
}

CCableSpecVariant DefaultCableVariant(const std::string& styleLibrary, const std::string& mark) {
  CCableSpecVariant variant;
  variant.library = styleLibrary;
  variant.style = kSpecCableStyle;
  variant.section = kCableSpecSection;
  variant.columns = {{kSpecColumnName, "Кабель " + mark}, {kSpecColumnMark, mark}, {kSpecColumnUnit, kSpecUnit}};
  return variant;
}

std::vector<CCableSpecEntry> CollectCableSpecs() {
  std::vector<CCableSpecEntry> cables;
  for (const CCableGroup& g : FindCableGroups()) {
    auto known = std::find_if(cables.begin(), cables.end(), [&](const CCableSpecEntry& e) { return e.mark == g.mark; });
    if (known == cables.end()) known = cables.insert(cables.end(), {g.mark, g.group, {}, 0});
    // A new entry is inserted with an empty list, so this line adds the group for new and known
    // marks alike and the first group is not listed twice.
    known->groups.push_back(g.group);
  }
  return cables;
}

int CableGroupLength(dt::reference group, double reserve) {
  double sum = 0;
  if (group != 0 && dt::ExistObj(group))
    for (const dt::reference object : dt::GroupObjects(group)) sum += SegmentLength(object);
  return CableSpecLength(sum, reserve);
}

int CableLengthOf(CCableSpecEntry& cable, double reserve) {
  // The cached length keeps the reserve of the call that computed it; another reserve takes effect
  // only after length is set back to 0.
  if (cable.length != 0) return cable.length;
  if (cable.groups.empty() && cable.group != 0) cable.groups.push_back(cable.group);
  // Each group is rounded by itself: two cables of 10.2 m give 11 + 11 = 22, not the 21 of their
  // sum.
  for (const dt::reference group : cable.groups) cable.length += CableGroupLength(group, reserve);
  return cable.length;
}

namespace {

void WriteVariantColumns(const CCableSpecVariant& v) {
  for (const auto& [column, text] : v.columns) {
    if (v.byPosition) dt::SpcColumnValue(column, kSpecFirstItem, text, dt::kSpcValueText);
    else dt::SpcChangeValue(column, kSpecFirstItem, text, dt::kSpcValueText);
  }
}

}  // namespace

int WriteCableSpecifications(std::vector<CCableSpecEntry>& cables, double reserve,
                             const std::vector<std::vector<CCableSpecVariant>>& variants) {
  int written = 0;
  // Variants are matched to cables by index, so both lists must be in the same order; entries
  // beyond the shorter list are not written.
  for (std::size_t i = 0; i < cables.size() && i < variants.size(); ++i) {
    CCableSpecEntry& cable = cables[i];
    if (CableLengthOf(cable, reserve) == 0) continue;
    for (const dt::reference group : cable.groups) {
      const int length = CableGroupLength(group, reserve);
      if (length == 0 || group == 0 || !dt::ExistObj(group)) continue;
      const std::string quantity = std::to_string(length);
      for (const CCableSpecVariant& v : variants[i]) {
        const dt::reference existing = dt::GetSpcObjForGeom(v.library, v.style, group, dt::kSpcGeometry, 1);
        if (existing != 0 && dt::SpcObjectEdit(existing)) {
          // An object already linked to the group gets a new quantity and keeps its other columns
          // as they stand.
          dt::SpcChangeValue(kSpecColumnQuantity, kSpecFirstItem, quantity, dt::kSpcValueText);
          if (dt::SpcObjectEnd() != 0) ++written;
          continue;
        }
        if (!dt::SpcObjectCreate(v.library, v.style, v.section, v.subsection, 0, 0)) continue;
        WriteVariantColumns(v);
        dt::SpcChangeValue(kSpecColumnQuantity, kSpecFirstItem, quantity, dt::kSpcValueText);
        // Links the new object to the group, the link by which the lookup above finds it on the
        // next write.
        dt::SpcIncludeReference(group, dt::kSpcGeometry);
        if (dt::SpcObjectEnd() != 0) ++written;
      }
    }
  }
  return written;
}

}  // namespace dadezuvo
