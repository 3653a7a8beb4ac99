#include "sheetgrid/frame/plate_command.h"

#include <memory>
#include <string>

#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "sheetgrid/forms/main_form.h"
#include "sheetgrid/plate/resource_ids.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace sheetgrid {
namespace {

// The folder of the module this code is linked into (the library's data lies beside it).
std::string LibraryFolder() {
  return platform::ExtractFileDir(platform::ModulePathOf(reinterpret_cast<const void*>(&LibraryFolder)));
}

// Frees the dialog and gives the host back its window, however the command ends.
struct DialogRun {
  std::unique_ptr<TMainForm> form;
  ~DialogRun() {
    form.reset();
    dt::ResetResultCode();
    dt::EnableTaskAccess(1);
    ui::Application().SetHandle(0);
  }
};

}  // namespace

void RunPlateCommand(unsigned command) {
  if ((command & 0xFFFF) != ids::kPlateCommand) return;
  const int type = dt::DocumentType(dt::ActiveDocument());
  if (type != dt::kDocSheetStandard && type != dt::kDocSheetUser && type != dt::kDocFragment) {
    dt::Error("Документ не активизирован или не является листом/фрагментом");
    return;
  }
  ui::Application().SetHandle(dt::MainWindow());
  DialogRun run;
  run.form = std::make_unique<TMainForm>(nullptr, LibraryFolder());
  dt::EnableTaskAccess(0);
  run.form->ShowModal();
}

}  // namespace sheetgrid
