#include <memory>

#include "binding/lib_module.h"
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
    // A missing file leaves the tables empty: every check then refuses.
    tables->Load(appbase::GetLibDir() + kParameterFile);
  }
  return tables.get();
}

void FreeCableTables() { Tables().reset(); }

}  // namespace dadezuvo
