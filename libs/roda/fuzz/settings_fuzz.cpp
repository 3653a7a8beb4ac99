// The defaults file (Settings.vore) through the class library's archive: the seven element records,
// the hatch names and the rebuild choices. Properties: every read ends; what a read leaves writes, and
// those bytes read whole and write again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "roda/app/library_settings.h"
#include "roda/app/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  roda::LibrarySettings app;
  roda::ReadSettings(app, std::vector<std::uint8_t>(data, data + size));
  const std::vector<std::uint8_t> written = roda::WriteSettings(app);
  app = roda::LibrarySettings{};
  if (roda::ReadSettings(app, written) != roda::kSettingsItems) std::abort();
  if (roda::WriteSettings(app) != written) std::abort();
  return 0;
}
