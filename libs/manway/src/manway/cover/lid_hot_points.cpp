// The cover's hot points: 0 moves it, A turns it, D changes its nominal diameter.
#include <cmath>

#include "manway/base/resource_ids.h"
#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "manway/cover/lid.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "manway/part/thing.h"
#include "platform/module.h"
#include "platform/numtext.h"

namespace manway {
namespace {

constexpr std::int32_t kAnswered = -1;
constexpr double kDiameterReach = 20.0;  // how close a dragged diameter must come to a listed one

const void* LibraryModule() { return reinterpret_cast<const void*>(&LibraryModule); }

}  // namespace

std::int32_t TLid::GetHotPoint(boltset::HotPointRecord& record, std::int32_t index) {
  switch (index) {
    case 0:
      record.x = 0;
      record.y = 0;
      record.hint = "0";
      break;
    case 1:
      record.x = Part().D / 4;
      record.y = 0;
      record.hint = "A";
      record.cursor = ids::kCursorTurn;
      record.module = LibraryModule();
      break;
    case 2:
      record.x = 0;
      record.y = Part().Dy / 2;
      record.hint = "D";
      record.cursor = ids::kCursorDiameter;
      record.module = LibraryModule();
      break;
    default: return 0;
  }
  return kAnswered;
}

std::int32_t TLid::GetHotPointText(std::int32_t index, const char*& text) {
  switch (index) {
    case 0: {
      static const char* const kStandard[] = {"ОСТ 26-2008-83", "ОСТ 26-2009-83", "ОСТ 26-2095-83"};
      const int kind = Part().Kind >= 0 && Part().Kind <= 2 ? Part().Kind : 0;
      // Kinds 1 and 2 take the form of kind 0 with their own standard.
      AnswerText(platform::Sprintf("Крышка I-%.2f-%.2f ", Part().Dy, Part().Py) + kStandard[kind], text);
      break;
    }
    case 1: AnswerText(platform::Sprintf("A = %.2f°", Angle()), text); break;
    case 2: AnswerText(platform::Sprintf("Dv = %.2f мм", Part().Dy), text); break;
    default: return 0;
  }
  return kAnswered;
}

std::int32_t TLid::HotPointMoved(double x, double y, std::int32_t index) {
  double px = 0, py = 0, pa = 0;
  if (!dt::GetMacroPlacement(0, px, py, pa)) return kAnswered;  // no macro under edit
  switch (index) {
    case 0: {
      MacroHandle = 0;
      // The block keeps the insertion point the macro moves to (a shift in its own frame), as an
      // edit would store it.
      const double a = pa * M_PI / 180.0;
      Common().x = px + x * std::cos(a) - y * std::sin(a);
      Common().y = py + x * std::sin(a) + y * std::cos(a);
      StoreParams();
      dt::SetMacroPlacement(0, x, y, 0, dt::kPlaceRelative);
      break;
    }
    case 1: {
      MacroHandle = 0;
      const double step = y == 0 ? 0 : x == 0 ? 90 : dt::AtanD(y / x);
      Common().angle += step;
      StoreParams();
      dt::SetMacroPlacement(0, 0, 0, step, dt::kPlaceRelative);
      break;
    }
    case 2:
      if (SetNearestDiameter(std::fabs(2 * y)) != 0) {
        dt::reference group = 0;
        Draw(group);
        StoreParams();
        // The new drawing stands at the origin of its own frame: it takes the edited macro's place.
        dt::SetMacroPlacement(MacroHandle, px, py, pa, dt::kPlaceAbsolute);
        dt::StoreTmpGroup(group);
        PlacedGroup = group;
      }
      break;
    default: break;
  }
  return kAnswered;
}

std::int32_t TLid::SetNearestDiameter(double value) {
  bool found = false;
  for (const std::string& text : DyList) {
    double d = 0;
    if (boltset::StrToFloatDot(text, d) && std::fabs(d - value) < kDiameterReach) {
      Part().Dy = d;
      found = true;
      break;
    }
  }
  Recalc();
  return found ? kAnswered : 0;
}

std::int32_t TLid::HotPointsDone(std::int32_t, std::int32_t) {
  EditMode = boltset::HostEditsMacro() ? 1 : 0;
  const boltset::TConfig* config = boltset::CurrentConfig();
  DeleteSpcObjects(PlacedGroup, config ? config->LibName : std::string(), config ? config->IndexStyle : 0);
  MakeSpcObjects(PlacedGroup);
  return kAnswered;
}

}  // namespace manway
