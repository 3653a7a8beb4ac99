#pragma once

#include <cstdint>

#include "appbase/host/macro_param.h"

namespace dadezuvo {

// What a calculation point grid stores with its object: the point counts and the room's sides.
class CPointGridParam final : public appbase::CMacroParam {
 public:
  void Exchange() override {
    ExchangeInt(countAlongLength);
    ExchangeInt(countAlongWidth);
    ExchangeReal(length);
    ExchangeReal(width);
  }
  std::int32_t countAlongLength = 0, countAlongWidth = 0;
  double length = 0, width = 0;
};

// The library-object type of a calculation point grid.
inline constexpr int kPointGridObject = 20;

// The library-object types of a room's isolux macro and of the level macros inside it.
inline constexpr int kIsoluxObject = 33, kIsoluxObjectAlt = 35;
inline constexpr int kPointGridObjectAlt = 22;
// The kind CollectRoomObjects gives a host text and a catalogue object.
inline constexpr int kRoomTextKind = 36, kCatalogueKind = 10;
// The attribute Dadezuvo puts on the objects it binds to a room: the room's key as a real.
inline constexpr double kRoomKeyAttr = 327761000183.0;

// The point grid of a room: the distances between its points along the length and the width.
struct PointGridSteps {
  double alongLength = 0, alongWidth = 0;
};
// False for a count below 2.
bool PointGridStepsFor(double length, double width, int countAlongLength, int countAlongWidth, PointGridSteps& steps);

}  // namespace dadezuvo
