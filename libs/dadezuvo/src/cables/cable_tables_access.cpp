#include <memory>

#include "binding/lib_module.h"
#include "cables/cable_catalogue.h"
#include "cables/cable_tables.h"
#include "frame/dovozoze_app.h"
#include "tables/lighting_tables.h"

namespace dadezuvo {

namespace {
std::unique_ptr<CCableTables>& Tables() {
  static std::unique_ptr<CCableTables> tables;
  return tables;
}
}  // namespace

CCableTables* GetCableTables() {
  std::unique_ptr<CCableTables>& tables = Tables();
  if (!tables) {
    tables = std::make_unique<CCableTables>(App().settings);
    // The selection fills empty catalogue lists itself. The settings are not read again there: the
    // settings dialog may hold unsaved choices in them.
    CCableTables* self = tables.get();
    tables->SetCatalogueLoader([self] { return LoadCableCatalogue(*self, App().settings, false); });
    // A missing file leaves the tables empty: every check then refuses.
    tables->LoadFile(appbase::GetLibDir() + kParameterFile);
  }
  return tables.get();
}

void FreeCableTables() { Tables().reset(); }

}  // namespace dadezuvo
