// The library's exports: its identity, its command menu and toolbar, and its entry.

#include "manway/base/command_menu.h"
#include "manway/base/resource_ids.h"
#include "manway/frame/run_command.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"
#include "hostapi/lib_object.h"
#include "manway/hotpoint/par_hpoint.h"

// Answers the host's questions about the library's name, id, toolbar and menu from the manway
// tables, and passes the two working calls on, commands to RunCommand and hot-point requests to
// MakeLibObject, each inside dt::Guarded under a name of its own.
DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return "Люки сосудов и хим. аппаратов"; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return manway::ids::kCommandMenu; }

DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) { return bar == 0 && flag == 0 ? manway::ids::kToolbar : -1; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  const auto menu = manway::CommandMenu();
  *count = static_cast<int>(menu.size());
  return menu.data();
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  const auto toolbar = manway::Toolbar();
  *count = static_cast<int>(toolbar.size());
  return toolbar.data();
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { manway::RunCommand(command); });
}

// The host's hot-point editing of a placed cover (assemblies next).
DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int type, dt::ILibHPObject** out) {
  // Cleared before the guarded call, so the host reads null whatever happens inside it; a null
  // `out` is accepted here and again in MakeLibObject.
  if (out != nullptr) *out = nullptr;
  dt::Guarded("Entry", [&] { manway::MakeLibObject(kind, type, out); });
}
