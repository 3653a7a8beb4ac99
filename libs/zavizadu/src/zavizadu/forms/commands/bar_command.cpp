#include "zavizadu/forms/commands/bar_command.h"

#include "appbase/binding/host_binding.h"
#include "zavizadu/forms/commands/bar_process.h"
#include "zavizadu/base/lib_strings.h"
#include "hostapi/macro_edit.h"
#include "libkit/application7_binding.h"

namespace zavizadu {
namespace {

constexpr int kRunOption = 3;

}  // namespace

void RunBarProcess() {
  // The bar's process needs the host's API 7; a host without it gets no bar.
  if (!libkit::BindApplication7()) return;
  CBarProcess process;
  const auto& document = appbase::GetDocument2D();
  if (dt::EditMacroMode() != 0 && document && document->CurrentObject() != 0) {
    // A bar under edit is edited through its hot points.
    process.bar.LoadFromMacro(0);
    return;
  }
  process.AddCommand(kStrBarPageSegment, false);
  process.AddCommand(kStrBarPageParams, false);
  process.Start(kStrBarTitle, kStrBarFirstPoint, 0, 0, kRunOption);
  process.Finish();
}

}  // namespace zavizadu
