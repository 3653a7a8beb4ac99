/*
 * Runs one library command from start to finish. LibraryCommand refuses a second command while one
 * is active, ties the forms to the host window, checks the document, makes a configuration current
 * and dispatches by number. Scope objects undo the flag, the window handle and the current
 * configuration on every way out, early returns and exceptions included. Numbers without a case of
 * their own go to RunElementCommand, which creates the element and hands it to a builder.
 */
#include "valvia/frame/library_command.h"

#include <memory>

#include "valvia/base/command_table.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/library_config.h"
#include "valvia/base/resource_ids.h"
#include "valvia/element/element.h"
#include "valvia/element/element_builder.h"
#include "valvia/forms/menu_dlg.h"
#include "hostapi/host.h"
#include "libkit/flag_scope.h"
#include "valvia/pipeline/pipeline.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "validedit/validedit.h"

namespace valvia {
namespace {

bool g_busy = false;

// The library's forms belong to the host's window for the time of a command.
class HostBinding {
 public:
  HostBinding() {
    ui::Application().SetHandle(dt::MainWindow());
    ui::Application().SetTitle(LoadLibStr(ids::kLibraryTitle));
    const std::string help = FindLibFile("Valvia.hlp");
    // No help file ships (help requests are recorded, never shown): one is named where it belongs.
    ui::Application().SetHelpFile(help.empty() ? LibraryDir() + "Valvia.hlp" : help);
    TValidEdit::SetStringSource(&LoadLibStr);
  }
  ~HostBinding() { ui::Application().SetHandle(0); }
  HostBinding(const HostBinding&) = delete;
  HostBinding& operator=(const HostBinding&) = delete;
};

// The configuration of the command: current while it runs, written (when changed) as it goes.
class CommandConfig {
 public:
  CommandConfig() { SetCurrentConfig(&config_); }
  // Clears the current pointer before config_ is destroyed, so it never points to a dead object.
  ~CommandConfig() { SetCurrentConfig(nullptr); }
  CommandConfig(const CommandConfig&) = delete;
  CommandConfig& operator=(const CommandConfig&) = delete;
  LibraryConfig& Get() { return config_; }

 private:
  LibraryConfig config_;
};

// Type 0 means no active document; types above kDocFragment are refused. Each refusal shows its
// own message.
bool DocumentAccepted() {
  const int type = GetActiveDocType();
  if (type == 0) {
    MessageById(ids::kNoDocument, ui::MB_ICONWARNING);
    return false;
  }
  if (type > dt::kDocFragment) {
    MessageById(ids::kNotSheetOrFragment, ui::MB_ICONERROR);
    return false;
  }
  return true;
}

}  // namespace

bool CommandRunning() { return g_busy; }

void RunElementCommand(int command) {
  if (command == 0) {
    command = ChooseElement(false);
    // Still 0 after the choice: no element was picked, so the command ends without a message.
    if (command == 0) return;
  }
  std::unique_ptr<CElement> element = CreateElement(command);
  if (!element) {
    MessageById(ids::kCannotCreateElement, ui::MB_ICONERROR);
    return;
  }
  // The builder gets a raw pointer; element is declared first and so outlives it.
  CElementBuilder builder(element.get());
  builder.Run();
}

void LibraryCommand(int command) {
  if (g_busy) {
    MessageById(ids::kTwoCommandsAtOnce, ui::MB_ICONWARNING);
    return;
  }
  // Declared before the other scope objects, so it is released last: the library counts as busy
  // until the configuration and window handle are given back.
  const libkit::FlagScope busy(g_busy);
  const HostBinding binding;
  // Editing the configuration needs no document, so that command skips the check.
  if (command != cmd::kConfiguration && !DocumentAccepted()) return;
  CommandConfig current;
  switch (command) {
    case cmd::kNewPipeLine:
      NewPipeLineCommand();
      break;
    case cmd::kContinuePipeLine:
    case cmd::kPipeLineMode:
      ContinuePipeLineCommand(command);
      break;
    case cmd::kConfiguration:
      current.Get().Edit();
      break;
    case cmd::kChooseElement:
      RunElementCommand(0);
      break;
    default:
      RunElementCommand(command);
      break;
  }
  if (dt::ResultCode() == 10) dt::ResetResultCode();
}

}  // namespace valvia
