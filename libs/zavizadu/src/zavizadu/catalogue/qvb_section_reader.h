#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "appbase/files/qvb_file.h"

namespace zavizadu {

// One data section of a catalogue database with the rows the reader took.
struct CQvbSection {
  std::string name;
  std::int32_t number = -1;
  std::string types;
  std::string commentField1;
  std::string comment;
  std::string edit[3];
  // The object each column stands for, told to the catalogue library with the section's objects.
  std::array<dt::reference, 12> columnObjects{};
  std::vector<std::vector<std::string>> rows;
};

// A condition on one column: the field equals the text, or one of its lines when it holds several.
struct CQvbCondition {
  std::string text;
  std::int32_t column = 0;
  bool multi = false;
};

// The data sections of a fragment library's catalogue database, filtered by section number, type
// string and column conditions. Without filters only the first complete data section is read.
class CQvbSectionReader : public appbase::CQvbFile {
 public:
  ~CQvbSectionReader() override;

  void SetLibraryPath(const std::string& path) { libraryPath_ = path; }
  const std::string& LibraryPath() const { return libraryPath_; }

  virtual void SetSectionFilter(std::int32_t number, bool replace);
  virtual void SetTypeFilter(const std::string& types, bool replace);
  virtual bool StopAfterSection() const;
  virtual void AddCondition(const std::string& text, std::int32_t column, bool clear);
  virtual bool Match(const std::string& field, std::int32_t column) const;
  // A complete row: appended to the current section.
  virtual void OnRecord(std::vector<std::string> row);

  // Reads the database of the library path, with the element tree's rows when asked; false, the reader
  // empty, when there is none or it cannot be read.
  bool Load(bool readTree = false);
  using appbase::CQvbFile::Load;
  // The first row of the section that every condition holds for; -1 with no conditions.
  int FindRow(int section) const;
  std::string GetRowField(int section, int row, int column) const;

  const std::vector<std::unique_ptr<CQvbSection>>& Sections() const { return sections_; }
  // The element tree's lines that hold "#" ("node#parent#name#texts..."), in file order.
  const std::vector<std::string>& TreeRows() const { return treeRows_; }
  // Appends "|root|...|node|text" for the tree row: the names down to the node and its text `extra`
  // (0..10, field extra + 3); nothing for a row or text out of range.
  void TreePath(std::string& out, int row, int extra) const;

  // Tells the catalogue library that the document's object is the catalogue object of the row (its
  // fields, sizes from fields 5, 6 and 7, the section's descriptions) with the value and the flag;
  // nothing for an object the document has not.
  void PlaceCatalogueObject(const appbase::DocumentDriver& document, dt::reference object, const std::string& library,
                            int column, int section, int row, double value, int flag) const;
  // The same after the column object is kept as the section's object of that column.
  void SetColumnObject(const appbase::DocumentDriver& document, dt::reference object, dt::reference columnObject,
                       const std::string& library, int column, int section, int row, double value, int flag);

  // The base reader's steps.
  bool IsWantedSection(const std::string& line) override;
  bool IsWantedTypes(const std::string& line) override;
  void OnDataRow(const std::string& line) override;
  bool StopAtSectionEnd() override;
  int OnComment(const std::string& line) override;
  int OnEdit(const std::string& line) override;

 protected:
  bool Holds(const CQvbCondition& condition, const std::string& field) const;

  std::unique_ptr<CQvbSection> current_;
  std::string libraryPath_;
  std::vector<std::unique_ptr<CQvbSection>> sections_;
  std::vector<std::string> treeRows_;
  std::size_t columnCount_ = 0;
  std::vector<std::int32_t> sectionFilter_;
  std::vector<std::string> typeFilter_;
  std::vector<CQvbCondition> conditions_;
};

}  // namespace zavizadu
