#include <cmath>
#include <memory>
#include <optional>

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

namespace {

// A macro's frame: its point, the turn of its x axis and its mirror (the y axis runs the other way).
struct Frame {
  double x0 = 0, y0 = 0, angle = 0;
  bool mirrored = false;
  void ToLocal(double x, double y, double& lx, double& ly) const {
    const double a = -angle * kDragPi / 180.0;
    const double dx = x - x0, dy = y - y0;
    lx = dx * std::cos(a) - dy * std::sin(a);
    ly = dx * std::sin(a) + dy * std::cos(a);
    if (mirrored) ly = -ly;
  }
  void ToDocument(double lx, double ly, double& x, double& y) const {
    const double a = angle * kDragPi / 180.0;
    if (mirrored) ly = -ly;
    x = x0 + lx * std::cos(a) - ly * std::sin(a);
    y = y0 + lx * std::sin(a) + ly * std::cos(a);
  }
};

std::optional<Frame> FrameOf(dt::reference macro) {
  Frame f;
  if (!dt::GetMacroPlacement(macro, f.x0, f.y0, f.angle)) return std::nullopt;
  f.mirrored = dt::GetMacroMirrored(macro);
  return f;
}

// The drag itself: the target in the macro's frame from the offered point.
template <class Target>
bool Drag(dt::reference macro, int index, bool byValue, Target&& target) {
  const auto frame = FrameOf(macro);
  if (!frame) return false;
  return WithHotPointObject(macro, [&](dt::ILibHPObject& object) {
    dt::LibHotPoint offered;
    if (object.GetHotPoint(&offered, index) == 0) return false;
    double lx = 0, ly = 0;
    target(*frame, offered, lx, ly);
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

}  // namespace

bool DragHotPoint(dt::reference macro, int index, double x, double y, bool byValue) {
  return Drag(macro, index, byValue, [&](const Frame& f, const dt::LibHotPoint&, double& lx, double& ly) {
    f.ToLocal(x, y, lx, ly);
  });
}

bool DragHotPointBy(dt::reference macro, int index, double dx, double dy, bool byValue) {
  return Drag(macro, index, byValue, [&](const Frame& f, const dt::LibHotPoint& offered, double& lx, double& ly) {
    double x = 0, y = 0;
    f.ToDocument(offered.x, offered.y, x, y);
    f.ToLocal(x + dx, y + dy, lx, ly);
  });
}

}  // namespace host
