#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "appbase/files/obj_lib_record.h"
#include "appbase/text/str_lists.h"
#include "appbase/text/text_fields.h"
#include "appbase/text/text_table.h"

namespace ui {
class TTreeView;
class TTreeNode;
}  // namespace ui

namespace appbase {

// The catalogue database of a fragment library: for a path ending in "lfr" the folder is the path less
// its extension followed by "\", and the database that folder, the library's name in lower case and
// ".qvb" (D:\Cat\Lamps.LFR: D:\Cat\Lamps\lamps.qvb). False for another path.
bool GetQvbPaths(const std::string& libraryPath, std::string& folder, std::string& database);
// The values of one type-size line of a data section: a text in double quotes, a number up to the
// next blank (or a number the older files still quote).
std::vector<std::string> QvbRowValues(const std::string& line);

// The reader of the data sections of a catalogue database: the rows of the wanted sections whose
// "TYPES=" line is wanted, with each section's description lines.
class CQvbFile : public CTextTable {
 public:
  virtual void AddSectionName(const std::string& name, bool clearFirst);
  virtual void AddTypes(const std::string& types, bool clearFirst);
  virtual bool IsWantedSection(const std::string& line);
  virtual bool IsWantedTypes(const std::string& line);
  virtual void OnDataRow(const std::string& line) = 0;
  virtual bool StopAtSectionEnd() { return true; }
  virtual int OnComment(const std::string& line);
  virtual int OnEdit(const std::string& line);
  virtual bool ReadData(const std::string& databasePath);
  virtual bool StopAfterRow() { return false; }

  const std::string& SectionName() const { return sectionName_; }
  const std::string& TypesLine() const { return typesLine_; }
  const std::string& Comment(int n) const { return n == 1 ? comment1_ : comment2_; }
  const std::string& Edit(int n) const { return n == 1 ? edit1_ : n == 2 ? edit2_ : edit3_; }

 protected:
  void ClearDescription();

  std::int32_t value1_ = 0, value2_ = 0;  // for derived readers
  std::string sectionName_ = kNoSection;
  std::string typesLine_, lastTypes_;
  std::string comment1_, comment2_, edit1_, edit2_, edit3_;
  std::string wantedSections_, wantedTypes_;

 public:
  static constexpr const char* kNoSection = "[DATA_XYZ]";
};

// One element-tree row: state 0 not shown, 1 a group shown because an element below it has data,
// 2 an element with data.
struct CQvbTreeItem {
  std::int32_t value = 0;
  std::int32_t id = -1;
  std::int32_t parent = -1;
  std::string name;
  std::array<std::string, 11> columns;
  std::string dataSection;
  std::int32_t state = 0;
};

// The element tree of a catalogue database, shown in a tree view.
class CQvbItems : public CQvbFile {
 public:
  void OnDataRow(const std::string& /*line*/) override {}
  // Reads the tree of the library's database (the one read before when the path is empty) and fills the
  // tree view with the groups and elements that lead to data, selecting the current section's element.
  virtual bool LoadTree(ui::TTreeView* tree, const std::string& libraryPath, const std::string& currentSection);
  // The tree row of a data section: its first two column texts and its path "|top|...|row|".
  bool FindBySection(const std::string& section, std::string& first, std::string& second, std::string& path) const;
  bool FindByName(const std::string& name, std::string& path) const;

  const std::vector<CQvbTreeItem>& Rows() const { return treeRows_; }
  ui::TTreeNode* FirstElementItem() const { return firstElement_; }
  const std::string& DatabasePath() const { return databasePath_; }

 protected:
  void MarkGroups(std::int32_t id);
  void FillTree(std::int32_t parent, ui::TTreeNode*& selected, ui::TTreeNode* parentItem, std::vector<bool>& seen);
  std::string PathOf(std::size_t row) const;

  std::vector<CQvbTreeItem> treeRows_;
  std::vector<std::int32_t> groupIds_;
  // The rows of each id and of each parent, in file order, so that a tree of many rows (a long chain
  // of groups too) is walked in linear time and without deep recursion.
  std::unordered_map<std::int32_t, std::vector<std::size_t>> rowsOfId_, rowsOfParent_;
  std::unordered_set<std::int32_t> markedIds_;
  std::string databasePath_, databaseFolder_, currentSection_;
  ui::TTreeView* tree_ = nullptr;
  ui::TTreeNode* firstElement_ = nullptr;
};

// One filter or condition on a column; the text holds alternatives separated by line feeds.
struct CTextRef {
  std::string text;
  std::int32_t column = 0;
  bool alternatives = false;
  std::int32_t position = -1;
  char separator = 0;
};

// The filtered rows of the wanted sections as string tables, each with a copy of the section's
// description record.
class CQvbTree : public CQvbItems {
 public:
  void OnDataRow(const std::string& line) override;
  int OnComment(const std::string& line) override;
  int OnEdit(const std::string& line) override;
  virtual void AddFilter(const std::string& text, int column, bool clearFirst);
  virtual bool CheckField(const std::string& token, int column) const;
  // Collects the rows of the database of the library the record names (the one read before when it
  // names none); false for a column count of 0 or a library without a database path.
  bool ReadRecords(const CObjLibRecord& record, bool clearFirst, int columns);

  const CStrTable& CollectedRows() const { return collected_; }
  const std::vector<CObjLibRecord>& CollectedRecords() const { return records_; }

 protected:
  std::vector<CTextRef> filters_;
  CTextRef adding_;
  CTextFields fields_;
  CStrList row_;
  CObjLibRecord description_;
  std::vector<CObjLibRecord> records_;
  CStrTable collected_;
};

// Whether the library's database holds the text inside the section named by the section text.
bool QvbSectionHasText(const std::string& libraryPath, const std::string& section, const std::string& text);

// One column formula of a specification definition.
struct CStrIdItem {
  std::int32_t column = 0;
  std::string formula;
};

// One specification definition of a catalogue database.
struct CTextList {
  std::string libName;
  std::int32_t number = -1;
  std::int32_t firstPart = -1;
  std::int32_t secondPart = 0;
  std::vector<CStrIdItem> columns;
};

// The specification definitions that apply to one data section (its formulas tagged "[n]"); the
// section name becomes the database line that holds it. True when a definition was read.
bool ReadSpecDefs(const std::string& libraryPath, std::string& section, std::vector<CTextList>& definitions,
                  bool clearFirst);

}  // namespace appbase
