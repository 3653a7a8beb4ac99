/*
 * Maps a menu command to a new element tied to the library's context and hands its ownership to
 * the caller. A command without an element gives null, so the result has to be tested before use.
 */
#include "roda/app/make_element.h"

#include "roda/axes/coord_axe.h"
#include "roda/base/ids.h"
#include "roda/columns/pole.h"
#include "roda/grids/coord_mesh.h"
#include "roda/openings/door.h"
#include "roda/openings/slot.h"
#include "roda/rooms/room.h"
#include "roda/stairs/ladder.h"
#include "roda/walls/wall.h"

namespace roda {

std::unique_ptr<CDrawElement> MakeElement(RodaContext& context, int command) {
  switch (command) {
    // The command is not passed on: a CCoordAxe made here for command 4 still starts with
    // kCmdAxis, so the caller has to give the command to its Run.
    case kCmdAxis:
    case kCmdConcentricAxis: return std::make_unique<CCoordAxe>(context);
    case kCmdGrid:
    case kCmdConcentricGrid: return std::make_unique<CCoordMesh>(context);
    case kCmdWall: return std::make_unique<CWall>(context);
    case kCmdColumn: return std::make_unique<CPole>(context);
    case kCmdWindow: return std::make_unique<CSlot>(context);
    case kCmdDoor: return std::make_unique<CDoor>(context);
    case kCmdStair: return std::make_unique<CLadder>(context);
    case kCmdRoom: return std::make_unique<CRoom>(context);
    default: return nullptr;  // the other elements come with their own commands
  }
}

}  // namespace roda
