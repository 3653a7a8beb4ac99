#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/refs.h"
#include "hostapi/records.h"

namespace host {

// What the host keeps for the whole run apart from documents and registries: the selection, the
// answers and switches libraries set, the settings the host answers with, and what was drawn into
// form windows.
struct SessionContext {
  SessionContext() { Reset(); }
  void Reset();

  std::vector<ObjectRef> selection;  // in the order objects were selected

  int resultCode = 0;
  bool taskAccess = true;
  std::map<std::string, std::string> translations;  // the host's text conversion table

  dt::DimensionSettings dimensionSettings{};
  dt::NewSheetParam newSheet{};
  std::map<int, dt::TextItemFont> textStyles;

  // What was drawn into windows (for forms' previews): window -> group.
  std::map<int, GroupRef> windowDrawings;
};

}  // namespace host
