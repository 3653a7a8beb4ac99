#pragma once

#include <memory>

#include "dictionary.h"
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

  bool HasObjects() const { return config_ != nullptr; }
  Dictionary& Dic() { return *dic_; }
  VentConfig& Config() { return *config_; }
  int EndCalls() const { return endCalls_; }

 private:
  std::unique_ptr<Dictionary> dic_;
  std::unique_ptr<VentConfig> config_;
  int endCalls_ = 0;
};

}  // namespace vent
