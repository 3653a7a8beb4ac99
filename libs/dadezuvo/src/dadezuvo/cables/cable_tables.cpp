/*
 * Loads the cable sections of the parameter file and answers whether a cable carries a required
 * current under the chosen laying conditions. ParseRow receives one field at a time and collects a
 * row in scratch members; current rows then go into a four-level tree, the other sections into
 * flat lists. CheckCable takes the leaves of the current selection, MatchRow finds the cable's row
 * in them, and GetTempFactor supplies the correction from a cache kept per factor table.
 * BuildSheathList filters the tree by the catalogue kinds, so these must be added before it runs.
 */
#include "dadezuvo/cables/cable_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dadezuvo/settings/cfg_dovozoze.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

bool CableHas(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

int CableInt(const std::string& text) { return std::atoi(text.c_str()); }

// A row's cores text that reads as no number or as 0 matches any cable.
const std::string& CoresToCompare(const CCableRow& row, const CCableRow& cable) {
  return CableInt(row.cores) != 0 ? row.cores : cable.cores;
}

}  // namespace

bool CCableTables::LoadFile(const std::string& path) {
  // The numbers equal the highest column ParseRow reads of the section plus one: the currents end
  // at column 14, hence 15.
  AddSection(kContinuousCurrentSection, 15, true, true);
  AddSection(kAirFactorSection, 3, true, false);
  AddSection(kGroundFactorSection, 3, true, false);
  AddSection(kVoltageSection, 1, true, false);
  AddSection(kConnectionSection, 3, true, false);
  AddSection(kGroupMarkerSection, 1, true, false);
  current_.name = appbase::kBetweenSections;
  return LoadSections(path);
}

// Fields wait in scratch members between calls, so the columns of a row must arrive in ascending
// order. Reading the last used column stores the row; columns without a case, such as 8 or 13, are
// dropped.
void CCableTables::ParseRow(const std::string& field, int column) {
  const std::string& name = Current().name;
  if (CableHas(name, kContinuousCurrentSection)) {
    switch (column) {
      case 0: scratch_.kind = field; break;
      case 1: scratch_.material = field; break;
      case 2: scratch_.insulation = field; break;
      case 3: scratchSheath_ = field; break;
      case 4: scratch_.cores = field; break;
      case 5: scratchBundle_ = CableInt(field); break;
      case 6: scratchLaying_ = field; break;
      case 7: scratchLayering_ = CableInt(field); break;
      case 9: scratch_.environment = field; break;
      case 12: scratch_.section = field; break;
      case 14:
        scratch_.current = appbase::StrToReal(field);
        AddCurrentRow();
        break;
      default: break;
    }
  } else if (CableHas(name, kAirFactorSection) || CableHas(name, kGroundFactorSection)) {
    if (column == 0) scratchFactor_.ambient = CableInt(field);
    if (column == 1) scratchFactor_.conductor = CableInt(field);
    if (column == 2) {
      scratchFactor_.factor = appbase::StrToReal(field);
      (CableHas(name, kAirFactorSection) ? air_ : ground_).push_back(scratchFactor_);
    }
  } else if (CableHas(name, kVoltageSection)) {
    if (column == 0) voltages.push_back(field);
  } else if (CableHas(name, kConnectionSection)) {
    // Two fields make one decimal key: "3" and "12" become "3.12", stored as 3.12 with the code
    // from column 2.
    if (column == 0) scratchKey_ = field + ".";
    if (column == 1) scratchKey_ += field;
    if (column == 2) connections.push_back({CableInt(field), std::atof(scratchKey_.c_str())});
  } else if (CableHas(name, kGroupMarkerSection)) {
    if (column == 0) groupMarker = field;
  }
}

void CCableTables::AddCurrentRow() {
  // The tree nests layering above bundle and laying although its column comes after theirs, so the
  // row can be placed only once all four keys are read.
  tree_.Get(scratchSheath_).Get(scratchLayering_).Get(scratchBundle_).Get(scratchLaying_).push_back(scratch_);
}

void CCableTables::AddCatalogueKind(const CCableRow& kind) {
  std::string key = kind.kind;
  // The separator keeps neighbouring texts apart: without it "ab" with "c" and "a" with "bc" would
  // give the same key.
  for (const std::string* text : {&kind.material, &kind.insulation, &kind.cores}) key += '\x1f' + *text;
  std::vector<double>& sections = kindIndex_[key];
  const double section = appbase::StrToReal(kind.section);
  // Sections compare as numbers, so 2.5 and 2.50 count as one cross-section.
  for (const double known : sections)
    if (std::fabs(known - section) < 0.001) return;
  sections.push_back(section);
  catalogueKinds.push_back(kind);
}

void CCableTables::ClearCatalogue() {
  catalogueKinds.clear();
  // The index must be emptied with the list: sections left in it would make AddCatalogueKind turn
  // away kinds that are no longer listed.
  kindIndex_.clear();
  fragments.clear();
}

bool CCableTables::HasCatalogueKind(const CCableLeaf& leaf) const {
  double unused = 0;
  // MatchRow is not const because its temperature lookup changes the caches and the settings. With
  // check false it returns before that lookup, so nothing is modified here.
  auto* self = const_cast<CCableTables*>(this);
  return std::any_of(catalogueKinds.begin(), catalogueKinds.end(), [&](const CCableRow& kind) {
    return self->MatchRow(0, kind.current, leaf, kind, unused, false);
  });
}

// This and the next two functions each go down one tree level and stop at the first hit; a node
// without children gives false.
bool CCableTables::AnyLayingHasKind(const CLayingNode& node) const {
  return std::any_of(node.children.begin(), node.children.end(), [&](const auto& c) { return HasCatalogueKind(*c); });
}
bool CCableTables::AnyBundleHasKind(const CBundleNode& node) const {
  return std::any_of(node.children.begin(), node.children.end(), [&](const auto& c) { return AnyLayingHasKind(*c); });
}
bool CCableTables::AnyLayeringHasKind(const CLayeringNode& node) const {
  return std::any_of(node.children.begin(), node.children.end(), [&](const auto& c) { return AnyBundleHasKind(*c); });
}

// Keeps the sheaths in tree order and relies on keys and children sharing their index. An empty
// catalogue gives an empty list.
void CCableTables::BuildSheathList() {
  availableSheaths.clear();
  for (std::size_t i = 0; i < tree_.keys.size(); ++i)
    if (AnyLayeringHasKind(*tree_.children[i])) availableSheaths.push_back(tree_.keys[i]);
}

// With check false a row of the same cable is enough. With check true the corrected current must
// exceed the required one: 100 at factor 0.5 gives 50, which passes for 49 and fails for 50. The
// permissible current is written only on that success.
bool CCableTables::MatchRow(double required, double conductorTemp, const CCableLeaf& leaf, const CCableRow& cable,
                            double& permissible, bool check) {
  for (const CCableRow& row : leaf) {
    if (row.kind != cable.kind || row.material != cable.material || row.insulation != cable.insulation ||
        CoresToCompare(row, cable) != cable.cores)
      continue;
    if (std::fabs(appbase::StrToReal(row.section) - appbase::StrToReal(cable.section)) >= 0.001) continue;
    if (!check) return true;
    double factor = 0;
    // A row without a factor is passed over, so a later row for another environment can still
    // decide.
    if (!GetTempFactor(row.environment, conductorTemp, factor)) continue;
    // The first row that matches and has a factor decides: later rows are not tried.
    const double current = factor * row.current;
    if (current > required) {
      permissible = current;
      return true;
    }
    return false;
  }
  return false;
}

bool CCableTables::CheckCable(double required, double conductorTemp, const CCableRow& cable, double& permissible,
                              bool check) {
  const auto empty = [](const CCableLeaf* leaf) { return !leaf || leaf->empty(); };
  // Without a usable selection one is made here, restricted to catalogue kinds; it may still leave
  // both leaves empty, hence the second test.
  if (!sheath || (empty(commonLeaf) && empty(specificLeaf))) SelectSheath(true);
  if (empty(commonLeaf) && empty(specificLeaf)) return false;
  // The specific leaf goes first, but its refusal is not final: the common leaf may still accept
  // the cable.
  if (specificLeaf && MatchRow(required, conductorTemp, *specificLeaf, cable, permissible, check)) return true;
  return commonLeaf && MatchRow(required, conductorTemp, *commonLeaf, cable, permissible, check);
}

// Keys are computed decimals, so they compare with a tolerance of half a thousandth; 0 means that
// no entry matched.
int CCableTables::ConnectionCode(double key) const {
  for (const CConnectionEntry& entry : connections)
    if (std::fabs(entry.key - key) < 0.0005) return entry.code;
  return 0;
}

std::vector<int> CCableTables::LayeringKeys(const std::string& sheathKey) const {
  const CLayeringNode* node = tree_.Find(sheathKey);
  return node ? node->keys : std::vector<int>{};
}

// Temperature factors.

bool CCableTables::GetTempFactor(const std::string& environment, double conductorTemp, double& factor) {
  const bool air = CableHas(environment, kAirFactorSection);
  // The chosen table's name is left in the settings even when the lookup then fails.
  settings_.tFactorSection = air ? kAirFactorSection : kGroundFactorSection;
  const std::vector<CFactorEntry>& list = air ? air_ : ground_;
  CFactorCache& cache = air ? airCache_ : groundCache_;
  if (list.empty()) return false;
  // A changed ambient temperature or table forces a new column choice. The stored factor is reused
  // only when both are unchanged and the conductor temperature is within 0.01.
  if (std::fabs(cache.ambient - settings_.temperature) > 0.001 || cache.table != settings_.tFactorSection) {
    cache.ambient = settings_.temperature;
    cache.table = settings_.tFactorSection;
    cache.column = ChooseAmbientColumn(list);
  } else if (std::fabs(cache.conductor - conductorTemp) < 0.01 && cache.factor >= 0.0001) {
    factor = cache.factor;
    return true;
  }
  cache.conductor = conductorTemp;
  // The nearest conductor row strictly below the requested temperature; the first on a tie.
  const CFactorEntry* best = nullptr;
  // With rows 60, 65, 70 and 80, a request for 70 takes 65.
  for (const CFactorEntry& entry : list) {
    if (entry.ambient != cache.column) continue;
    const double below = conductorTemp - entry.conductor;
    if (below <= 0 || below >= 1000) continue;
    if (!best || entry.conductor > best->conductor) best = &entry;
  }
  if (!best) return false;
  cache.factor = best->factor;
  factor = best->factor;
  return true;
}

// Takes the nearest column strictly above the ambient temperature, or the greatest one when none
// is above. With columns 20, 25 and 30, a temperature of 22 gives 25, 25 gives 30, and 35 gives
// 30. The list must not be empty, which the caller checks.
int CCableTables::ChooseAmbientColumn(const std::vector<CFactorEntry>& list) const {
  const double t = settings_.temperature;
  const CFactorEntry* above = nullptr;
  int greatest = list.front().ambient;
  for (const CFactorEntry& entry : list) {
    greatest = std::max(greatest, entry.ambient);
    const double over = entry.ambient - t;
    if (over > 0 && over < 1000 && (!above || entry.ambient < above->ambient)) above = &entry;
  }
  return above ? above->ambient : greatest;
}

}  // namespace dadezuvo
