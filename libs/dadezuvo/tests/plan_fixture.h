#pragma once

#include <string>

#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace dadezuvo::testing {

// A building-plan room as the building-plan library leaves it: an axis-parallel fill of length x width
// mm from its corner, and the room macro standing at its centre.
inline dt::reference PlanRoom(double x, double y, double length, double width, int key, const std::string& name,
                              double heightM) {
  dt::Hatch(0, 45, 500, 0, x, y);
  dt::LineSeg(x, y, x + length, y, 1);
  dt::LineSeg(x + length, y, x + length, y + width, 1);
  dt::LineSeg(x + length, y + width, x, y + width, 1);
  dt::LineSeg(x, y + width, x, y, 1);
  dt::EndObj();
  const double cx = x + length / 2, cy = y + width / 2;
  dt::Macro(0);
  dt::LineSeg(cx - 8, cy - 3, cx + 2, cy - 3, 1);
  const dt::reference macro = dt::EndObj();
  CVoreRoomParam block;
  block.roomKey = key;
  block.roomName = name;
  block.numberText = std::to_string(key);
  block.area = length * width * 1e-6;
  block.height = heightM;
  block.WriteToMacroDoc(macro, kRoomCommand, kRoomLibraryWritten, "Библиотека отрисовки планов зданий и сооружений",
                        true, false, false);
  dt::RecordMacroPlacement(macro, cx, cy, 0);
  return macro;
}

}  // namespace dadezuvo::testing
