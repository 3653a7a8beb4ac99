// The wall-network rebuild over stored elements of every kind whose values come from the input: each
// 16 bytes make one element (a wall, column, window, door, axis, grid, stair or room; modes and
// anchor as given, offsets and sizes from 16-bit numbers), stored as its command stores it. The
// rebuild collects only walls and columns a dialog could have made, draws each element once more and
// leaves the others as they were: every element drawn stays one macro object.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "roda/frame/entry.h"
#include "roda/frame/vore_app.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/columns/pole.h"
#include "roda/stairs/ladder.h"
#include "roda/rooms/room.h"
#include "roda/openings/slot.h"
#include "roda/openings/door.h"
#include "roda/grids/coord_mesh.h"
#include "roda/axes/coord_axe.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "roda/rebuild/wall_network.h"
#include "fuzzing/scratch_file.h"
#include "roda/walls/wall.h"

namespace {

using namespace roda;

constexpr std::size_t kElementBytes = 16, kMostElements = 24;
enum Kind { kWall, kColumn, kWindow, kDoor, kAxis, kGrid, kStair, kRoom, kKinds };

double Number(const std::uint8_t* p, double scale) {
  return static_cast<std::int16_t>(p[0] | (p[1] << 8)) * scale;
}

bool Open() {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  dt::CreateDocument(r);
  appbase::ReleaseHostBindings();
  GetVoreApp().Reset();
  if (!BindRodaHost()) return false;
  GetVoreApp().Init();
  CBrowser& browser = GetVoreApp().context.Styles();
  CWallStyle two;
  two.layers = {CWallLayer{1, 120, 20, 45}, CWallLayer{9, 250, 20, 135}};
  browser.wallStyles.documentStyles.Set("Two", two);
  CPoleStyle round;
  round.width = 0;
  round.depth = 400;
  browser.columnStyles.documentStyles.Set("Round", round);
  return true;
}

// What an input made goes with it: the next input starts from nothing, and libFuzzer sees every block
// an input took freed by its end (otherwise it runs the input again to look for a leak).
struct Closed {
  ~Closed() {
    GetVoreApp().Reset();
    appbase::ReleaseHostBindings();
    host::inspect::Reset();
  }
};

bool Plausible(const CWallData& w) {
  return w.baseOffset >= 0 && w.baseOffset <= 1 && w.baseLineMode >= 0 && w.baseLineMode <= 2 && w.drawMode >= 0 &&
         w.drawMode <= 2 && (w.thickOutline == 0 || w.thickOutline == 1);
}

bool Plausible(const CPoleData& c) {
  return c.anchor >= 1 && c.anchor <= 9 && (c.hatched == 0 || c.hatched == 1) &&
         (c.thickOutline == 0 || c.thickOutline == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    const char* root = std::getenv("DRAFTON_ROOT");
    platform::SetHostExecutablePath(std::string(root ? root : "") + "/bin/drafton");
    // The binding loads the host's automation module and frees it at once; kept loaded here, so that
    // its coverage counters stay mapped between runs.
    dlopen((std::string(root ? root : "") + "/bin/dtAPI5.dll").c_str(), RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)once;
  const Closed closed;
  if (!Open()) return 0;
  GetVoreApp().context.settings.rebuildAfterPlacing = 0;
  int plausible = 0, drawn = 0;
  for (std::size_t at = 0; at + kElementBytes <= size && at / kElementBytes < kMostElements; at += kElementBytes) {
    const std::uint8_t* p = data + at;
    const double x = Number(p + 4, 1.0), y = Number(p + 6, 1.0), a = Number(p + 8, 0.01), b = Number(p + 10, 1.0);
    const double c = Number(p + 12, 0.001), e = Number(p + 14, 1.0);
    const auto place = [&](CDrawElement& element, bool ends) {
      element.SetPosition(x, y);
      if (ends) element.SetEnd(x + b, y + e);
      else element.SetAngle(a);
      const dt::reference made = element.Draw(false, false, 0);
      element.StoreParams(0);
      return made;
    };
    switch (p[0] % kKinds) {
      case kWall: {
        CWall w(GetVoreApp().context);
        CWallData& d = w.Wall();
        d.styleName = "Two";
        d.baseLineMode = static_cast<std::int8_t>(p[1]);
        d.drawMode = static_cast<std::int8_t>(p[2]);
        d.thickOutline = static_cast<std::int8_t>(p[3]);
        d.baseOffset = c;
        place(w, true);
        ++drawn;  // a wall is drawn whatever its values
        if (Plausible(d)) ++plausible;
        break;
      }
      case kColumn: {
        CPole col(GetVoreApp().context);
        CPoleData& d = col.Pole();
        d.styleName = "Round";
        d.anchor = static_cast<std::int8_t>(p[1]);
        d.hatched = static_cast<std::int8_t>(p[2]);
        d.thickOutline = static_cast<std::int8_t>(p[3]);
        place(col, false);
        ++drawn;
        if (Plausible(d)) ++plausible;
        break;
      }
      case kWindow: {
        CSlot w(GetVoreApp().context);
        CSlotData& d = w.Slot();
        d.anchor = static_cast<std::int8_t>(p[1]);
        d.flipped = p[2] & 1;
        d.glazing = static_cast<std::int8_t>(p[3]);
        d.width = b;
        d.depth = e;
        d.quarter1 = c * 100;
        drawn += place(w, false) != 0;
        break;
      }
      case kDoor: {
        CDoor w(GetVoreApp().context);
        CDoorData& d = w.Door();
        d.anchor = static_cast<std::int8_t>(p[1]);
        d.orientation = p[2] & 7;
        d.doorType = static_cast<std::int8_t>(p[3]);
        d.doorHand = p[2] >> 3 & 1;
        d.width = b;
        d.depth = e;
        d.sidePanel1 = c * 100;
        drawn += place(w, false) != 0;
        break;
      }
      case kAxis: {
        CCoordAxe w(GetVoreApp().context);
        CCoordAxeData& d = w.Axis();
        d.markerMode = static_cast<std::int8_t>(p[1]);
        d.markerRadius = p[2] * 0.1;
        d.openingAngle = Number(p + 12, 0.01);
        d.label = std::string(1, static_cast<char>('A' + p[3] % 26));
        drawn += place(w, true) != 0;
        break;
      }
      case kGrid: {
        CCoordMesh w(GetVoreApp().context);
        drawn += place(w, true) != 0;
        break;
      }
      case kStair: {
        CLadder w(GetVoreApp().context);
        CLadderData& d = w.Ladder();
        d.anchor = static_cast<std::int8_t>(p[1]);
        d.view = static_cast<std::int8_t>(p[2]);
        d.mirrored = p[3] & 1;
        drawn += place(w, false) != 0;
        break;
      }
      default: {
        CRoom w(GetVoreApp().context);
        CRoomData& d = w.Room();
        d.labelStyle = static_cast<std::int8_t>(p[1]);
        d.showArea = p[2] & 1;
        d.showName = p[2] >> 1 & 1;
        d.showCategory = p[2] >> 2 & 1;
        d.roomName = "R" + std::to_string(p[3]);
        d.height = c * 1000;
        drawn += place(w, false) != 0;
        break;
      }
    }
  }
  CBrowser& browser = GetVoreApp().context.Styles();
  browser.RebuildWalls(-1, -1, -1, -1, -1);
  const WallNetwork& net = browser.Network();
  // Only what a dialog gives is collected, and all of it.
  for (const NetWall& w : net.walls) {
    if (!Plausible(w.data)) std::abort();
  }
  for (const NetColumn& c : net.columns) {
    if (!Plausible(c.data)) std::abort();
  }
  if (static_cast<int>(net.walls.size() + net.columns.size()) != plausible) std::abort();
  // Each element is still one macro object: redrawn ones replaced, the others kept.
  int stored = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (std::holds_alternative<host::MacroData>(o.data)) ++stored;
  }
  if (stored != drawn) std::abort();
  return 0;
}
