/*
 * Turns a command number into a newly made symbol of the matching class, owned by the caller. A
 * command without a class here gives null, which the caller must test before using the result.
 */
#include "app/symdoc_app.h"
#include "base/ids.h"
#include "symbols/change_marker.h"
#include "symbols/cut_line.h"
#include "symbols/marker_ee.h"
#include "symbols/note_line_msk.h"
#include "symbols/uni_marker.h"

namespace symdoc {

std::unique_ptr<CElement> CreateSymbol(int command) {
  if (command == kCmdCutLine) return std::make_unique<CCutLine>();
  if (command == kCmdUniMarker) return std::make_unique<CUniMarker>();
  if (command == kCmdChangeMarker) return std::make_unique<CChangeMarker>();
  if (command == kCmdMarkerEe) return std::make_unique<CMarkerEE>();
  if (command == kCmdNoteLineMsk) return std::make_unique<CNoteLineMSK>();
  return nullptr;
}

}  // namespace symdoc
