#include "layout/distribution_command.h"

#include <cstring>

#include "binding/distribu_binding.h"
#include "binding/distribu_strings.h"
#include "binding/host_binding.h"
#include "layout/distrib_process.h"

namespace distribu {
namespace {

constexpr int kCopiesProcessKind = 3;
constexpr int kKeptGroup = 0;

// The fixed copies, one for each position, gathered into one group of the document.
void CreateFixedCopies(const CDistribProcess& process) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return;
  document->BeginGroup(kKeptGroup);
  const dt::reference group = document->EndGroup();
  for (const Pt& position : FixedPositions()) {
    if (const dt::reference copy = process.CopyTo(position)) document->AddToGroup(group, copy);
  }
  if (process.settings.bDelBaseMacro && document->Exists(process.Source())) document->DeleteObject(process.Source());
}

}  // namespace

void RunDistribution(zavizadu::DistribParam* block) {
  // Positions a call before left behind are never laid again.
  FixedPositions().clear();
  BindAutomationObject();
  if (!CheckActiveDocument()) return;
  BindMathematic();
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
