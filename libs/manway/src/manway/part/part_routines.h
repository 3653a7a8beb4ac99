#pragma once

#include <array>

namespace manway {

class TThing;

// A drawing routine of a part: one half of a symmetric part for side +1 or -1, or the whole part
// (called with +1).
using PartRoutine = void (*)(TThing& part, int side);

// One operation's routine and the sides it is called with, in order (0 ends the list).
struct PartCall {
  PartRoutine routine = nullptr;
  std::array<int, 2> sides{1, 0};
};

// The routines of a part id for Draw, DrawSection and DrawOutline.
struct PartRoutines {
  int id = 0;
  PartCall draw;
  PartCall section;
  PartCall outline;
};

// The routines of an id; none for an id whose drawings the library does not have.
const PartRoutines* RoutinesOf(int id);

}  // namespace manway
