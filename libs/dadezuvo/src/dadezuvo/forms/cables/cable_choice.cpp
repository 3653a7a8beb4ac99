/*
 * Fits the shared catalogue choice to cables: as each row is read, the view gathers its columns
 * and asks the cable tables whether that cable carries the design current. The dialog builds this
 * view before the base initialises, since the base would otherwise create a plain one. Accepted
 * marks collect in one process-wide list. On OK the project list is written back to the caller's
 * set, its currents are rebuilt from that list, and the view's records go into a process-wide
 * cache that the next choice reuses under equal conditions.
 */
#include "dadezuvo/forms/cables/cable_choice.h"

#include <algorithm>
#include <cmath>

#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

constexpr int kCableChoiceHelp = 2037;
constexpr int kFirstCableCriterionTitle = 9241;
constexpr int kCablePictureColumn = 3, kCableDocumentColumn = 4;

}  // namespace

bool CQvbCableView::AcceptColumn(const std::string& value, int column) {
  switch (column) {
    case kCableMarkColumn: mark_ = value; return true;
    case kCableKindColumn: kind_ = value; return true;
    case kCableCoresColumn: cores_ = value; return true;
    case kCableSectionColumn: section_ = value; return true;
    case kCableMaterialColumn: material_ = value; return true;
    case kCableInsulationColumn: insulation_ = value; return true;
    case kCableTemperatureColumn: {
      // The normalised conductor temperature is a whole number.
      const double temperature = static_cast<int>(appbase::StrToReal(value));
      // The check uses the fields stored from earlier columns of the same row. OnDataRow passes
      // columns in ascending order, so kind, material, insulation, cores and section must all come
      // before the temperature column.
      double permissible = 0;
      if (!tables_.CheckCable(designCurrent_, temperature, {kind_, material_, insulation_, "", cores_, section_, 0},
                              permissible, true))
        return false;
      // Entries are added for each cable that passes, whether or not the user later picks it;
      // UpdateSetCurrents sorts out by mark which ones belong to the set.
      accepted_.push_back({mark_, permissible});
      return true;
    }
    default: return true;
  }
}

// Rows count from 1, so rows 1 to 4 are compared as text and row 5 onwards as numbers.
bool CQvbCableView::IsTextCriterion(int row) const { return row < kFirstNumericCableCriterion; }

CDlgChoiceCable::CDlgChoiceCable(double designCurrent, CCableSet& set, CCableTables* tables)
    : CDlgChoiceBase(ChoiceLayout(kDialogId, "Выбор кабеля", kCableChoiceHelp), kCableLibrarySlot),
      designCurrent_(designCurrent),
      set_(set),
      tables_(tables) {}

bool CDlgChoiceCable::OnInitDialog() {
  CCableTables& tables = tables_ ? *tables_ : *GetCableTables();
  auto view = std::make_unique<CQvbCableView>(tables, designCurrent_, AcceptedCables());
  const CCfgDovozoze& settings = App().settings;
  view->typeId = settings.typeIdCable;
  // Criteria are appended, so the array order fixes the grid rows: row 5 reads the fifth entry,
  // column 18, which is also the first row compared as a number.
  for (int column : kCableCriterionColumns) view->AddCriterion(column, kAnyValue, false);
  const LibrarySlot& slot = settings.slots[kCableLibrarySlot];
  view->Setup(slot.current, slot.dataSection, kCableRecordTypes, kCableColumns, kCableMarkColumn, kCablePictureColumn,
              kCableDocumentColumn);
  // LoadSection reads the database only when it finds no records on its first run. Handing over
  // the cached ones therefore skips both the reading and the current check, and adds nothing to
  // the accepted list.
  if (CableRecordsCache().Fits(slot.current, slot.dataSection, designCurrent_, settings))
    view->records = CableRecordsCache().records;
  view_ = std::move(view);
  // Must be set before the base call below, which passes it on to the criteria grid.
  firstTitleId_ = kFirstCableCriterionTitle;
  return CDlgChoiceBase::OnInitDialog();
}

void CDlgChoiceCable::FillProjectList() {
  if (!projectList_) return;
  projectList_->Empty();
  for (std::size_t i = 0; i < set_.records.size(); ++i) {
    // A set with fewer sources than records gets blank sources, so that the two vectors of the
    // project list stay the same length.
    projectList_->Append(set_.records[i], i < set_.sources.size() ? set_.sources[i] : appbase::CObjLibRecord());
    const CatalogRecord& record = set_.records[i];
    projectList_->Items().Add(record.size() > kCableMarkColumn ? record[kCableMarkColumn] : std::string());
  }
  // Done after the filling, because the list is sorted and an item's index can shift with each
  // name added.
  projectList_->SetItemIndex(projectList_->Items().IndexOf(chosenName));
}

bool CDlgChoiceCable::CanClose(bool ok) {
  // The base goes first because it settles chosenName, which is copied into the set below. On
  // Cancel or a refused close the caller's set stays as it was.
  const bool closes = CDlgChoiceBase::CanClose(ok);
  if (!ok || !closes || !projectList_) return closes;
  set_.chosenMark = chosenName;
  set_.records = projectList_->records;
  set_.sources = projectList_->sources;
  // The records must already be replaced here, since the currents are filtered by the marks of the
  // new records.
  UpdateSetCurrents(set_, kCableMarkColumn, AcceptedCables());
  CCableRecordsCache& cache = CableRecordsCache();
  // Clearing first means that an OK with no loaded records leaves an empty cache, which never
  // fits, rather than the records of an earlier choice.
  cache.Clear();
  if (view_ && !view_->records.empty()) {
    const CCfgDovozoze& settings = App().settings;
    const LibrarySlot& slot = settings.slots[kCableLibrarySlot];
    // The values fill the struct by position. Swapping its fields current and temperature would
    // still compile but store each in the other's place.
    cache = {slot.current, slot.dataSection, settings.protectCasing, designCurrent_, settings.temperature,
             settings.layering, view_->records};
  }
  return closes;
}

// With records A and B, currents {A 50, C 30} and accepted {B 40, A 55}, C is dropped as its mark
// has left the set, then B 40 and A 55 are appended, giving {A 50, B 40, A 55}.
void UpdateSetCurrents(CCableSet& set, int markColumn, const std::vector<CMarkCurrent>& accepted) {
  if (set.records.empty()) {
    set.currents.clear();
    return;
  }
  const auto markOf = [&](const CatalogRecord& record) {
    return static_cast<std::size_t>(markColumn) < record.size() ? record[static_cast<std::size_t>(markColumn)]
                                                                 : std::string();
  };
  const auto inSet = [&](const std::string& mark) {
    return std::any_of(set.records.begin(), set.records.end(), [&](const CatalogRecord& r) { return markOf(r) == mark; });
  };
  std::erase_if(set.currents, [&](const CMarkCurrent& entry) { return !inSet(entry.mark); });
  // Counts just the entries appended here, not those kept above, and stops at the number of
  // records.
  std::size_t appended = 0;
  for (const CMarkCurrent& entry : accepted) {
    if (appended >= set.records.size()) break;
    for (const CatalogRecord& record : set.records) {
      if (appended >= set.records.size()) break;
      if (markOf(record) != entry.mark) continue;
      set.currents.push_back(entry);
      ++appended;
    }
  }
}

// Texts and layering must be equal, while current and temperature may differ by less than 1e-9, so
// that rounding noise does not force a new reading.
bool CCableRecordsCache::Fits(const std::string& lib, const std::string& sec, double designCurrent,
                              const CCfgDovozoze& settings) const {
  return !records.empty() && lib == library && sec == section && std::fabs(designCurrent - current) < 1e-9 &&
         settings.protectCasing == sheath && std::fabs(settings.temperature - temperature) < 1e-9 &&
         settings.layering == layering;
}

CCableRecordsCache& CableRecordsCache() {
  static CCableRecordsCache cache;
  return cache;
}

// One list for the whole process, handed out by reference: a view built on it keeps writing to the
// same list, and clearing it affects every holder.
std::vector<CMarkCurrent>& AcceptedCables() {
  static std::vector<CMarkCurrent> accepted;
  return accepted;
}

// The dialog holds the set by reference and writes to it when it closes with OK. The chosen name
// must be given before the dialog runs, as the project list selects it during initialisation.
bool ChooseCable(double designCurrent, int x, int y, CCableSet& set) {
  CDlgChoiceCable dialog(designCurrent, set);
  dialog.x = x;
  dialog.y = y;
  dialog.chosenName = set.chosenMark;
  return dialog.DoModalOk();
}

}  // namespace dadezuvo
