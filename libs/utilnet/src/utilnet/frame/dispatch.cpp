#include "utilnet/frame/dispatch.h"

#include "utilnet/commands/annotation_panel.h"
#include "utilnet/commands/edit_entity.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/commands/specification_command.h"
#include "utilnet/host/host_application.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/panel_object.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/items/base_item.h"
#include "utilnet/forms/settings/settings_sheet.h"

#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "hostapi/macro_edit.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

bool NeedsCurrentSystem(int command) {
  return command == cmd::kSegment || (command >= cmd::kEquipment && command <= cmd::kOther);
}

}  // namespace

void RunLibraryCommand(int command) {
  const EventsPaused pause;
  // A panel sink left by the command's item is dropped however the command ends.
  // The application object bound for it goes too: nothing outlives the command holding it.
  struct PanelSinksDropped {
    ~PanelSinksDropped() {
      DisconnectPanelSinks();
      libkit::ReleaseApplication7();
    }
  } const dropSinks;
  CLibParam& settings = Settings();
  // However many steps of the command save, the file is written once, at its end.
  const CLibParam::SavesHeld oneWrite(settings);
  if (!settings.Load()) return;  // the loader said why
  if (command == cmd::kSettings) {
    RunSettingsSheet(settings);
    return;
  }
  if (!DocumentAccepted()) {
    dt::Error(LoadStr(ids::kNoSheet));
    return;
  }
  CEditEntity edit(command);
  settings.RegisterLineStyles();
  switch (command) {
    case cmd::kRebuild:
      RebuildLibraryObjects();
      return;
    case cmd::kDivide:
      edit.SplitIntoSegments();
      return;
    case cmd::kBreak:
      edit.BreakAtPoint(true, -1);
      return;
    case cmd::kSpecification:
      UpdateSpecification();
      return;
    case cmd::kJoin:
      edit.JoinSections();
      return;
    case cmd::kMerge:
      edit.MergeSections();
      return;
    case cmd::kPositions:
    case cmd::kAnnotations:
      RunAnnotationCommand(command == cmd::kAnnotations);
      return;
    default:
      break;
  }
  if (NeedsCurrentSystem(command) && !settings.CurrentSystem()) {
    LibMessageId(ids::kNoCurrentSystem, ui::MB_ICONWARNING);
    return;
  }
  if (const auto item = CreateItem(command, dt::MacroUnderEdit())) {
    item->Run();
    if (!item->IsEditing) settings.Save();
  }
}

}  // namespace utilnet
