#include "layout/distribution_command.h"

#include <cstring>

#include "binding/distribu_binding.h"
#include "binding/distribu_strings.h"
#include "binding/host_binding.h"
#include "layout/distrib_process.h"
#include "ui/progress_dlg.h"

namespace distribu {
namespace {

constexpr int kCopiesProcessKind = 3;
constexpr int kKeptGroup = 0;

// The fixed copies, one for each position, gathered into one group of the document; two progress steps
// a copy.
void CreateFixedCopies(const CDistribProcess& process) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return;
  const auto total = static_cast<std::int32_t>(2 * FixedPositions().size() + 5);
  appbase::OpenProgress(total, kStrCalculating);
  appbase::StepProgress();
  document->BeginGroup(kKeptGroup);
  const dt::reference group = document->EndGroup();
  for (const Pt& position : FixedPositions()) {
    appbase::StepProgress();
    if (const dt::reference copy = process.CopyTo(position)) document->AddToGroup(group, copy);
    appbase::StepProgress();
  }
  if (process.settings.bDelBaseMacro && document->Exists(process.Source())) document->DeleteObject(process.Source());
  appbase::CloseProgress();
}

}  // namespace

void RunDistribution(zavizadu::DistribParam* block) {
  // Positions a call before left behind are never laid again.
  FixedPositions().clear();
  BindAutomationObject();
  if (!CheckActiveDocument()) return;
  BindMathematic();
  appbase::SetProgressResource(appbase::kDistribuProgress);
  {
    CDistribProcess process;
    if (block) std::memcpy(&process.settings, block, sizeof(zavizadu::DistribParam));
    process.AddCommand(kTabCopy, false);
    process.AddCommand(kTabParams, false);
    process.Start(kStrTitleCopies, kStrPickMacro, 0, 0, kCopiesProcessKind);
    ResetHostResult();
    if (block) std::memcpy(block, &process.settings, sizeof(zavizadu::DistribParam));
    if (!FixedPositions().empty()) CreateFixedCopies(process);
  }
  FixedPositions().clear();
}

}  // namespace distribu
