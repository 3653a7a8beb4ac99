#pragma once

#include <cstddef>
#include <cstdint>

#include "utilnet/items/guid.h"

// The stored layouts of the plane points and the communication pieces (packed, little-endian), as
// the segment's parameter block holds them.

namespace utilnet {

#pragma pack(push, 1)

struct StoredCoord {
  double x, y;
};
static_assert(sizeof(StoredCoord) == 16);

struct StoredPoint {  // C2DPoint
  StoredCoord pos;
  double z;
  Guid id;
  Guid link;
};
static_assert(sizeof(StoredPoint) == 56);
static_assert(offsetof(StoredPoint, id) == 24);
static_assert(offsetof(StoredPoint, link) == 40);

struct StoredSegPt {  // SegPt
  StoredPoint point;
  double cutAngle;
};
static_assert(sizeof(StoredSegPt) == 64);

struct StoredPiece {  // CElementLine
  StoredSegPt start;
  StoredSegPt end;
  StoredCoord corners[4];
  Guid id;
  double angle;
  double slope;
  double planLength;
  double length;
  std::int32_t state;
};
static_assert(sizeof(StoredPiece) == 244);
static_assert(offsetof(StoredPiece, corners) == 128);
static_assert(offsetof(StoredPiece, id) == 192);
static_assert(offsetof(StoredPiece, angle) == 208);
static_assert(offsetof(StoredPiece, state) == 240);

#pragma pack(pop)

}  // namespace utilnet
