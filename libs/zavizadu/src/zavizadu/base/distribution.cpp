#include "appbase/binding/lib_module.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/host_commands.h"
#include "platform/module.h"
#include "zavizadu/plate_param.h"

namespace zavizadu {

void RunDistribution() {
  CCfgZavizadu& cfg = EnsureCfg();
  const std::string dir = appbase::GetLibDir();
  DistribParam& block = cfg.LoadDistribParam();
  // Without a library folder the helper would be looked for by its bare name wherever the loader
  // searches: the command ends with nothing loaded and nothing written.
  if (dir.empty()) return;
  platform::Module helper;
  if (!helper.Open(dir + kDistribuModule)) return;
  if (const auto entry = helper.Function<DistributionEntry>(kDistributionExport)) entry(&block);
  helper.Close();
  cfg.SaveDistribParam(true);
}

}  // namespace zavizadu
