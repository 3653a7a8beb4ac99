// The library's exports: its identity and menu, and the one command that opens the dialog.

#include <cstdint>
#include <memory>

#include "hostapi/boundary.h"
#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/library.h"
#include "hostapi/messages.h"
#include "sheetgrid/main_form.h"
#include "sheetgrid/resource_ids.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace {

using sheetgrid::ids::kPlateCommand;
const dt::LibraryMenuItem kMenu[] = {{0, static_cast<int>(kPlateCommand), "Трубная решетка"}};

// The function's own address identifies the module, so the folder is that of this library and not
// of the host's executable.
std::string LibraryFolder() {
  return platform::ExtractFileDir(platform::ModulePathOf(reinterpret_cast<const void*>(&LibraryFolder)));
}

// Frees the dialog and gives the host back its window, however the command ends.
struct DialogRun {
  std::unique_ptr<sheetgrid::TMainForm> form;
  // The form goes first, while the host's window is still the application's handle; the host gets
  // its task access back after the dialog is gone.
  ~DialogRun() {
    form.reset();
    dt::ResetResultCode();
    dt::EnableTaskAccess(1);
    ui::Application().SetHandle(0);
  }
};

}  // namespace

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return "Трубная решетка"; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return sheetgrid::ids::kLibraryId; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  *count = static_cast<int>(sizeof kMenu / sizeof kMenu[0]);
  return kMenu;
}

// The lambda's early returns come before any host state is changed, so they leave nothing to
// restore.
DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] {
    // The low 16 bits alone select the command; higher bits may hold anything.
    if ((command & 0xFFFF) != kPlateCommand) return;
    const int type = dt::DocumentType(dt::ActiveDocument());
    if (type != dt::kDocSheetStandard && type != dt::kDocSheetUser && type != dt::kDocFragment) {
      dt::Error("Документ не активизирован или не является листом/фрагментом");
      return;
    }
    ui::Application().SetHandle(dt::MainWindow());
    // Declared before the form is built, so that its destructor also resets the handle and task
    // access if the form's constructor throws.
    DialogRun run;
    run.form = std::make_unique<sheetgrid::TMainForm>(nullptr, LibraryFolder());
    dt::EnableTaskAccess(0);
    run.form->ShowModal();
  });
}
