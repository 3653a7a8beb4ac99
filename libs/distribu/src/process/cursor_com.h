#pragma once

#include "api7/cursor_obj.h"

// The base of the helper's interactive processes: the concrete library's process core with the panel
// controls only the helper builds.
namespace distribu {

class CCursorCom : public api7::CCursorObj {
 public:
  // A button group (kind 9) with its caption, hint and tip from the ids and the module's bitmaps.
  api7::ComPtr<dt::app7::IButtonControl> AddButtonGroup(int id, int tipId, int style, bool enabled);
  // One button of a group: its bitmap, pressed state and enabled flag; its tip the text of its id.
  void AddGroupButton(dt::app7::IButtonControl& group, int id, int bitmapId, bool pressed, bool enabled);
};

}  // namespace distribu
