// girdex.cfg as outside input: any bytes read without harm, and what is read writes back whole and
// reads again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "girdex1/cfg_file.h"
#include "ui/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    ui::TheDriver().SetStrict(false);
    return true;
  }();
  (void)quiet;
  ui::TheDriver().Reset();
  girdex1::CfgFile& c = girdex1::CfgFile::cfgFile;
  c.shoeProfiles.SetCapacity(0, true);
  c.gussetProfiles.SetCapacity(0, true);
  c.InitFlags();
  c.Init();
  c.ReadBytes(std::string(reinterpret_cast<const char*>(data), size));
  const std::string written = c.WriteBytes();
  c.shoeProfiles.SetCapacity(0, true);
  c.gussetProfiles.SetCapacity(0, true);
  if (!c.ReadBytes(written)) std::abort();
  if (c.WriteBytes() != written) std::abort();
  return 0;
}
