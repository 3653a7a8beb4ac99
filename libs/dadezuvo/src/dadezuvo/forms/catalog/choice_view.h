#pragma once

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "dadezuvo/forms/catalog/choice_lists.h"
#include "dadezuvo/catalog/lamp_type_data.h"
#include "appbase/files/obj_lib_record.h"
#include "appbase/files/qvb_file.h"

namespace ui {
class TControl;
}
namespace appbase {
class CPictureWnd;
}

namespace dadezuvo {

// The text of a criterion that takes every value (string 9066).
inline constexpr const char* kAnyValue = "Не определено";
// Records filtered at once without a progress window.
inline constexpr int kQuietFilterRecords = 500;
// Numbers of a criterion agree within this.
inline constexpr double kCriterionTolerance = 0.001;

// A plain file name inside a catalogue folder: no separator, no drive and no "..". Names a catalogue
// record gives for its picture or leaflet are opened only when they pass.
bool IsPlainFileName(const std::string& name);

// The records of one catalogue section with the criteria that narrow them, driving the database list
// (9021), the project list (9020), the picture window and the document button of a choice dialog.
class CQvbChoiceView : public appbase::CQvbItems {
 public:
  CQvbChoiceView();
  ~CQvbChoiceView() override;

  void Setup(const std::string& libraryPath, const std::string& section, const std::string& typeString,
             int columnCount, int nameColumn, int pictureColumn, int documentColumn);
  void AddCriterion(int column, const std::string& text, bool replace);

  // Reads the current section (rereads it after the first load); false with the lists cleared when it
  // gives no record or the type string is of another size.
  bool LoadSection();
  // The section of a tree row (its index in the reader's rows); a row without data clears the lists.
  bool SelectSection(int treeRow);
  void ApplyCriteria();
  void ClearLists();
  // A criterion chosen in the grid (rows from 1); the records are filtered by ApplyCriteria.
  void SetCriterion(int row, const std::string& text);
  void ClearCriteria();

  void MoveToProject();
  void MoveBack();
  int ShowRecord(ui::TListBox* list, const std::string& name, int index, const std::vector<CatalogRecord>& records,
                 int recordIndex);
  virtual bool CurrentRecord(CatalogRecord& out);
  virtual bool Matches(const CatalogRecord& record) const;
  virtual bool IsTextCriterion(int row) const;
  virtual bool TypeIdAccepts(const std::string& value, int column) const;
  virtual bool AcceptColumn(const std::string& /*value*/, int /*column*/) { return true; }
  virtual void EnableDocument(bool on);
  virtual bool ShowCover();
  virtual bool ShowRecordPicture(const CatalogRecord& record);
  bool ShowSysPicture(const std::string& name);
  // The leaflet of the current record, when its name is plain and the file exists; empty otherwise.
  std::string DocumentPath();
  bool OpenDocument();
  virtual void AfterRecord() {}

  void OnDataRow(const std::string& line) override;

  // Catalogue folder paths of a record's picture and leaflet; empty for a name that is not plain.
  std::string PicturePath(const std::string& name) const;
  std::string LeafletPath(const std::string& name) const;

  // Controls it drives (not owned; any may be missing).
  CChoiceDbList* dbList = nullptr;
  CChoiceProjectList* projectList = nullptr;
  appbase::CPictureWnd* picture = nullptr;
  ui::TControl* documentButton = nullptr;
  ui::TControl* refreshButton = nullptr;

  std::string typeId;
  appbase::CObjLibRecord source;
  std::vector<CatalogRecord> records;

  const std::vector<int>& CriterionColumns() const { return criterionColumns_; }
  const std::vector<std::string>& Criteria() const { return criteria_; }
  const std::vector<std::vector<std::string>>& ValueLists() const { return valueLists_; }
  // The drop-down text of a criterion row: the values, each followed by a line break.
  std::string ValueListText(int row) const;
  bool Loaded() const { return loaded_; }
  int NameColumn() const { return nameColumn_; }
  const std::string& Folder() const { return folder_; }
  // The last picture shown: a record's, the cover's, or empty.
  const std::string& ShownPicture() const { return shownPicture_; }
  int ProgressRuns() const { return progressRuns_; }

 protected:
  void AddValue(int column, const std::string& value);
  void BuildValueLists();
  void SortValueLists();
  const std::string& NameOf(const CatalogRecord& record) const;

  bool loaded_ = false;
  std::vector<int> criterionColumns_;
  int lowColumn_ = 10000, highColumn_ = -1;
  std::vector<std::vector<std::string>> valueLists_;
  // The values each list holds, to tell a new one in constant or logarithmic time.
  struct KnownValues {
    std::unordered_set<std::string> texts;
    std::set<double> numbers;
  };
  std::vector<KnownValues> knownValues_;
  std::vector<std::string> criteria_;
  int columnCount_ = 0, nameColumn_ = -1, pictureColumn_ = -1, documentColumn_ = -1;
  std::string typeString_;
  std::string folder_, database_;
  std::string shownPicture_;
  int progressRuns_ = 0;
};

}  // namespace dadezuvo
