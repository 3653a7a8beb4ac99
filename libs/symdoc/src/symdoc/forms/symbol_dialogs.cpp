// The dialog each symbol command opens on its symbol.
#include "symdoc/forms/symbol_dialogs.h"

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/forms/change_marker_dialog.h"
#include "symdoc/forms/cut_line_dialog.h"
#include "symdoc/forms/dim_chain_dialog.h"
#include "symdoc/forms/external_element_dialog.h"
#include "symdoc/forms/fragment_dialog.h"
#include "symdoc/forms/incline_dialog.h"
#include "symdoc/forms/object_marker_dialog.h"
#include "symdoc/symbols/object_marker.h"
#include "symdoc/symbols/incline.h"
#include "symdoc/symbols/fragment.h"
#include "symdoc/app/detail_views.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/forms/leader_line_dialogs.h"
#include "symdoc/forms/marker_ee_dialog.h"
#include "symdoc/forms/note_line_msk_dialog.h"
#include "symdoc/forms/section_dialog.h"
#include "symdoc/forms/section_ee_dialog.h"
#include "symdoc/symbols/section_ee.h"
#include "symdoc/forms/uni_marker_dialog.h"
#include "symdoc/symbols/change_marker.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc/symbols/chain_leader.h"
#include "symdoc/symbols/comb_leader.h"
#include "symdoc/symbols/dim_chain.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/note_line_msk.h"
#include "symdoc/symbols/section_line.h"
#include "symdoc/symbols/uni_marker.h"

namespace symdoc {

bool ShowSymbolDialog(int command, CElement& symbol, bool isNew) {
  if (command == kCmdCutLine) {
    if (auto* line = dynamic_cast<CCutLine*>(&symbol)) return CDialogCutLine(*line, isNew).DoModal() == ui::mfc::IDOK;
  }
  if (command == kCmdObjectMarker) {
    if (auto* marker = dynamic_cast<cMarker*>(&symbol)) {
      if (cMarkerDlg(*marker, isNew).DoModal() != ui::mfc::IDOK) return false;
      // A marker of fixed size is placed by the cursor input: each click marks one more object.
      if (marker->Marker().fixedSize && marker->Data().inputType != kInputReEdit) marker->Data().inputType = kInputCursor;
      return true;
    }
  }
  if (command == kCmdIncline) {
    if (auto* marker = dynamic_cast<CIncline*>(&symbol)) return CDialogIncline(*marker, isNew).DoModal() == ui::mfc::IDOK;
  }
  if (command == kCmdFragment) {
    if (auto* fragment = dynamic_cast<CFragment*>(&symbol)) {
      CDialogFragment dialog(*fragment, isNew);
      const bool ok = dialog.DoModal() == ui::mfc::IDOK;
      if (ok && dialog.replaceView) ViewReplacePending() = true;
      return ok;
    }
  }
  if (command == kCmdChangeMarker) {
    if (auto* marker = dynamic_cast<CChangeMarker*>(&symbol)) {
      return CDialogChangeMarker(*marker, isNew).DoModal() == ui::mfc::IDOK;
    }
  }
  if (command == kCmdMarkerEe) {
    if (auto* marker = dynamic_cast<CMarkerEE*>(&symbol)) return CDialogMarkerEE(*marker, isNew).DoModal() == ui::mfc::IDOK;
  }
  if (command == kCmdUniMarker) {
    if (auto* marker = dynamic_cast<CUniMarker*>(&symbol)) return CDialogUniMarker(*marker, isNew).DoModal() == ui::mfc::IDOK;
  }
  if (command == kCmdNoteLineMsk) {
    if (auto* leader = dynamic_cast<CNoteLineMSK*>(&symbol)) {
      return CDialogNoteLineMSK(leader, isNew).DoModal() == ui::mfc::IDOK;
    }
  }
  if (command == kCmdDimensionChain) {
    if (auto* chain = dynamic_cast<CDimensionChain*>(&symbol)) {
      return CDialogDimensionChain(*chain, isNew).DoModal() == ui::mfc::IDOK;
    }
  }
  if (command == kCmdChainLine) {
    if (auto* line = dynamic_cast<CChainLine*>(&symbol)) return CDialogChainLine(*line, isNew).DoModal() == ui::mfc::IDOK;
  }
  if (command == kCmdCombLine) {
    if (auto* comb = dynamic_cast<CCombLine*>(&symbol)) return CDialogCombLine(*comb, isNew).DoModal() == ui::mfc::IDOK;
  }
  if (command == kCmdExternalElement) {
    if (auto* reference = dynamic_cast<CExternalElement*>(&symbol)) {
      CDialogExternalElement dialog(*reference, isNew);
      const bool ok = dialog.DoModal() == ui::mfc::IDOK;
      ViewReplacePending() = ok && dialog.changed;
      return ok;
    }
  }
  if (command == kCmdSectionEe) {
    if (auto* reference = dynamic_cast<CSectionEE*>(&symbol)) {
      return CDialogSectionEE(*reference, isNew).DoModal() == ui::mfc::IDOK;
    }
  }
  if (command == kCmdSection) {
    if (auto* line = dynamic_cast<CSection*>(&symbol)) return CDialogSection(*line, isNew).DoModal() == ui::mfc::IDOK;
  }
  return true;
}

}  // namespace symdoc
