#include "part/part_routines.h"

#include <span>

namespace manway {
namespace {

// The part drawings join this table as they are written; an id without a row draws nothing.
std::span<const PartRoutines> Table() { return {}; }

}  // namespace

const PartRoutines* RoutinesOf(int id) {
  for (const PartRoutines& r : Table()) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

}  // namespace manway
