// The library's exports: its identity, its command menu, its entry, the hot-point object and
// the things it builds for Manway.

#include "boltset/frame/command_menu.h"
#include "boltset/core/resource_ids.h"
#include "hostapi/boundary.h"
#include "hostapi/library.h"
#include "boltset/frame/get_obj.h"
#include "boltset/frame/hot_point_object.h"
#include "boltset/frame/run_command.h"

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return "Изделия крепежные для фланцевых соединений"; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return boltset::ids::kCommandMenu; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  const auto menu = boltset::CommandMenu();
  *count = static_cast<int>(menu.size());
  return menu.data();
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { boltset::RunCommand(command); });
}

// The host's hot-point editing of a placed fastener.
DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int type, dt::ILibHPObject** out) {
  if (out != nullptr) *out = nullptr;
  dt::Guarded("LibObjInterfaceEntry", [&] { boltset::MakeLibObject(kind, type, out); });
}

// Manway's request for a fastener built here, with Manway's settings.
DT_LIBRARY_EXPORT std::int32_t GETOBJ(boltset::TabstractThing** out, boltset::TConfig* config,
                                      const boltset::fAnyThingParam* record) {
  if (out != nullptr) *out = nullptr;
  return dt::Guarded("GETOBJ", std::int32_t{0}, [&] { return boltset::GetObj(out, config, record); });
}
