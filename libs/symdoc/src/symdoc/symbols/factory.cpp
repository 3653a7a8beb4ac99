/*
 * Turns a command number into a new, empty symbol of the matching class, handing its ownership to
 * the caller.
 */
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/symbols/change_marker.h"
#include "symdoc/symbols/chain_leader.h"
#include "symdoc/symbols/comb_leader.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc/symbols/dim_chain.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/symbols/fragment.h"
#include "symdoc/symbols/incline.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/note_line_msk.h"
#include "symdoc/symbols/object_marker.h"
#include "symdoc/symbols/section_ee.h"
#include "symdoc/symbols/section_line.h"
#include "symdoc/symbols/uni_marker.h"

namespace symdoc {

// The commands are compared one after the other, so a new symbol needs its header above and a line
// here before the host can start it. A command that is not listed gives a null pointer, which the
// caller has to check for.
std::unique_ptr<CElement> CreateSymbol(int command) {
  if (command == kCmdCutLine) return std::make_unique<CCutLine>();
  if (command == kCmdExternalElement) return std::make_unique<CExternalElement>();
  if (command == kCmdFragment) return std::make_unique<CFragment>();
  if (command == kCmdIncline) return std::make_unique<CIncline>();
  if (command == kCmdSectionEe) return std::make_unique<CSectionEE>();
  if (command == kCmdUniMarker) return std::make_unique<CUniMarker>();
  if (command == kCmdChangeMarker) return std::make_unique<CChangeMarker>();
  if (command == kCmdMarkerEe) return std::make_unique<CMarkerEE>();
  if (command == kCmdObjectMarker) return std::make_unique<cMarker>();
  if (command == kCmdNoteLineMsk) return std::make_unique<CNoteLineMSK>();
  if (command == kCmdChainLine) return std::make_unique<CChainLine>();
  if (command == kCmdCombLine) return std::make_unique<CCombLine>();
  if (command == kCmdSection) return std::make_unique<CSection>();
  if (command == kCmdDimensionChain) return std::make_unique<CDimensionChain>();
  // Adding points to a chain has no class of its own: it is a CDimensionChain switched to another
  // mode before it is handed out.
  if (command == kCmdAddChainPoints) {
    auto chain = std::make_unique<CDimensionChain>();
    chain->addPointsMode = 1;
    return chain;
  }
  return nullptr;
}

}  // namespace symdoc
