#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "appbase/host/macro_param.h"

namespace dadezuvo {

// The level value stored with the macro of one isolux level.
class CIsoluxLevelParam final : public appbase::CMacroParam {
 public:
  void Exchange() override { ExchangeReal(value); }
  double value = 0;
};

// The surface index stored with a surface's isolux macro.
class CIsoluxParam final : public appbase::CMacroParam {
 public:
  void Exchange() override { ExchangeInt(surfaceIndex); }
  std::int32_t surfaceIndex = 0;
};

// One level macro of an isolux macro and its value.
struct IsoluxLevelRef {
  dt::reference macro = 0;
  double value = 0;
};

// The buffer's objects (a finished level sketch) into the document; the level macros among them are
// appended to `levels`.
void TakeLevelsFromBuffer(const appbase::DocumentDriver& document, std::vector<dt::reference>& levels);
// One macro of this library (type 33) holding the level macros, with the surface index; 0 when there
// are none.
dt::reference MakeIsoluxMacro(const appbase::DocumentDriver& document, const std::vector<dt::reference>& levels,
                              int surfaceIndex);
// The first isolux macro among the objects of a group (0: the document's).
dt::reference FindIsoluxMacro(const appbase::DocumentDriver& document, dt::reference group);
// The level macros of an isolux macro with their values, in order.
std::vector<IsoluxLevelRef> IsoluxLevelsOf(const appbase::DocumentDriver& document, dt::reference isolux);
// The curves of a level macro.
std::vector<dt::reference> LevelCurvesOf(const appbase::DocumentDriver& document, dt::reference level);

}  // namespace dadezuvo
