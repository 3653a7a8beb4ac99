/*
 * Carries out what the host asks of the library: a command, a hot-point object, or one step of
 * interactive input. Commands and hot-point requests first bind the host and refresh the view
 * scale and the styles, then go to the level-mark model or to the symbol code. While a command
 * waits for input, the host calls back into the cursor functions here, and the remembered current
 * command decides whether the level model or the current symbol answers. The level commands share
 * one global model, which is reset at the start of each of them.
 */
#include "symdoc/frame/entry.h"

#include <algorithm>
#include <iterator>

#include "symdoc/app/global_settings.h"
#include "symdoc/app/library_binding.h"
#include "symdoc/app/hp_processor.h"
#include "symdoc/app/own_view.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "symdoc/forms/organizer_dialog.h"
#include "symdoc/forms/level_dialogs.h"
#include "symdoc/levels/level_hp.h"
#include "symdoc/levels/level_mark.h"
#include "appbase/binding/host_binding.h"

namespace symdoc {
namespace {

// The commands that make a symbol; every one but adding chain points (which extends a chain) edits its
// symbols by hot points.
constexpr int kSymbolCommands[] = {kCmdNoteLineMsk,   kCmdExternalElement, kCmdSectionEe,  kCmdMarkerEe,
                                   kCmdChangeMarker,  kCmdCutLine,         kCmdFragment,   kCmdDimensionChain,
                                   kCmdAddChainPoints, kCmdCombLine,       kCmdChainLine,  kCmdIncline,
                                   kCmdUniMarker,     kCmdSection,         kCmdObjectMarker};

bool IsSymbolCommand(int command) { return std::ranges::find(kSymbolCommands, command) != std::end(kSymbolCommands); }
bool HasSymbolHotPoints(int command) { return command != kCmdAddChainPoints && IsSymbolCommand(command); }

// None of these is in kSymbolCommands: they work on the level model and leave currentSymbol alone.
bool IsLevelCommand(int command) {
  return command == kCmdLevelMarks || command == kCmdAlignByPoints || command == kCmdAlignByArrows;
}

void RunLevelMarks() {
  dtOrdDim& model = LevelModel();
  model.Reset();
  // Reset has already loaded an edited mark. Without one, the user places a mark first, and
  // OnMarkCursor sets editing once it is drawn; a cancelled input therefore opens no dialog.
  if (const std::int32_t edited = EditedObject(); edited != 0) {
    MakeLayerOfObjectCurrent(edited);
  } else {
    model.StartMarkProcess();
  }
  if (model.editing) RunLevelMarkDialog();
}

void RunAlignment(bool byPoints) {
  dtOrdDim& model = LevelModel();
  model.Reset();
  model.InitAlign();
  // InitAlign has already run the pick of the reference mark. If that succeeded, this call asks
  // for the frames of marks to align; if it was cancelled, pickMode is still set and the call
  // returns at once.
  model.RunFrameSelection();
  if (byPoints) model.AlignByPoints();
  else model.AlignByArrows();
}

}  // namespace

int RunLibraryEntry(int command) {
  if (!BindSymdocHost()) return 0;
  CSymdocApp& app = GetSymdocApp();
  app.viewScale = EntryViewScale();
  app.styleStore.LoadFromFile();
  app.styleStore.LoadFromDocument();
  if (HasActiveDocument()) {
    // Set before the command runs, because CursorCallback reads it during the input to choose who
    // answers.
    app.currentCommand = command;
    // A symbol of another view is edited in its own view: what it draws, copies and clears stays there.
    const InViewOf own(EditedObject());
    switch (command) {
      case kCmdRebuild:
        RebuildAll(kRebuildEverything);
        LevelModel().RebuildLevelMarks();
        break;
      case kCmdLevelMarks: RunLevelMarks(); break;
      case kCmdAlignByPoints: RunAlignment(true); break;
      case kCmdAlignByArrows: RunAlignment(false); break;
      case kCmdStyleOrganizer: RunStyleOrganizer(); break;
      default:
        if (IsSymbolCommand(command)) app.RunSymbolCommand(command);
        break;
    }
  }
  ResetHostResult();
  // No unload hook reaches the host while it still runs: the settings are written after every entry.
  SaveGlobalSettings(app);
  return 1;
}

// Writes to out only when an object was made, so the caller's pointer otherwise keeps its value. A
// level mark's object arrives with one reference already counted, which the receiver has to
// release.
void RunLibObjInterfaceEntry(int kind, int command, dt::ILibHPObject** out) {
  if (!BindSymdocHost()) return;
  GetSymdocApp().viewScale = EntryViewScale();
  GetSymdocApp().styleStore.LoadFromDocument();
  if (HasActiveDocument() && kind == dt::kLibObjectHotPoints && out) {
    if (command == kCmdLevelMarks) {
      if (dt::ILibHPObject* hp = CreateLevelMarkHP()) *out = hp;
    } else if (HasSymbolHotPoints(command)) {
      if (dt::ILibHPObject* processor = CreateHPProcessor(command)) *out = processor;
    }
  }
  ResetHostResult();
}

// Bar 0 or a nonzero flag gives no toolbar: (1, 0) yields kToolBarId, (1, 1) and (0, 0) yield
// kNoToolBar.
int ToolBarId(int bar, int flag) { return bar == 0 || flag != 0 ? kNoToolBar : kToolBarId; }

int CursorCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                   dt::automation::IParamStruct* phantom, int dynamic) {
  if (IsLevelCommand(GetSymdocApp().currentCommand)) return LevelModel().OnMarkCursor(command, x, y, info, phantom, dynamic);
  CElement* e = GetSymdocApp().currentSymbol.get();
  return e ? e->OnCursor(command, x, y, info, phantom, dynamic) : 0;
}

int FrameCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                  dt::automation::IParamStruct* phantom, int dynamic) {
  return LevelModel().OnFrameCursor(command, x, y, info, phantom, dynamic);
}

int StrainCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                   dt::automation::IParamStruct* phantom, int dynamic) {
  CElement* e = GetSymdocApp().currentSymbol.get();
  return e ? e->OnStrain(command, x, y, info, phantom, dynamic) : 0;
}

}  // namespace symdoc
