#include "vediruvavor/frame/commands.h"

#include <memory>

#include "vediruvavor/base/database_paths.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/estimate_export.h"
#include "vediruvavor/documents/plan_vent.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/forms/config_dlg.h"
#include "vediruvavor/frame/editor_start.h"

namespace vent {
namespace {

void RunOperation(Frame& frame, int command, int checked) {
  constexpr int kSettingsJustCreated = 3;
  CMainVent& c = *CurrentCommand(frame);
  switch (command) {
    case cmd::kProjectConfig:
      if (checked != kSettingsJustCreated) c.ProjectSettings();
      return;
    case cmd::kNewSystem:
    case cmd::kContinueSystem:
      c.BuildSystem(command == cmd::kNewSystem ? 0 : 1);
      return;
    case cmd::kChangeLevels:
    case cmd::kChangeLevels117:
      c.ChangeLevels(command);
      return;
    case cmd::kChangeViewPlane:
      c.ChangeViewPlane();
      return;
    case cmd::kAxonScheme:
    case cmd::kSpecification:
    case cmd::kSpecification110:
    case cmd::kDocument115:
      c.MakeDocument(command);
      return;
    case cmd::kStoreyPlan:
      c.MakeStoreyPlan();
      return;
    case cmd::kMarkElements:
    case cmd::kMarkLevels:
      c.MarkScheme(command);
      return;
    case cmd::kUnwrap:
      if (c.CheckDocKind(0, true)) c.MakeUnwrap();
      return;
    case cmd::kEstimate:
      c.ExportEstimate();
      return;
    default:
      // An element command: the number is the element type.
      frame.systemChanged = 1;
      // Its sizes come from the project's database: one not found, or none named, is said (by name
      // when there is one, and another may be chosen) before a form shows empty lists.
      if (command >= cmd::kFirstElementType && command <= cmd::kLastElementType && !c.BaseExists() &&
          !CheckBase(frame.Config(), frame.Dic()))
        return;
      c.RunElement(command);
      return;
  }
}

}  // namespace

CommandObject CommandObjectOf(int command) {
  switch (command) {
    case cmd::kLibraryConfig:
    case cmd::kDatabaseEditor:
      return CommandObject::kNone;
    case cmd::kProjectConfig:
    case cmd::kNewSystem:
    case cmd::kContinueSystem:
      return CommandObject::kMain;
    case cmd::kChangeViewPlane:
      return CommandObject::kPlan;
    case cmd::kEstimate:
      return CommandObject::kEstimate;
    default:
      return command < cmd::kFirst || command > cmd::kLast ? CommandObject::kMain : CommandObject::kDocument;
  }
}

int ToolBarId(int a, int b) { return a != 0 && b == 0 ? kToolBarId : -1; }

void RunLibraryCommand(int command) { RunLibraryCommand(Frame::Instance(), command); }

void RunLibraryCommand(Frame& frame, int command) {
  frame.EnsureObjects();
  frame.Adopt(nullptr);
  const CommandObject kind = CommandObjectOf(command);
  // The configuration dialog and the database editor run on their own: no document check and no
  // end of command.
  if (command == cmd::kLibraryConfig || command == cmd::kDatabaseEditor) {
    if (command == cmd::kLibraryConfig) ShowConfigDlg(frame.Config().record);
    else StartDatabaseEditor(frame.Config(), frame.Dic());
    frame.Config().Save(VentConfig::DefaultPath());
    return;
  }
  if (kind == CommandObject::kNone) return;
  if (kind == CommandObject::kMain) {
    frame.Adopt(std::make_unique<CMainVent>(frame));
  } else if (kind == CommandObject::kDocument) {
    frame.Adopt(std::make_unique<CDocVent>(frame));
  } else if (kind == CommandObject::kPlan) {
    frame.Adopt(std::make_unique<CPlanVent>(frame));
  } else if (kind == CommandObject::kEstimate) {
    frame.Adopt(std::make_unique<CSmetaVent>(frame));
  } else {
    frame.Adopt(std::make_unique<CMainVent2>(frame));
  }
  CMainVent& current = *CurrentCommand(frame);
  const int checked = current.CheckLibrary();
  if (checked != 0) {
    current.messageShown = 0;
    RunOperation(frame, command, checked);
  }
  ReleaseCirCirReader();
  current.SaveProjectSettings();
  current.EndCommand();
  frame.Adopt(nullptr);
  // The choices a command keeps (last element, per-type values) are written when the library is
  // unloaded, once for a run: each command changes a few bytes, and every write is synced.
  Host().EndOfCommand();
}

}  // namespace vent
