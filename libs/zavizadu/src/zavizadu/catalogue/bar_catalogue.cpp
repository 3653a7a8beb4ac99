/*
 * Builds a list of steel classes and their diameters while the section reader loads the bar
 * library. Load calls OnRecord for each accepted row, which updates the class list and then lets
 * the base store the row. Lookups by class name and CreateBarSpec work on that data, so
 * EnsureLoaded has to run before them.
 */
#include "zavizadu/catalogue/bar_catalogue.h"

#include <algorithm>
#include <cstdlib>

#include "appbase/binding/lib_module.h"
#include "zavizadu/catalogue/bar_spec.h"
#include "zavizadu/base/arm_items.h"

namespace zavizadu {

void CBarCatalogue::OnRecord(std::vector<std::string> row) {
  const std::string name = row.size() > kFieldClass ? row[kFieldClass] : std::string();
  const std::int32_t diameter = row.size() > kFieldDiameter ? std::atoi(row[kFieldDiameter].c_str()) : 0;
  // A run of rows of one class needs a single lookup; a class that comes back later is found
  // again, not added twice.
  if (name != currentClass_) {
    currentClass_ = name;
    currentIndex_ = FindOrAddClass(name, true);
    if (classNames_.find(name + "\n") == std::string::npos) classNames_ += name + "\n";
  }
  CBarClass& bar = classes_[static_cast<std::size_t>(currentIndex_)];
  // Only the first row is kept for the class, while later ones add new diameters: 6, 8, 8, 10 give
  // the text "6\n8\n10\n".
  if (bar.catalogueRow.empty()) bar.catalogueRow = row;
  if (std::find(bar.diameters.begin(), bar.diameters.end(), diameter) == bar.diameters.end()) {
    bar.diameters.push_back(diameter);
    bar.diameterText += std::to_string(diameter) + "\n";
  }
  // Comes last because the row is moved away here.
  CQvbSectionReader::OnRecord(std::move(row));
}

void CBarCatalogue::EnsureLoaded() {
  // An empty class list means not loaded, so a load that found nothing is tried again on the next
  // call.
  if (!classes_.empty()) return;
  classes_.clear();
  classNames_.clear();
  // Back to the starting mark, so that the first row counts as a new class and sets currentIndex_
  // for the emptied list.
  currentClass_ = "@@&&**###";
  SetLibraryPath(appbase::GetLibDir() + kBarLibrary);
  Load();
  // Any data section's definitions ("DATA_X").
  std::string section = "DATA_X";
  appbase::ReadSpecDefs(LibraryPath(), section, specDefinitions_, true);
  // A block's header "[SPECIFICATION_n]" and its first line "SPECIFICATION_n" each start a
  // definition: the empty one would make an object of no columns.
  std::erase_if(specDefinitions_, [](const appbase::CTextList& d) { return d.columns.empty(); });
}

int CBarCatalogue::CreateBarSpec(const appbase::DocumentDriver& document, dt::reference object, const CArmItem& item,
                                 bool deleteOld) const {
  for (const CBarClass& barClass : classes_) {
    if (barClass.name != item.strClass) continue;
    // The row of the item's own diameter, where the catalogue has one: the class's first row would
    // name the first diameter in its texts (field 8 "Диаметр 6 ...").
    const std::string diameter = std::to_string(item.nDiameter);
    for (const auto& section : Sections()) {
      for (const auto& row : section->rows) {
        // Fields are compared as text: diameter 12 matches only a field that reads exactly "12".
        // Without a match the class's first row serves below.
        if (row.size() <= kFieldDiameter || row[kFieldClass] != item.strClass || row[kFieldDiameter] != diameter)
          continue;
        CBarClass own = barClass;
        own.catalogueRow = row;
        return zavizadu::CreateBarSpec(document, object, item, deleteOld, own, specDefinitions_);
      }
    }
    return zavizadu::CreateBarSpec(document, object, item, deleteOld, barClass, specDefinitions_);
  }
  return -1;
}

int CBarCatalogue::FindOrAddClass(const std::string& name, bool add) {
  for (std::size_t i = 0; i < classes_.size(); ++i) {
    if (classes_[i].name == name) return static_cast<int>(i);
  }
  if (!add) return -1;
  classes_.push_back({name, {}, {}, {}});
  return static_cast<int>(classes_.size() - 1);
}

std::string CBarCatalogue::GetDiameterText(const std::string& name) const {
  for (const auto& c : classes_) {
    if (c.name == name) return c.diameterText;
  }
  return "0";
}

const CBarClass* CBarCatalogue::GetCatalogueText(const std::string& name, std::string& text) const {
  for (const auto& c : classes_) {
    if (c.name != name) continue;
    text.clear();
    for (const auto& field : c.catalogueRow) text += field + "\n";
    return &c;
  }
  return nullptr;
}

}  // namespace zavizadu
