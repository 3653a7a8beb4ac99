#include "commands/bar_command.h"

#include "api7/api7_binding.h"

namespace zavizadu {

void RunBarProcess() {
  // The bar's process needs the host's API 7; a host without it gets no bar.
  if (!api7::BindApi7()) return;
}

}  // namespace zavizadu
