#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qvbedit/editor_state.h"
#include "ui/frt/controls.h"

namespace qvbedit {

// Kinds of the popup value list.
enum PopupKind {
  kPopupVariables = 0,
  kPopupModels = 3,
  kPopupPictures = 4,
  kPopupDocuments = 5,
  kPopupLibraries = 10,
  kPopupSpecifications = 11,
  kPopupSections = 12,
  kPopupSubsections = 13,
};

// The items a kind offers, unsorted: variables, files beside the catalogue, or lines of the
// specification word list under the lines chosen before. Kind 0 fills in missing type codes.
std::vector<std::string> PopupItems(EditorState& editor, const std::string& catalogueFile);
// What choosing an item gives its opener; kinds 10 to 12 remember the chosen line (and kind 11 the
// specification row count).
std::string ChoosePopupItem(EditorState& editor, const std::string& item);

// The popup value list: a borderless window with a sorted list at the mouse pointer. Choosing an
// item hands its value to the opener, which puts it in place of its box's selected text; leaving
// the list closes it without a choice.
class Perpem : public ui::frt::Form {
 public:
  Perpem(EditorState& editor, const std::string& catalogueFile, std::function<void(const std::string&)> deliver);
  ui::frt::ListBox* Combo2;

 private:
  void ChooseEntry();
  EditorState& editor_;
  std::function<void(const std::string&)> deliver_;
  bool done_ = false;
};

}  // namespace qvbedit
