// The assembly's hot points: its insertion point, which moves the placed macro, and a marker of its
// diameter.
#include <cstdio>

#include "manway/assembly/assm_lid.h"
#include "manway/base/resource_ids.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"

namespace manway {
namespace {

constexpr std::int32_t kAssemblyAnswered = -1;

const void* AssemblyHotPointModule() { return reinterpret_cast<const void*>(&AssemblyHotPointModule); }

}  // namespace

std::int32_t TAssmLid::GetHotPoint(boltset::HotPointRecord& record, std::int32_t index) {
  switch (index) {
    case 0:
      record.x = 0;
      record.y = 0;
      record.hint = "0";
      return kAssemblyAnswered;
    case 1:
      record.x = 0;
      record.y = Diameter() / 2;
      record.hint = "D";
      record.cursor = ids::kCursorDiameter;
      record.module = AssemblyHotPointModule();
      return kAssemblyAnswered;
    default: return 0;
  }
}

std::int32_t TAssmLid::GetHotPointText(std::int32_t index, const char*& text) {
  char buffer[128] = {};
  if (index == 0) {
    std::snprintf(buffer, sizeof buffer, "Люк x=%.2f; y=%.2f", Common().x, Common().y);
  } else if (index == 1) {
    std::snprintf(buffer, sizeof buffer, "D = %.2f мм", Diameter());
  } else {
    return 0;
  }
  hotPointText_ = buffer;
  text = hotPointText_.c_str();
  return kAssemblyAnswered;
}

std::int32_t TAssmLid::HotPointMoved(double dx, double dy, std::int32_t index) {
  double px = 0, py = 0, pa = 0;
  // Only the insertion point moves, and only a placed macro.
  if (index != 0 || !dt::GetMacroPlacement(0, px, py, pa)) return kAssemblyAnswered;
  MacroHandle = 0;
  Common().x += dx;
  Common().y += dy;
  StoreParams();
  dt::SetMacroPlacement(MacroHandle, dx, dy, 0, dt::kPlaceRelative);
  return kAssemblyAnswered;
}

std::int32_t TAssmLid::HotPointsDone(std::int32_t, std::int32_t) { return kAssemblyAnswered; }

}  // namespace manway
