#pragma once

#include <cstdint>

#include "utilnet/items/coord.h"
#include "utilnet/items/guid.h"

// A point of a communication or an element: plane position, height mark, its identity and the
// identity of the point it is connected to.

namespace utilnet {

struct C2DPoint {
  coord pos;
  double z = 0;  // mm, relative to the level of the object that holds the point
  Guid id;
  Guid link;     // all zero: free
  std::int32_t owner = 0;  // never stored

  C2DPoint() { NewId(); }
  explicit C2DPoint(std::int32_t ownerValue) : owner(ownerValue) { NewId(); }

  // A new identity; the point becomes free.
  void NewId();
  void Reset();
  void CopyFrom(const C2DPoint& other) { *this = other; }
  bool IsFree() const { return link.IsNull(); }
  bool Connect(C2DPoint& other);
  bool Disconnect(C2DPoint& other);
  // pos, z, id, link: 56 bytes.
  void Serialize(Archive& ar);
};

}  // namespace utilnet
