#pragma once

#include <cstdint>

#include "boltset/core/abstract_thing.h"

// The link of a child part to the point of its host part that carries it, inside an assembly.

namespace boltset {

class THostPoint {
 public:
  TabstractThing* Child = nullptr;
  TabstractThing* Host = nullptr;   // the assembly itself for the root part
  THostPoint* HostLink = nullptr;   // the host's own link; none for the root part
  std::int32_t ChildId = 0;
  std::int32_t PointIndex = 0;
  std::int32_t AttachKind = 0;      // 1: the child becomes RefPart1, 2: RefPart2
  std::int32_t LengthSource = 0;    // 0 the host, 1 the end of RefPart1, 2 of RefPart2
  double RefEnd = 0;
  bool Front = true;                // drawn after its host
  bool Deferred = false;            // its place in the order is decided last
  std::int32_t Clip1 = -1;
  std::int32_t Clip2 = 0;
  std::int32_t ClipView1 = 0;
  std::int32_t ClipView2 = 0;
  std::int32_t AssemblyKind = 0;
  std::int32_t AssemblyVariant = 0;
  double ShellThickness = 0;
  std::int32_t Quantity = 1;
  std::int32_t ChildIndex = -1;     // the child's index in the assembly, -1 when none was made

  // Sizes, view, place and length of the child from its host; -1 without child or host.
  std::int32_t PlaceChild();
};

}  // namespace boltset
