// A stand-in of the building-plan library under its second installed name, until that library lands:
// each run of its room command draws one 6 × 4 m room (its hatch and the room macro with the 24-item
// block) to the right of the one before, and appends the command it was given to the file that
// DADEZUVO_FAKE_VORE_LOG names.
#include <cstdlib>
#include <fstream>
#include <string>

#include "appbase/binding/host_binding.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/boundary.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/export.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace {

// The object name the building-plan library gives its rooms.
constexpr const char* kRoomTitle = "Библиотека отрисовки планов зданий и сооружений";

// The rooms drawn so far: the module is loaded anew for every command.
class RoomCounter final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    dadezuvo::CVoreRoomParam block;
    std::string library, name;
    if (block.ReadMacro(document, object, library, name, true) == dadezuvo::kRoomCommand) ++rooms;
    return true;
  }
  int rooms = 0;
};

void DrawRoom() {
  if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return;
  // The plan is a 1:50 view of the sheet, made with the first room; rooms are drawn in millimetres of
  // the building.
  const auto& document = appbase::GetDocument2D();
  RoomCounter counter;
  if (document) counter.Walk(document, 0, dt::MACRO_OBJ);
  int drawn = counter.rooms;
  if (drawn == 0 && document && document->CurrentViewNumber(0) == 0) {
    appbase::NewHostView(document, "План", 0.02, 0, 40, 60, 0, 0);
  }
  constexpr double a = 6000, b = 4000;
  const double x = drawn * (a + 1000), y = 0;
  dt::Hatch(0, 45, 250, 0, x, y);
  dt::LineSeg(x, y, x + a, y, 1);
  dt::LineSeg(x + a, y, x + a, y + b, 1);
  dt::LineSeg(x + a, y + b, x, y + b, 1);
  dt::LineSeg(x, y + b, x, y, 1);
  dt::EndObj();
  // The room's walls, as lines of the plan.
  dt::LineSeg(x, y, x + a, y, 1);
  dt::LineSeg(x + a, y, x + a, y + b, 1);
  dt::LineSeg(x + a, y + b, x, y + b, 1);
  dt::LineSeg(x, y + b, x, y, 1);
  dt::Macro(0);
  dt::LineSeg(x + a / 2 - 250, y + b / 2, x + a / 2 + 250, y + b / 2, 1);
  const dt::reference macro = dt::EndObj();
  dadezuvo::CVoreRoomParam block;
  ++drawn;
  block.roomName = drawn == 1 ? "Офис" : "Офис " + std::to_string(drawn);
  block.numberText = std::to_string(100 + drawn);
  block.roomKey = drawn;
  block.area = 24;
  block.height = 3.0;
  block.WriteToMacroDoc(macro, dadezuvo::kRoomCommand, "Plandir\\Roda.dtw", kRoomTitle, true, false, false);
  dt::RecordMacroPlacement(macro, x + a / 2, y + b / 2, 0);
}

}  // namespace

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] {
    if (const char* log = std::getenv("DADEZUVO_FAKE_VORE_LOG")) std::ofstream(log, std::ios::app) << command << "\n";
    if (command == dadezuvo::kRoomCommand) DrawRoom();
  });
}
