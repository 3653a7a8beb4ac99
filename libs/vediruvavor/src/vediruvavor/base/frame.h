#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vediruvavor/base/dictionary.h"
#include "vediruvavor/base/vent_config.h"

namespace vent {

// The running command as the base floor asks it; its object (`CMainVent`, elements/main_vent.h) is
// made by the dispatcher and answers for the command's system and database.
class RunningCommand {
 public:
  virtual ~RunningCommand() = default;
  // List file n of the command's catalogue database; the path is written only when it exists.
  virtual bool GetListFile(int n, std::string& path) const = 0;
  virtual bool HasListFile(int n) const = 0;
  // The system's connection array.
  virtual int ElementCount() const = 0;
  virtual bool HasElements() const = 0;
  virtual bool HasRectDucts() const = 0;
  virtual bool HasRoundDucts() const = 0;
  bool HasStraightDucts() const { return HasRectDucts() || HasRoundDucts(); }
};

// The library-wide objects, created by the first call that needs them. The dispatcher that runs a
// command in them is the frame layer's (frame/commands.h).
class Frame {
 public:
  ~Frame();  // writes the configuration
  static Frame& Instance();
  // Drops the objects as unloading does (the configuration is written); used at the end of a run.
  static void Unload();
  // What a floor above keeps for the library's life beside the frame (the series of host edits, the
  // round transitions' rows) is dropped by `drop` whenever the frame is; handed once or again alike.
  static void DropOnUnload(void (*drop)());

  void EnsureObjects();
  // The services of the layers above the model (the dialogs' host, the fan chart) that EnsureObjects
  // installs every time; the frame layer sets it.
  static void SetServiceInstaller(void (*install)());
  // The host's object under edit, read again.
  void RefreshEditState();

  bool HasObjects() const { return config_ != nullptr; }
  Dictionary& Dic() { return *dic_; }
  VentConfig& Config() { return *config_; }
  // The running command's object; null between commands (`CurrentCommand` gives it whole).
  RunningCommand* Command() const { return current_.get(); }
  // Makes a command object the running one (the dispatcher; tests and benchmarks); null ends it.
  void Adopt(std::unique_ptr<RunningCommand> command) { current_ = std::move(command); }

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
  std::unique_ptr<RunningCommand> current_;
};

// The frame while the library is loaded, or null before its first call.
Frame* LoadedFrame();

}  // namespace vent
