#include <cmath>
#include <memory>
#include <optional>

#include "host/hot_point_editing.h"
#include "host/macro_editing.h"
#include "hostapi/boundary.h"
#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"
#include "host/api_model.h"
#include "host/library_loader.h"
#include "host/motion/view_carry.h"

namespace host {
namespace {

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

// The frame of the macro, none when it has no placement.
std::optional<dt::MacroFrame> FrameOf(dt::reference macro) {
  double x = 0, y = 0, angle = 0;
  if (!dt::GetMacroPlacement(macro, x, y, angle)) return std::nullopt;
  return dt::MacroFrame::Of(macro);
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
  const Pt to = CarryInto(dt::api::Docs(), ObjectRef{macro}).Point({x, y});
  return Drag(macro, index, byValue, [&](const dt::MacroFrame& f, const dt::LibHotPoint&, double& lx, double& ly) {
    const dt::MathPoint l = f.ToLocal(to.x, to.y);
    lx = l.x;
    ly = l.y;
  });
}

bool DragHotPointBy(dt::reference macro, int index, double dx, double dy, bool byValue) {
  const Pt by = CarryInto(dt::api::Docs(), ObjectRef{macro}).Vector({dx, dy});
  return Drag(macro, index, byValue, [&](const dt::MacroFrame& f, const dt::LibHotPoint& offered, double& lx, double& ly) {
    const dt::MathPoint d = f.ToDocument(offered.x, offered.y);
    const dt::MathPoint l = f.ToLocal(d.x + by.x, d.y + by.y);
    lx = l.x;
    ly = l.y;
  });
}

}  // namespace host
