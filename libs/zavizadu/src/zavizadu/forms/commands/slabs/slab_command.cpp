#include "zavizadu/forms/commands/slabs/slab_command.h"

#include "appbase/binding/lib_module.h"
#include "zavizadu/base/host_commands.h"
#include "platform/module.h"
#include "zavizadu/forms/commands/slabs/plate_record.h"
#include "zavizadu/forms/commands/slabs/slab_objects.h"

namespace zavizadu {

void RunSlabLayout() {
  const std::string dir = appbase::GetLibDir();
  platform::Module helper;
  // Without a library folder the helper would be looked for by its bare name wherever the loader searches.
  const bool loaded = !dir.empty() && helper.Open(dir + kDistribuModule);
  SlabLayoutObjects& objects = SlabObjects();
  objects.record = std::make_unique<CPlateLayoutParam>();
  if (loaded) {
    if (const auto entry = helper.Function<PlateEntry>(kPlateExport)) entry(objects.record.get());
    helper.Close();
  }
  ReleaseSlabObjects();
}

}  // namespace zavizadu
