#pragma once

#include <string>
#include <vector>

#include "qvbedit/calculator_hook.h"
#include "qvb/model.h"

namespace qvbedit {

// What the program's forms share besides the catalogue and its document state.
struct EditorState {
  std::string editValue;      // in and out of the one-value edit box; "" back means cancelled
  bool keyboardEdit = false;  // F2 asked for the edit: the box opens where it last stood
  int editBoxLeft = -1;       // where the edit box last stood, in twips (-1: not yet)
  int editBoxTop = -1;
  std::string helpFile;       // "" until start-up names it
  std::vector<std::string> specificationWords;
  int popupKind = 0;          // the popup value list's kind
  std::string chosenValue;    // what the popup list gave its opener
  // The word-list lines last chosen in the popup list (library, specification, section).
  std::string chosenLibrary, chosenSpecification, chosenSection;
  int specRowCount = 0;       // rows of the specification grid in use
  // Column count of each specification slot, kept while the program runs (0: not set).
  std::vector<int> specColumnCounts = std::vector<int>(11, 0);
  std::string tempFolder;     // where files handed to other programs are written
  CalculatorHook* calculator = nullptr;
};

}  // namespace qvbedit
