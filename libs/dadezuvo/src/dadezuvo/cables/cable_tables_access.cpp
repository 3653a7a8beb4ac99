#include "appbase/binding/lib_module.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/tables/lighting_tables.h"

namespace dadezuvo {

namespace {
// A plain pointer, not a static object: the library's unload may run from the global destructors, after
// a function's static object would already be gone.
CCableTables* g_cableTables = nullptr;
}  // namespace

CCableTables* GetCableTables() {
  if (!g_cableTables) {
    g_cableTables = new CCableTables(App().settings);
    // The selection fills empty catalogue lists itself. The settings are not read again there: the
    // settings dialog may hold unsaved choices in them.
    CCableTables* self = g_cableTables;
    g_cableTables->SetCatalogueLoader([self] { return LoadCableCatalogue(*self, App().settings, false); });
    // A missing file leaves the tables empty: every check then refuses.
    g_cableTables->LoadFile(appbase::GetLibDir() + kParameterFile);
  }
  return g_cableTables;
}

void FreeCableTables() {
  delete g_cableTables;
  g_cableTables = nullptr;
}

}  // namespace dadezuvo
