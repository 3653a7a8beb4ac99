#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "dadezuvo/catalog/lamp_type_data.h"
#include "appbase/files/obj_lib_record.h"
#include "appbase/forms/list_drag.h"

namespace dadezuvo {

class CQvbChoiceView;

// The first record whose name column equals the name; -1 when none.
int FindRecordByName(const std::vector<CatalogRecord>& records, int nameColumn, const std::string& name);

// List 9021: the section's records that match the criteria and are not in the project, and those held
// back because the project holds their names. Sorted: an item's place says nothing about its record.
class CChoiceDbList : public appbase::CListDrag {
 public:
  explicit CChoiceDbList(ui::TComponent* owner);
  // The new item's index; -1 when the name is listed already or the record was held back.
  // The names listed and the project's, for a fill of an emptied list that keeps them itself.
  struct NameSets {
    std::unordered_set<std::string> listed, inProject;
  };
  int AddRecord(const std::string& name, const CatalogRecord& record, NameSets* names = nullptr);
  void Empty();
  void OnDrop() override;

  CQvbChoiceView* view = nullptr;
  std::vector<CatalogRecord> shown;
  std::vector<CatalogRecord> heldBack;
};

// List 9020: the project set, each record with the description of where it came from, in the order
// added.
class CChoiceProjectList : public appbase::CListDrag {
 public:
  explicit CChoiceProjectList(ui::TComponent* owner);
  void Append(const CatalogRecord& record, const appbase::CObjLibRecord& source);
  void RemoveAt(int index);
  void Empty();
  void OnDrop() override;

  CQvbChoiceView* view = nullptr;
  std::vector<appbase::CObjLibRecord> sources;
  std::vector<CatalogRecord> records;
};

}  // namespace dadezuvo
