#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {

class Frame;

// One element of a system as the scheme draws it: its type, its record in the model's plan axes and
// whether it carries insulation.
struct SchemeItem {
  int type = types::kNone;
  CElemData record{};
  bool insulated = false;
  std::int32_t object = 0;  // the element's macro object in the model
  int view = 0;             // the view that holds it
};

// The elements of a system in every view of the active model, in the host's order of views and
// objects. Objects that are no element of this library, or of a type above 30, are skipped, and so
// are views without a system record or of another system. Elements of a section view are brought
// into the plan axes.
std::vector<SchemeItem> CollectSchemeItems(Frame& frame, std::int32_t systemKind, std::int32_t systemNumber);

// The callout names met so far: each name gets one callout, letter case aside (Cyrillic included).
class CalloutNames {
 public:
  // True the first time a name (Windows-1251) is offered.
  bool First(const char* name, std::size_t size);

 private:
  std::vector<std::string> names_;  // lower case, UTF-8
};

}  // namespace vent
