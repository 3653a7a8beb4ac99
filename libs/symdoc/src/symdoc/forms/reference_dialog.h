#pragma once

#include <cstdint>
#include <string>

#include "symdoc/forms/symdoc_dialog.h"
#include "ui/combobox.h"

namespace symdoc {

// What the dialogs of a detail-element reference (in a view and in a section) share: the designation
// and lower-text boxes with their histories ("EELabel", "EENumDesign") and the texts left last in
// them.
class CReferenceDialog : public CSymbolDialog {
 public:
  void OnDesignationLeft();
  void OnDesignationChosen();
  void OnLowerLeft();
  void OnLowerChosen();

 protected:
  CReferenceDialog(const ui::mfc::DialogTemplate& layout, std::string section, int helpTopic);

  ui::TComboBox& Box(int id) const { return *Item<ui::TComboBox>(id); }
  // A new reference's boxes: both histories, the designation used last and the lower text left last.
  void FillHistories();
  // Both histories into the section, and the lower text left last.
  void StoreHistories() const;
  void StoreLastLowerText() const;
  // A stored sheet number as its box shows it: "#" for any sheet.
  static std::string SheetText(std::int32_t sheet);

 private:
  std::string lastDesignation_, lastLowerText_;
};

}  // namespace symdoc
