/*
 * Keeps the two lists of the choice dialog: visible names are sorted, while their records stand in
 * separate vectors and are found by name. The database list splits incoming records into those
 * shown and those held back because the project has the name. A drop on either list is passed to
 * the view, which moves the record across.
 */
#include "dadezuvo/forms/catalog/choice_lists.h"

#include "dadezuvo/forms/catalog/choice_view.h"

namespace dadezuvo {

int FindRecordByName(const std::vector<CatalogRecord>& records, int nameColumn, const std::string& name) {
  if (nameColumn < 0) return -1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CatalogRecord& record = records[i];
    // Records too short to have the name column are skipped, and of several equal names the first
    // one is found.
    if (static_cast<std::size_t>(nameColumn) < record.size() && record[static_cast<std::size_t>(nameColumn)] == name)
      return static_cast<int>(i);
  }
  return -1;
}

CChoiceDbList::CChoiceDbList(ui::TComponent* owner) : CListDrag(owner) { SetSorted(true); }

int CChoiceDbList::AddRecord(const std::string& name, const CatalogRecord& record, NameSets* names) {
  // With the sets given, one insert both tests the name and notes it, avoiding a search of the
  // list for each record. A name counts as listed even if its record is then held back, so a
  // second row of that name is refused.
  if (names ? !names->listed.insert(name).second : Items().IndexOf(name) >= 0) return -1;
  ui::TListBox* project = Partner();
  const bool inProject =
      project && (names ? names->inProject.count(name) > 0 : project->Items().IndexOf(name) >= 0);
  if (!inProject) {
    const int index = Items().Add(name);
    shown.push_back(record);
    return index;
  }
  const int nameColumn = view ? view->NameColumn() : -1;
  // One record per name is enough here, as MoveBack takes a single one out again.
  if (FindRecordByName(heldBack, nameColumn, name) < 0) heldBack.push_back(record);
  return -1;
}

void CChoiceDbList::Empty() {
  Clear();
  shown.clear();
  heldBack.clear();
}

void CChoiceDbList::OnDrop() {
  if (view) view->MoveToProject();
}

CChoiceProjectList::CChoiceProjectList(ui::TComponent* owner) : CListDrag(owner) { SetSorted(true); }

void CChoiceProjectList::Append(const CatalogRecord& record, const appbase::CObjLibRecord& from) {
  records.push_back(record);
  sources.push_back(from);
}

// The index is that of the record, not of the visible item, which the caller deletes itself.
// Record and source go together so that equal indexes keep belonging together.
void CChoiceProjectList::RemoveAt(int index) {
  if (index < 0 || index >= static_cast<int>(records.size())) return;
  records.erase(records.begin() + index);
  sources.erase(sources.begin() + index);
}

void CChoiceProjectList::Empty() {
  Clear();
  records.clear();
  sources.clear();
}

void CChoiceProjectList::OnDrop() {
  if (view) view->MoveBack();
}

}  // namespace dadezuvo
