#include "distribu/frame/distribution_command.h"

#include <cstring>

#include "distribu/binding/distribu_binding.h"
#include "distribu/binding/distribu_strings.h"
#include "appbase/binding/host_binding.h"
#include "distribu/layout/copy_layout.h"
#include "distribu/layout/distrib_process.h"
#include "appbase/forms/progress_dlg.h"

namespace distribu {
namespace {

constexpr int kCopiesProcessKind = 3;
constexpr int kKeptGroup = 0;

// The fixed copies: the picked object's copy on the buffer pasted once for each position of the layout's
// frame into one kept group, which is then turned by the layout angle and moved to the base point; two
// progress steps a copy.
int CreateFixedCopies(Pt base, double angle) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return 0;
  int made = 0;
  const auto total = static_cast<std::int32_t>(2 * FixedPositions().size() + 5);
  document->BeginGroup(kKeptGroup);
  const dt::reference group = document->EndGroup();
  appbase::OpenProgress(total, kStrCalculating);
  appbase::StepProgress();
  for (const Pt& position : FixedPositions()) {
    appbase::StepProgress();
    const dt::reference pasted = document->PasteBuffer();
    if (pasted == 0) continue;
    document->MoveObject(pasted, position.x, position.y);
    document->FixGroup(pasted);
    appbase::StepProgress();
    document->AddToGroup(group, pasted);
    document->DissolveGroup(pasted, 0);
    ++made;
  }
  document->RotateObject(group, 0, 0, angle);
  document->MoveObject(group, base.x, base.y);
  appbase::CloseProgress();
  return made;
}

}  // namespace

void RunDistribution(zavizadu::DistribParam* block) {
  // Positions a call before left behind are never laid again.
  FixedPositions().clear();
  BindAutomationObject();
  if (!CheckActiveDocument()) return;
  BindMathematic();
  appbase::SetProgressResource(appbase::kDistribuProgress);
  appbase::InstallProgress(appbase::WindowProgress());
  bool buffered = false;
  Pt base{};
  double angle = 0;
  dt::reference source = 0;
  {
    CDistribProcess process;
    if (block) {
      zavizadu::DistribParam handed;
      std::memcpy(&handed, block, sizeof handed);
      process.settings = TakeDistribBlock(handed);
    }
    process.AddCommand(kTabCopy, false);
    process.AddCommand(kTabParams, false);
    process.Start(kStrTitleCopies, kStrPickMacro, 0, 0, kCopiesProcessKind);
    ResetHostResult();
    if (block) std::memcpy(block, &process.settings, sizeof(zavizadu::DistribParam));
    if (!FixedPositions().empty()) {
      buffered = process.SourceToBuffer();
      base = process.BasePoint();
      angle = process.LayoutAngle();
      source = process.settings.bDelBaseMacro ? process.Source() : 0;
    }
  }
  // The process and its scratch document are gone; the buffer still holds the copy.
  if (buffered && CreateFixedCopies(base, angle) > 0 && source != 0) {
    const appbase::DocumentDriver& document = appbase::GetDocument2D();
    if (document->Exists(source)) document->DeleteObject(source);
  }
  FixedPositions().clear();
}

}  // namespace distribu
