#pragma once

#include <string>
#include <vector>

#include "appbase/text/text_table.h"

namespace ui {
class TComboBox;
}

namespace appbase {

// The rows of one named section of a text table file: from the first line holding the section text (a
// plain substring test before any comment handling) to the first later line holding "[END]".
class CTextSectionTable : public CTextTable {
 public:
  bool LoadSection(const std::string& path, const std::string& section, int columns, bool split);
};

// Fills a combo box with every field of one section.
class CTextComboTable : public CTextSectionTable {
 public:
  bool LoadSectionToCombo(const std::string& path, const std::string& section, ui::TComboBox* combo, bool split);
  void ParseRow(const std::string& field, int column) override;

 private:
  ui::TComboBox* combo_ = nullptr;
};

// Several registered sections of one file read in one pass; the row handler tells them apart by the
// current section's name ("#$$#" between sections).
class CMultiSectionTable : public CTokenTable {
 public:
  struct Section {
    std::string name;
    int columns = 1;
    bool split = true;
  };

  virtual void AddSection(const std::string& name, int columns, bool split, bool clearFirst);
  // The first registered section whose name contains the whole line becomes the current one.
  virtual bool FindSection(const std::string& line);
  virtual bool StopAtEnd() { return false; }
  bool LoadSections(const std::string& path);

  const Section& Current() const { return current_; }

 protected:
  Section current_;
  std::vector<Section> sections_;
};

inline constexpr const char* kBetweenSections = "#$$#";

}  // namespace appbase
