/*
 * Draws equipment into its own group and shows it at the cursor as a macro object, which later
 * cursor steps move instead of drawing again.
 */
#include "vediruvavor/equipment/element2.h"

#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"

namespace vent::equip {

std::int32_t CElement2::DrawGroup(int mode) {
  elementGroup = dt::NewGroup(1);
  DrawShape(mode);
  dt::EndGroup();
  return elementGroup;
}

void CElement2::DrawPhantom() {
  // Moving is enough while the shape is unchanged; a rebuild, a lost object or a failed move falls
  // through to a new phantom.
  if (!rebuild && phantomGroup != 0 && phantomObject != 0 && dt::ExistObj(phantomObject) &&
      dt::SetMacroPlacement(phantomObject, data.x, data.y, data.angle))
    return;
  if (phantomGroup != 0 && dt::ExistObj(phantomGroup)) dt::DeleteGroup(phantomGroup);
  if (phantomObject != 0 && dt::ExistObj(phantomObject)) dt::DeleteObj(phantomObject);
  const std::int32_t drawing = DrawGroup(0);
  phantomGroup = dt::NewGroup(1);
  dt::Macro(0);
  phantomObject = dt::EndObj();
  dt::EndGroup();
  if (phantomObject != 0) {
    dt::AddObjectToMacro(phantomObject, drawing);
    dt::SetMacroPlacement(phantomObject, data.x, data.y, data.angle);
  }
  // Cleared after the macro has taken the drawing in.
  dt::ClearGroup(drawing);
  dt::SetPhantomGroup(phantom, phantomGroup);
}

}  // namespace vent::equip
