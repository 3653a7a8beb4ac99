// The exports by which the host identifies the lighting library and runs its commands.
#include "dadezuvo/app/command_ids.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "dadezuvo/frame/copy_sink.h"
#include "dadezuvo/frame/run_command.h"
#include "dadezuvo/frame/menu_resources.h"
#include "appbase/host/cursor_process.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"

namespace {

// Writes the settings when the host unloads the library. The application object is made first, so it
// is still there when this goes.
struct UnloadGuard {
  UnloadGuard() { dadezuvo::App(); }
  ~UnloadGuard() {
    dadezuvo::UnadviseCopySink();
    dt::Guarded("unload", [] { dadezuvo::App().ExitInstance(); });
  }
} g_unload;

}  // namespace

// The host's steps of the library's cursor processes (the consumer pick of the board composition).
APPBASE_CURSOR_CALLBACK_EXPORT()

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return dadezuvo::kLibraryTitle; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return dadezuvo::ids::kCommandMenu; }

DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) { return dadezuvo::LibToolBarId(bar, flag); }

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { dadezuvo::RunLibraryEntry(static_cast<int>(command)); });
}

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  if (count) *count = static_cast<int>(dadezuvo::CommandMenu().size());
  return dadezuvo::CommandMenu().data();
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  if (count) *count = static_cast<int>(dadezuvo::ToolbarCommands().size());
  return dadezuvo::ToolbarCommands().data();
}

// The host hands the library its automation object once loaded (null takes it back): the library then
// hears the person's copy of its plan, whether or not a command of it runs.
DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", false, [&] {
    if (!root || !*root) {
      dadezuvo::UnadviseCopySink();
      return true;
    }
    return dadezuvo::AdviseCopySink();
  });
}
