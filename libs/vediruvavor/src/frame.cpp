#include "frame.h"

#include "resource_ids.h"
#include "vent_host.h"

namespace vent {
namespace {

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
  if (config_) config_->Save(VentConfig::DefaultPath());
}

Frame& Frame::Instance() {
  if (!Slot()) Slot() = std::make_unique<Frame>();
  return *Slot();
}

void Frame::Unload() { Slot().reset(); }

void Frame::EnsureObjects() {
  if (!dic_) dic_ = std::make_unique<Dictionary>();
  if (!config_) {
    config_ = std::make_unique<VentConfig>([this](int id) { return dic_->GetString(id); });
    config_->Load(VentConfig::DefaultPath());
  }
}

void Frame::RunCommand(int command) {
  EnsureObjects();
  // The configuration dialog and the database editor run on their own: no document check and no
  // end of command. Their forms are not built yet.
  if (CommandObjectOf(command) == CommandObject::kNone) return;
  // The document commands, the system building and the element commands run on their base
  // operations until their command objects are built: nothing but the end of the command.
  Host().EndOfCommand();
  ++endCalls_;
}

}  // namespace vent
