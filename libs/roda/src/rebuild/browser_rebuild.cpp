// The controller's rebuild: command 1 with its dialog, and the rebuild every placing may ask for.
#include "app/vore_app.h"
#include "browser/browser.h"
#include "dialogs/rebuild_dialog.h"
#include "rebuild/wall_network.h"
#include "ui/mfc/dialog.h"

namespace roda {

WallNetwork& CBrowser::Network() {
  // Made on the first call and then kept, so later rebuilds work on the same network and whatever
  // it holds.
  if (!network_) network_ = std::make_unique<WallNetwork>(*this);
  return *network_;
}

void CBrowser::RebuildWalls(int wallDraw, int wallBaseLine, int wallThick, int columnHatched, int columnThick,
                            bool whole, dt::reference placed) {
  Network().RebuildWalls(wallDraw, wallBaseLine, wallThick, columnHatched, columnThick, whole, placed);
}

bool CBrowser::Rebuild() {
  // A reference into the application's settings: what is written to it below is what the next
  // dialog starts from.
  RebuildSettings& kept = GetVoreApp().rebuildSettings;
  CDialogWallRebuild dialog;
  dialog.wallBaseLineMode = kept.wallBaseLineMode;
  dialog.wallDrawMode = kept.wallDrawMode;
  dialog.columnDrawMode = kept.columnDrawMode;
  dialog.stairView = kept.stairView;
  dialog.wallThin = kept.wallThin;
  dialog.columnThin = kept.columnThin;
  dialog.stairThin = kept.stairThin;
  // Any other answer leaves before the first write, so the kept settings and the drawing stay as
  // they were.
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  // The values stand even for the kinds left unticked.
  kept.wallBaseLineMode = dialog.wallBaseLineMode;
  kept.wallDrawMode = dialog.wallDrawMode;
  kept.columnDrawMode = dialog.columnDrawMode;
  kept.stairView = dialog.stairView;
  kept.wallThin = dialog.wallThin;
  kept.columnThin = dialog.columnThin;
  kept.stairThin = dialog.stairThin;
  // An unticked kind passes -1 as its draw mode, while its other values are still handed on. The
  // dialog keeps thin flags but the rebuild takes thick ones, hence the subtraction: wallThin 0
  // becomes wallThick 1, and 1 becomes 0.
  RebuildWalls(dialog.applyWalls ? dialog.wallDrawMode : -1, dialog.wallBaseLineMode, 1 - dialog.wallThin,
               dialog.applyColumns ? dialog.columnDrawMode : -1, 1 - dialog.columnThin);
  RebuildStairs(dialog.applyStairs ? dialog.stairView : -1, 1 - dialog.stairThin);
  return true;
}

}  // namespace roda
