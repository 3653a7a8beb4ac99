#pragma once

#include <memory>

#include "dictionary.h"
#include "main_vent.h"
#include "moves/move_vent.h"
#include "vent_config.h"

namespace vent {

// Which command object a command runs in.
enum class CommandObject { kNone, kMain, kPlan, kEstimate, kDocument };
CommandObject CommandObjectOf(int command);

// The toolbar the host asks for with (a, b): kToolBarId when a is set and b is not, else -1.
int ToolBarId(int a, int b);

// The library-wide objects, created by the first call that needs them, and the dispatcher.
class Frame {
 public:
  ~Frame();  // writes the configuration
  static Frame& Instance();
  // Drops the objects as unloading does (the configuration is written); used at the end of a run.
  static void Unload();

  void EnsureObjects();
  void RunCommand(int command);
  // The host's object under edit, read again.
  void RefreshEditState();

  bool HasObjects() const { return config_ != nullptr; }
  Dictionary& Dic() { return *dic_; }
  VentConfig& Config() { return *config_; }
  // The running command's object; null between commands.
  CMainVent* Current() { return current_.get(); }
  // Makes a command object made outside RunCommand the running one (tests and benchmarks).
  void Adopt(std::unique_ptr<CMainVent> command) { current_ = std::move(command); }
  // The state of a series of host edits; created with the other objects or on its own by the
  // host's library object.
  CMoveVent& MoveState();

  std::int32_t documentObject = 0;
  std::int32_t editing = 0;
  // While clear, elements read from the drawing do not make their databases current.
  std::uint8_t followDatabase = 1;
  std::uint8_t snap = 1;
  double pickedHeight = 0;
  std::uint8_t systemChanged = 0;

 private:
  void RunOperation(int command, int checked);

  std::unique_ptr<Dictionary> dic_;
  std::unique_ptr<VentConfig> config_;
  std::unique_ptr<CMainVent> current_;
  std::unique_ptr<CMoveVent> move_;
};

// The frame while the library is loaded, or null before its first call.
Frame* LoadedFrame();

}  // namespace vent
