// The exports of one catalogue plug-in; the deliverable's table is chosen at compile time
// (CATALOG_TABLE names its function).

#include "catalog/frame/catalog_app.h"
#include "catalog/frame/catalog_command.h"
#include "catalog/model/resource_ids.h"
#include "catalog/tables/catalog_tables.h"
#include "hostapi/boundary.h"
#include "hostapi/library.h"

namespace {

// Made on the first call of an export, as the application object is made when the host loads the plug-in.
catalog::CCatalogApp& App() {
  // The application keeps a reference to the table, so the table function must return an object
  // that outlives it, not a temporary.
  static catalog::CCatalogApp app(catalog::CATALOG_TABLE());
  // A static, so the initialisation runs once, after the construction above; later calls skip
  // both.
  static const bool initialised = app.InitInstance();
  (void)initialised;
  return app;
}

}  // namespace

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  return dt::Guarded("LIBRARYNAME", static_cast<const char*>(nullptr), [] { return App().Table().title; });
}

// A constant answer that does not create the application object, unlike the exports that read the
// table.
DT_LIBRARY_EXPORT unsigned LIBRARYID() { return catalog::ids::kCommandMenu; }

DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) {
  // Only a nonzero bar with flag 0 has a list; for example bar 1 with flag 1 gives -1.
  return bar != 0 && flag == 0 ? catalog::ids::kToolbarList : -1;
}

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  return dt::Guarded("LIBRARYMENU", static_cast<const dt::LibraryMenuItem*>(nullptr), [&] {
    const auto menu = App().Table().menu;
    // The caller may pass null when it does not need the count.
    if (count) *count = static_cast<int>(menu.size());
    return menu.data();
  });
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  return dt::Guarded("LIBRARYTOOLBAR", static_cast<const std::uint16_t*>(nullptr), [&] {
    const auto toolbar = App().Table().toolbar;
    if (count) *count = static_cast<int>(toolbar.size());
    return toolbar.data();
  });
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYSUBTOOLBAR(int id, int* count) {
  // The return type is spelled out because the body returns both a data pointer and nullptr, from
  // which the compiler could not deduce one type.
  return dt::Guarded("LIBRARYSUBTOOLBAR", static_cast<const std::uint16_t*>(nullptr), [&]() -> const std::uint16_t* {
    // Set before the search, so an unknown id gives null together with a count of 0.
    if (count) *count = 0;
    for (const auto& sub : App().Table().subToolbars) {
      // The first entry with this id is used.
      if (sub.id != id) continue;
      if (count) *count = static_cast<int>(sub.buttons.size());
      return sub.buttons.data();
    }
    return nullptr;
  });
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] {
    const catalog::CatalogTable& table = App().Table();
    // The editor plug-in ignores the command number and needs no open document; the other tables
    // go through the checks of RunCatalogCommand.
    if (table.startsEditor) {
      catalog::StartCatalogEditor();
    } else {
      catalog::RunCatalogCommand(table, command);
    }
  });
}
