#include <cmath>
#include <memory>

#include "host/hot_point_editing.h"
#include "host/macro_editing.h"
#include "hostapi/boundary.h"
#include "hostapi/objects.h"
#include "host/library_loader.h"

namespace host {
namespace {

constexpr double kDragPi = 3.14159265358979323846;

// Runs `use` with the hot-point object of the macro's library, under edit; false when there is none.
template <class Use>
bool WithHotPointObject(dt::reference macro, Use&& use) {
  std::string path, title;
  int command = 0;
  if (!dt::GetMacroLibrary(macro, path, title, command) || path.empty()) return false;
  const std::unique_ptr<LoadedLibrary> library = LoadedLibrary::Load(path);
  const dt::LibObjInterfaceEntryFn entry = library->HotPointEntry();
  if (entry == nullptr) return false;
  bool done = false;
  EditMacro(macro, [&] {
    dt::ILibHPObject* object = nullptr;
    dt::Guarded("LibObjInterfaceEntry", [&] { entry(dt::kLibObjectHotPoints, command, &object); });
    if (object == nullptr) return;
    done = dt::Guarded("ILibHPObject", false, [&] { return use(*object); });
    dt::Guarded("ILibHPObject::Release", [&] { object->Release(); });
  });
  return done;
}

}  // namespace

std::vector<dt::LibHotPoint> HotPointsOf(dt::reference macro) {
  std::vector<dt::LibHotPoint> points;
  WithHotPointObject(macro, [&](dt::ILibHPObject& object) {
    // Libraries number their points from 0 and stop offering past the last; a few may be left out.
    for (int i = 0, missing = 0; missing < 4 && i < 64; ++i) {
      dt::LibHotPoint p;
      if (object.GetHotPoint(&p, i) != 0) {
        points.push_back(p);
        missing = 0;
      } else {
        ++missing;
      }
    }
    return true;
  });
  return points;
}

bool DragHotPoint(dt::reference macro, int index, double x, double y, bool byValue) {
  double x0 = 0, y0 = 0, angle = 0;
  if (!dt::GetMacroPlacement(macro, x0, y0, angle)) return false;
  const double a = -angle * kDragPi / 180.0;
  const double dx = x - x0, dy = y - y0;
  const double lx = dx * std::cos(a) - dy * std::sin(a);
  double ly = dx * std::sin(a) + dy * std::cos(a);
  // A mirrored macro's frame: its y axis runs the other way.
  if (dt::GetMacroMirrored(macro)) ly = -ly;
  return WithHotPointObject(macro, [&](dt::ILibHPObject& object) {
    dt::LibHotPoint offered;
    if (object.GetHotPoint(&offered, index) == 0) return false;
    // The edit begins before the point moves, as the host's hot-point editing does.
    object.BeginEdit(index);
    dt::LibHotPoint moved;
    moved.x = lx;
    moved.y = ly;
    object.SetHotPoint(&moved, index);
    object.HotPointsDone(index, byValue ? 1 : 0);
    return true;
  });
}

}  // namespace host
