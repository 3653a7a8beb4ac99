/*
 * Takes the host's calls into the library: binds the host, runs one command or hands out a
 * hot-point processor, and passes cursor events to whatever is active. Each entry must bind first,
 * because everything after it uses the shared host object and document. State between calls lives
 * in the CSymdocApp object and the level model: a command sets currentCommand or currentSymbol,
 * and the callbacks read them while it runs. A command entry ends by resetting the host result and
 * saving the settings.
 */
#include "app/entry.h"

#include "app/global_settings.h"
#include "app/hp_processor.h"
#include "app/rebuild.h"
#include "app/symdoc_app.h"
#include "base/host_ops.h"
#include "base/host_texts.h"
#include "base/ids.h"
#include "base/strings.h"
#include "dialogs/organizer_dialog.h"
#include "levels/level_dialogs.h"
#include "levels/level_hp.h"
#include "levels/level_mark.h"
#include "binding/host_binding.h"
#include "binding/lib_messages.h"
#include "binding/lib_module.h"

namespace symdoc {
namespace {

constexpr const char* kLibraryFolder = "Symdoc";
constexpr int kLibraryFolderKind = 1;
constexpr const char* kSettingsFile = "sys/Symdoc.ini";
constexpr const char* kStyleFileFolder = "sys/";

class SymdocModule final : public appbase::CLibModule {
 public:
  std::string ResourceString(int id) const override { return TableText(id); }
};

// These three commands work on the shared LevelModel and not on currentSymbol, so CursorCallback
// uses this test to choose the receiver.
bool IsLevelCommand(int command) {
  return command == kCmdLevelMarks || command == kCmdAlignByPoints || command == kCmdAlignByArrows;
}

// The model is shared by all level commands, so it is reset before use. An edited object has its
// layer made current; with none (0), the placing process starts. The dialog opens only if
// model.editing is set by then.
void RunLevelMarks() {
  dtOrdDim& model = LevelModel();
  model.Reset();
  if (const std::int32_t edited = EditedObject(); edited != 0) {
    MakeLayerOfObjectCurrent(edited);
  } else {
    model.StartMarkProcess();
  }
  if (model.editing) RunLevelMarkDialog();
}

// The order matters: the frame selection works on the reset and initialised model, and the
// alignment then uses what the selection left there.
void RunAlignment(bool byPoints) {
  dtOrdDim& model = LevelModel();
  model.Reset();
  model.InitAlign();
  model.RunFrameSelection();
  if (byPoints) model.AlignByPoints();
  else model.AlignByArrows();
}

// Both tests are needed: the pointer may be empty, and a document object may exist with reference
// 0, which counts as no document.
bool HasDocument() {
  auto& doc = appbase::GetDocument2D();
  return doc && doc->Reference() != 0;
}

}  // namespace

// The module is a function-local static, so the pointer handed over stays valid between entries.
// The comparison makes repeated calls harmless.
void RegisterLibModule() {
  static SymdocModule module;
  if (appbase::GetLibModule() != &module) appbase::SetLibModule(&module);
}

bool BindSymdocHost() {
  RegisterLibModule();
  CSymdocApp& app = GetSymdocApp();
  // Must be read before BindHost, which sets the host object; afterwards a first binding could not
  // be told from a later one.
  const bool bound = static_cast<bool>(appbase::GetDraftonObject());
  if (!appbase::BindHost()) return false;
  // Done on every entry, as the user may have switched documents since the last one.
  appbase::GetDocument2D().reset();
  appbase::AttachActiveDocument();
  // Later entries check nothing here: the entry itself skips the command without a document.
  if (bound) return true;
  app.moduleFolder = appbase::GetLibDir();
  app.libraryPath = app.moduleFolder + kModuleFile;
  std::string folder = appbase::GetDraftonObject()->FullPathInFolder(kLibraryFolder, kLibraryFolderKind);
  // With an empty folder the paths keep their earlier values. Otherwise exactly one slash
  // separates the parts: "D/Symdoc" and "D/Symdoc/" both give "D/Symdoc/sys/Symdoc.ini".
  if (!folder.empty()) {
    if (folder.back() != '/') folder += '/';
    app.settingsPath = folder + kSettingsFile;
    app.dataFolder = folder;
    app.styleStore.styleFilePath = folder + kStyleFileFolder + kStyleFileName;
  }
  app.styleStore.attributeLibraryPath = appbase::GetDraftonObject()->FullPathInFolder(kAttributeFile, kSysFolderKind);
  // Comes after the paths are set, and only on the first binding; later entries keep the settings
  // in memory.
  LoadGlobalSettings(app);
  if (HasDocument()) return true;
  appbase::ShowWarning(TableText(kStrNoDocument));
  return false;
}

// Returns 0 only when binding fails. An unknown command, or a missing document on a later entry,
// still returns 1 after the reset and save below.
int RunLibraryEntry(int command) {
  if (!BindSymdocHost()) return 0;
  CSymdocApp& app = GetSymdocApp();
  app.viewScale = EntryViewScale();
  app.styleStore.LoadFromFile();
  app.styleStore.LoadFromDocument();
  if (HasDocument()) {
    // Set before the switch, because CursorCallback reads it while the command is running.
    app.currentCommand = command;
    switch (command) {
      case kCmdNoteLineMsk:
      case kCmdExternalElement:
      case kCmdSectionEe:
      case kCmdMarkerEe:
      case kCmdChangeMarker:
      case kCmdCutLine:
      case kCmdFragment:
      case kCmdDimensionChain:
      case kCmdAddChainPoints:
      case kCmdCombLine:
      case kCmdChainLine:
      case kCmdIncline:
      case kCmdUniMarker:
      case kCmdSection:
      case kCmdObjectMarker: app.RunSymbolCommand(command); break;
      case kCmdRebuild:
        // Symbols and level marks are rebuilt by separate steps, so both calls are needed.
        RebuildAll(kRebuildEverything);
        LevelModel().RebuildLevelMarks();
        break;
      case kCmdLevelMarks: RunLevelMarks(); break;
      case kCmdAlignByPoints: RunAlignment(true); break;
      case kCmdAlignByArrows: RunAlignment(false); break;
      case kCmdStyleOrganizer: RunStyleOrganizer(); break;
      default: break;
    }
  }
  ResetHostResult();
  // No unload hook reaches the host while it still runs: the settings are written after every entry.
  SaveGlobalSettings(app);
  return 1;
}

// *out is written only when a processor was created; in every other case the caller's value stays
// as it was. Unlike a command entry, this one leaves currentCommand alone and does not save the
// settings.
void RunLibObjInterfaceEntry(int kind, int command, dt::ILibHPObject** out) {
  if (!BindSymdocHost()) return;
  GetSymdocApp().viewScale = EntryViewScale();
  GetSymdocApp().styleStore.LoadFromDocument();
  if (HasDocument() && kind == dt::kLibObjectHotPoints && out) {
    switch (command) {
      case kCmdNoteLineMsk:
      case kCmdExternalElement:
      case kCmdSectionEe:
      case kCmdMarkerEe:
      case kCmdChangeMarker:
      case kCmdCutLine:
      case kCmdFragment:
      case kCmdDimensionChain:
      case kCmdCombLine:
      case kCmdChainLine:
      case kCmdIncline:
      case kCmdUniMarker:
      case kCmdSection:
      case kCmdObjectMarker:
        if (dt::ILibHPObject* processor = CreateHPProcessor(command)) *out = processor;
        break;
      case kCmdLevelMarks:
        if (dt::ILibHPObject* hp = CreateLevelMarkHP()) *out = hp;
        break;
      default: break;
    }
  }
  ResetHostResult();
}

// The condition groups as (bar == 0 || flag != 0): bar 1 with flag 0 gives 3001, while bar 0, or
// any nonzero flag, gives -1.
int ToolBarId(int bar, int flag) { return bar == 0 || flag != 0 ? kNoToolBar : kToolBarId; }

// Level commands are tested first, so a symbol left in currentSymbol does not receive their
// events. Without a symbol the answer is 0.
int CursorCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                   dt::automation::IParamStruct* phantom, int dynamic) {
  if (IsLevelCommand(GetSymdocApp().currentCommand)) return LevelModel().OnMarkCursor(command, x, y, info, phantom, dynamic);
  CElement* e = GetSymdocApp().currentSymbol.get();
  return e ? e->OnCursor(command, x, y, info, phantom, dynamic) : 0;
}

// Goes to the level model whatever the current command is, since RunAlignment starts its frame
// selection there.
int FrameCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                  dt::automation::IParamStruct* phantom, int dynamic) {
  return LevelModel().OnFrameCursor(command, x, y, info, phantom, dynamic);
}

// Serves symbols only, with no branch for level commands; 0 means there is no current symbol to
// take the event.
int StrainCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                   dt::automation::IParamStruct* phantom, int dynamic) {
  CElement* e = GetSymdocApp().currentSymbol.get();
  return e ? e->OnStrain(command, x, y, info, phantom, dynamic) : 0;
}

}  // namespace symdoc
