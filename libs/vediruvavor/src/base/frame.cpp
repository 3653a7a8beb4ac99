/*
 * Holds the library's single Frame and runs commands through it. RunCommand first makes sure the
 * shared objects exist, picks a working object by command number and has it check the library;
 * RunOperation then calls the matching method. The closing steps save the project settings and the
 * configuration before the host is told that the command has ended. The two commands without a
 * working object take a shorter path.
 */
#include "frame.h"

#include "doc_vent.h"
#include "editor_start.h"
#include "estimate_export.h"
#include "plan_vent.h"
#include "elements/element.h"
#include "fan_chart_install.h"
#include "forms/config_dlg.h"
#include "forms/vent_dialog_host.h"
#include "resource_ids.h"
#include "vent_host.h"

namespace vent {
namespace {

// Dropped when the library is unloaded; every command also leaves the configuration written.
std::unique_ptr<Frame>& Slot() {
  static std::unique_ptr<Frame> frame;
  return frame;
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

Frame::~Frame() {
  // There is no configuration to save if the frame goes before EnsureObjects has made one.
  if (config_) config_->Save(VentConfig::DefaultPath());
}

Frame& Frame::Instance() {
  // After Unload the slot is empty, so the next call starts a fresh frame whose objects
  // EnsureObjects must make again.
  if (!Slot()) Slot() = std::make_unique<Frame>();
  return *Slot();
}

void Frame::Unload() {
  // The round transitions' rows belong to the library's objects too.
  ReleaseCirCirReader();
  Slot().reset();
}

void Frame::EnsureObjects() {
  // A missing config_ marks the first call, so this must stay ahead of its creation below; later
  // calls do not refresh the edit state here.
  if (!config_) RefreshEditState();
  InstallDialogHost();
  equip::InstallFanChart();
  if (!dic_) dic_ = std::make_unique<Dictionary>();
  if (!config_) {
    // The callback uses dic_ through this frame, so the dictionary must exist before it is called
    // and the frame must outlive the callback.
    config_ = std::make_unique<VentConfig>([this](int id) { return dic_->GetString(id); });
    config_->Load(VentConfig::DefaultPath());
  }
  MoveState();
}

CMoveVent& Frame::MoveState() {
  if (!move_) move_ = std::make_unique<CMoveVent>();
  return *move_;
}

// Null until Instance has been called and again after Unload.
Frame* LoadedFrame() { return Slot().get(); }

void Frame::RefreshEditState() {
  documentObject = Host().ObjectUnderEdit();
  editing = documentObject != 0 ? 1 : 0;
}

void Frame::RunCommand(int command) {
  EnsureObjects();
  current_.reset();
  const CommandObject kind = CommandObjectOf(command);
  // The configuration dialog and the database editor run on their own: no document check and no
  // end of command.
  if (command == cmd::kLibraryConfig || command == cmd::kDatabaseEditor) {
    if (command == cmd::kLibraryConfig) ShowConfigDlg(config_->record);
    else StartDatabaseEditor(*config_, *dic_);
    // The early return skips the save at the end of the function, so these two commands need their
    // own.
    config_->Save(VentConfig::DefaultPath());
    return;
  }
  if (kind == CommandObject::kNone) return;
  if (kind == CommandObject::kMain) {
    current_ = std::make_unique<CMainVent>(*this);
  } else if (kind == CommandObject::kDocument) {
    current_ = std::make_unique<CDocVent>(*this);
  } else if (kind == CommandObject::kPlan) {
    current_ = std::make_unique<CPlanVent>(*this);
  } else if (kind == CommandObject::kEstimate) {
    current_ = std::make_unique<CSmetaVent>(*this);
  } else {
    current_ = std::make_unique<CMainVent2>(*this);
  }
  const int checked = current_->CheckLibrary();
  // Zero skips only the operation; the closing steps below still run.
  if (checked != 0) {
    current_->messageShown = 0;
    RunOperation(command, checked);
  }
  ReleaseCirCirReader();
  current_->SaveProjectSettings();
  current_->EndCommand();
  // Dropped only now because the two calls above still need the working object.
  current_.reset();
  config_->Save(VentConfig::DefaultPath());
  Host().EndOfCommand();
}

void Frame::RunOperation(int command, int checked) {
  constexpr int kSettingsJustCreated = 3;
  CMainVent& c = *current_;
  switch (command) {
    case cmd::kProjectConfig:
      // A check result of 3 skips ProjectSettings; the other results that get here are nonzero and
      // open it.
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
      systemChanged = 1;
      c.RunElement(command);
      return;
  }
}

}  // namespace vent
