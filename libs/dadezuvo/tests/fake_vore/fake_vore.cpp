// A stand-in of the building-plan library under its second installed name, until that library lands:
// its room command draws one 6 × 4 m room (its hatch and the room macro with the 24-item block) and
// appends the command it was given to the file that DADEZUVO_FAKE_VORE_LOG names.
#include <cstdlib>
#include <fstream>

#include "binding/host_binding.h"
#include "hostapi/boundary.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/export.h"
#include "rooms/vore_room_param.h"

namespace {

void DrawRoom() {
  if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return;
  constexpr double x = 50, y = 50, a = 6000 / 50.0, b = 4000 / 50.0;  // a 1:50 sheet
  dt::Hatch(0, 45, 5, 0, x, y);
  dt::LineSeg(x, y, x + a, y, 1);
  dt::LineSeg(x + a, y, x + a, y + b, 1);
  dt::LineSeg(x + a, y + b, x, y + b, 1);
  dt::LineSeg(x, y + b, x, y, 1);
  dt::EndObj();
  dt::Macro(0);
  dt::LineSeg(x + a / 2 - 5, y + b / 2, x + a / 2 + 5, y + b / 2, 1);
  const dt::reference macro = dt::EndObj();
  dadezuvo::CVoreRoomParam block;
  block.roomName = "Офис";
  block.numberText = "101";
  block.area = 24;
  block.height = 3.0;
  block.WriteToMacroDoc(macro, dadezuvo::kRoomCommand, "Plandir\\Roda.dtw", "Помещение", true, false, false);
}

}  // namespace

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] {
    if (const char* log = std::getenv("DADEZUVO_FAKE_VORE_LOG")) std::ofstream(log, std::ios::app) << command << "\n";
    if (command == dadezuvo::kRoomCommand) DrawRoom();
  });
}
