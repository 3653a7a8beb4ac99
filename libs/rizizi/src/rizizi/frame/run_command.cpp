/*
 * Runs a library command from the check of the active document to the saving of its parameters.
 * RunCommand claims the busy flag, ties the forms to the host window and makes a configuration
 * current. It then settles which document to work in before it exports coordinates, edits the
 * configuration or hands over to RunDevelopment. The helper objects undo their settings in
 * destructors, so exceptions release the binding and the current configuration too.
 */
#include "rizizi/frame/run_command.h"

#include <memory>

#include "rizizi/base/command_table.h"
#include "rizizi/base/create_document.h"
#include "rizizi/export/coordinate_export.h"
#include "rizizi/forms/dial_create_doc.h"
#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "libkit/flag_scope.h"
#include "rizizi/base/lib_menu.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/base/library_config.h"
#include "rizizi/base/sheet_helpers.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {
namespace {

bool g_busy = false;

// Ties the library's forms to the host window for the time of a command, and unties them on every
// way out.
class HostBinding {
 public:
  HostBinding() {
    ui::Application().SetHandle(dt::MainWindow());
    ui::Application().SetTitle(LoadLibString(kLibraryTitle, 128));
    const std::string help = FindLibFile("Rizizi.hlp");
    ui::Application().SetHelpFile(help.empty() ? "Rizizi.hlp" : help);
  }
  ~HostBinding() { ui::Application().SetHandle(0); }
};

// The configuration of the command, current while it runs; written (if changed) when it goes.
class CommandConfig {
 public:
  // The current configuration is a bare pointer to the member. The destructor body clears it
  // before config_ itself is destroyed, so it does not dangle.
  CommandConfig() : config_(LibraryConfig::DefaultPath()) { SetCurrentConfig(&config_); }
  ~CommandConfig() { SetCurrentConfig(nullptr); }
  LibraryConfig& Get() { return config_; }

 private:
  LibraryConfig config_;
};

void RunDevelopment(int command, const void* external, LibraryConfig& config) {
  std::unique_ptr<CDraft> draft = CommandFactory(command);
  if (!draft) return;
  // Loaded first, so that fields which the caller's record does not bring keep their stored
  // values.
  draft->LoadParams();
  if (external && !draft->ApplyExternal(external)) return;
  // A caller's values the form would refuse: the development starts from its defaults.
  if (external && !draft->ParamsInRange()) draft->ResetParams();
  const std::uint8_t keptDefault = config.materialInUse;
  // The caller's material must not be replaced by the configured default in the form's copy.
  if (external) config.materialInUse = 0;
  if (draft->EditParams()) {
    draft->Draw();
    // GetViewParams may clear this flag, as CCutConicSkew does for a plane that does not fit; it
    // is set again before the parameters are saved.
    draft->buildable = 1;
    // Restored before SaveParams, so the temporary 0 is gone by the time the parameters are saved.
    if (external) config.materialInUse = keptDefault;
    draft->SaveParams();
  } else if (external) {
    config.materialInUse = keptDefault;
  }
}

}  // namespace

bool CommandRunning() { return g_busy; }

void RunCommand(int command, const void* external) {
  if (g_busy) {
    MessageById(ids::kTwoCommandsAtOnce, ui::MB_ICONWARNING);
    return;
  }
  const libkit::FlagScope busy(g_busy);
  {
    // Locals are destroyed in reverse order: the configuration, then the host binding, and the
    // busy flag last, so a new command cannot start while this one is still winding up.
    HostBinding binding;
    CommandConfig current;
    LibraryConfig& config = current.Get();
    dt::reference created = 0;
    bool go = true;
    const int type = GetActiveDocType();
    if (type == dt::kDocSheetStandard || type == dt::kDocSheetUser || type == dt::kDocFragment) {
      if (command != cmd::kConfiguration && command != cmd::kCoordinateExport) {
        // Answer 1 keeps the active document, 2 makes a new one, and another answer ends the
        // command.
        switch (AskCreateDocument()) {
          case 1:
            break;
          case 2:
            go = CreateDocument(config.format, config.formatInUse != 0, true, false, created);
            break;
          default:
            go = false;
            break;
        }
      }
    } else if (command == cmd::kCoordinateExport) {
      MessageById(ids::kNeedSheetOrFragment, ui::MB_ICONERROR);
      go = false;
    } else {
      go = CreateDocument(config.format, config.formatInUse != 0, true, command == cmd::kConfiguration, created);
    }
    if (go && dt::ResultCode() == 0) {
      if (command == cmd::kCoordinateExport) {
        ExportCoordinates();
      } else if (command == cmd::kConfiguration) {
        config.Edit();
        // created starts at 0 and only CreateDocument can change it, so a configuration command
        // started with a sheet or fragment open closes nothing.
        if (created) dt::CloseDocument(created);
      } else {
        RunDevelopment(command, external, config);
      }
      // Code 10 alone is cleared here; another code stays set after the command.
      if (dt::ResultCode() == 10) dt::ResetResultCode();
    }
  }
}

}  // namespace rizizi
