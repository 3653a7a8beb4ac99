#pragma once

#include <memory>

#include "vediruvavor/base/dictionary.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/moves/move_vent.h"
#include "vediruvavor/base/vent_config.h"

namespace vent {

// The library-wide objects, created by the first call that needs them. The dispatcher that runs a
// command in them is the frame layer's (frame/commands.h).
class Frame {
 public:
  ~Frame();  // writes the configuration
  static Frame& Instance();
  // Drops the objects as unloading does (the configuration is written); used at the end of a run.
  static void Unload();

  void EnsureObjects();
  // The services of the layers above the model (the dialogs' host, the fan chart) that EnsureObjects
  // installs every time; the frame layer sets it.
  static void SetServiceInstaller(void (*install)());
  // The host's object under edit, read again.
  void RefreshEditState();

  bool HasObjects() const { return config_ != nullptr; }
  Dictionary& Dic() { return *dic_; }
  VentConfig& Config() { return *config_; }
  // The running command's object; null between commands.
  CMainVent* Current() { return current_.get(); }
  // Makes a command object the running one (the dispatcher; tests and benchmarks); null ends it.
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
  std::unique_ptr<Dictionary> dic_;
  std::unique_ptr<VentConfig> config_;
  std::unique_ptr<CMainVent> current_;
  std::unique_ptr<CMoveVent> move_;
};

// The frame while the library is loaded, or null before its first call.
Frame* LoadedFrame();

}  // namespace vent
