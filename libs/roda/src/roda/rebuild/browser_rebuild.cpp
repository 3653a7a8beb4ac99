// The controller's rebuild: command 1 with its dialog, and the rebuild every placing may ask for.
#include "roda/app/context.h"
#include "roda/app/dialog_hooks.h"
#include "roda/browser/browser.h"
#include "roda/rebuild/plan_views.h"
#include "roda/rebuild/wall_network.h"

namespace roda {

// Made on first use and then kept, so what the network remembers of one rebuild, such as the
// elements' keys and boxes, is there for the next one to compare with.
WallNetwork& CBrowser::Network() {
  if (!network_) network_ = std::make_unique<WallNetwork>(*this);
  return *network_;
}

void CBrowser::RebuildWalls(int wallDraw, int wallBaseLine, int wallThick, int columnHatched, int columnThick,
                            bool whole, dt::reference placed) {
  Network().RebuildWalls(wallDraw, wallBaseLine, wallThick, columnHatched, columnThick, whole, placed);
}

bool CBrowser::Rebuild() {
  const auto dialog = Dialogs().rebuild;
  RebuildChoice apply;
  RebuildSettings& kept = context_.settings.rebuildSettings;
  if (!dialog || !dialog(context_.settings, kept, apply)) return false;
  InEveryPlanView(context_, [&] {
    // The settings hold a thin flag while RebuildWalls takes a thick one, hence the subtraction: a
    // kept 1 passes 0. Where an apply flag is false, kOwnDisplay goes in place of the kept mode.
    RebuildWalls(apply.walls ? kept.wallDrawMode : kOwnDisplay, kept.wallBaseLineMode, 1 - kept.wallThin,
                 apply.columns ? kept.columnDrawMode : kOwnDisplay, 1 - kept.columnThin);
    RebuildStairs(apply.stairs ? kept.stairView : kOwnDisplay, 1 - kept.stairThin);
  });
  return true;
}

}  // namespace roda
