/*
 * Connect and Disconnect write both points together, each side holding the other's id.
 */
#include "utilnet/items/point_2d.h"

namespace utilnet {

void C2DPoint::NewId() {
  link = Guid{};
  id = NewGuid();
}

void C2DPoint::Reset() {
  pos = {};
  z = 0;
  owner = 0;
  NewId();
}

// If either point is already linked nothing changes, and the answer tells whether this one is
// linked to `other`.
bool C2DPoint::Connect(C2DPoint& other) {
  if (!link.IsNull() || !other.link.IsNull()) return link == other.id;
  link = other.id;
  other.link = id;
  return true;
}

bool C2DPoint::Disconnect(C2DPoint& other) {
  if (link != other.id || other.link != id) return false;
  link = Guid{};
  other.link = Guid{};
  return true;
}

void C2DPoint::Serialize(Archive& ar) {
  pos.Serialize(ar);
  ar.Real(z);
  id.Serialize(ar);
  link.Serialize(ar);
}

}  // namespace utilnet
