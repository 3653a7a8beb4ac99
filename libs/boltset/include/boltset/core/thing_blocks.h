#pragma once

#include <cstddef>
#include <cstdint>

// The parameter blocks a thing stores with its macro object. They are file formats: the host keeps
// the bytes with the drawing, and a drawing made today must open tomorrow. Little-endian, packed,
// fixed-width fields only; a block is read back only at exactly its size.

namespace boltset {

#pragma pack(push, 1)

// The part every thing stores first (96 bytes).
struct CommonBlock {
  double angle;          // placement angle, degrees
  double x;              // insertion point, mm
  double y;
  double jointDiameter;  // a joint's nominal diameter; 0 in single fasteners
  double pressure;       // SetPressure
  double thickness;      // SetThickness
  std::int16_t makeSpc;  // 1: the thing makes its specification objects
  std::int16_t view;     // view code: 10, 11, 12, 14, 15
  std::int16_t classValue16;
  std::uint8_t zero54[2];
  std::int32_t command;  // command id of the thing
  std::int32_t variant;  // bolts and studs: the design variant
  std::uint8_t standalone;  // 1 after creation; 0 in the things a joint owns
  std::uint8_t drawAxis;    // 1: the axis line is drawn
  std::uint8_t zero66[6];
  double hatchFirst;   // SetHatch
  double hatchSecond;
  std::int32_t drawLevels;  // drawing levels of an assembly
  std::uint8_t innerPart;   // 1: drawn inside an assembly (no axis, section drawn as view 10)
  std::uint8_t zero93[3];
};
static_assert(sizeof(CommonBlock) == 96);
static_assert(offsetof(CommonBlock, x) == 8);
static_assert(offsetof(CommonBlock, y) == 16);
static_assert(offsetof(CommonBlock, jointDiameter) == 24);
static_assert(offsetof(CommonBlock, pressure) == 32);
static_assert(offsetof(CommonBlock, thickness) == 40);
static_assert(offsetof(CommonBlock, makeSpc) == 48);
static_assert(offsetof(CommonBlock, view) == 50);
static_assert(offsetof(CommonBlock, classValue16) == 52);
static_assert(offsetof(CommonBlock, command) == 56);
static_assert(offsetof(CommonBlock, variant) == 60);
static_assert(offsetof(CommonBlock, standalone) == 64);
static_assert(offsetof(CommonBlock, drawAxis) == 65);
static_assert(offsetof(CommonBlock, hatchFirst) == 72);
static_assert(offsetof(CommonBlock, hatchSecond) == 80);
static_assert(offsetof(CommonBlock, drawLevels) == 88);
static_assert(offsetof(CommonBlock, innerPart) == 92);

// The bolt's own part (152 bytes; 248 with the common block).
struct BoltPart {
  double d;              // nominal thread diameter
  double pitch;          // P
  double shank;          // shank diameter
  double s;              // width across flats
  double h;              // head height
  double circle;         // D, circumscribed circle of the head
  double radius;         // R under the head, chosen
  double radiusMin;
  double radiusMax;
  double recessDepth;    // design variant 4
  double grooveWidth;    // design variant 2
  double crossHole;      // design variant 3: hole diameter
  double length;         // L
  double thread;         // b
  double groovePos;      // design variant 2
  double crossHoleDist;  // design variant 3
  double mass;           // kg
  double chamfer;        // c
  std::int16_t making;   // 0 cut thread, 1 rolled
  std::int16_t drawShank;
  std::int16_t zero244;
  std::uint8_t zero246[2];
};
static_assert(sizeof(BoltPart) == 152);
static_assert(offsetof(BoltPart, length) == 192 - 96);
static_assert(offsetof(BoltPart, mass) == 224 - 96);
static_assert(offsetof(BoltPart, making) == 240 - 96);
static_assert(offsetof(BoltPart, drawShank) == 242 - 96);

// The nut's own part (88 bytes; 184 with the common block).
struct NutPart {
  double d;
  double pitch;
  double s;        // across flats
  double circle;   // D as the table gives it
  double height;   // H
  std::uint8_t reserved136[8];
  double mass;
  std::uint16_t finePitch;
  std::uint8_t zero154[6];
  double hatchStep;
  double hatchAngle;
  std::uint8_t kind;  // 0 OST 26-2041, 1 OST 26-2038, 2 GOST 9064
  std::uint8_t zero177[7];
};
static_assert(sizeof(NutPart) == 88);
static_assert(offsetof(NutPart, mass) == 144 - 96);
static_assert(offsetof(NutPart, finePitch) == 152 - 96);
static_assert(offsetof(NutPart, hatchStep) == 160 - 96);
static_assert(offsetof(NutPart, hatchAngle) == 168 - 96);
static_assert(offsetof(NutPart, kind) == 176 - 96);

// The washer's own part (80 bytes; 176 with the common block).
struct WasherPart {
  double d;       // nominal diameter of the bolt or stud served
  double d1;      // inner
  double d2;      // outer
  double s;       // thickness
  double chamfer; // f
  double column6; // stored, not used
  std::int16_t kind;  // 0 OST 26-2042, 1 GOST 9065
  std::uint8_t zero146[6];
  double mass;
  double hatchAngle;
  double hatchStep;
};
static_assert(sizeof(WasherPart) == 80);
static_assert(offsetof(WasherPart, kind) == 144 - 96);
static_assert(offsetof(WasherPart, mass) == 152 - 96);
static_assert(offsetof(WasherPart, hatchAngle) == 160 - 96);
static_assert(offsetof(WasherPart, hatchStep) == 168 - 96);

// The stud's own part (192 bytes; 288 with the common block).
struct StudPart {
  double d;
  double pitch;
  double shank;  // d1, the reduced shank of type II
  std::uint8_t reserved120[56];
  double length;     // L
  double nutEnd;     // b, thread of the nut end
  double screwEnd;   // b1, thread of the other (screwed-in) end
  std::uint8_t reserved200[48];
  double fillet;     // R between shank and thread (type II)
  double chamfer;    // c
  double mass;
  std::int16_t kind;  // 1 OST 26-2039-96, 2 OST 26-2040-96
  std::uint8_t rolled;
  std::uint8_t finePitch;
  std::int16_t reserved276;
  std::int16_t reserved278;
  std::int16_t type;  // 1 type I, 2 type II
  std::uint8_t zero282[6];
};
static_assert(sizeof(StudPart) == 192);
static_assert(offsetof(StudPart, length) == 176 - 96);
static_assert(offsetof(StudPart, fillet) == 248 - 96);
static_assert(offsetof(StudPart, kind) == 272 - 96);
static_assert(offsetof(StudPart, type) == 280 - 96);

// The hole's own part (56 bytes; 152 with the common block).
struct HolePart {
  double d;
  double pitch;  // the thread of the element screwed in, as its joint gives it; 3.0 in a new hole
  double threadedDepth;  // A: the thread the screwed-in element fills, x = 0 to A
  double holeDepth;      // B: the free thread below it, x = -B to 0
  std::uint8_t type;     // 0 blind, 1 through
  std::uint8_t zero129[7];
  double hatchStep;
  double hatchAngle;
};
static_assert(sizeof(HolePart) == 56);
static_assert(offsetof(HolePart, type) == 128 - 96);
static_assert(offsetof(HolePart, hatchStep) == 136 - 96);

// A whole stored block: the common part followed by the class's part.
template <class Part>
struct StoredBlock {
  CommonBlock common;
  Part part;
};

using BoltBlock = StoredBlock<BoltPart>;
using NutBlock = StoredBlock<NutPart>;
using WasherBlock = StoredBlock<WasherPart>;
using StudBlock = StoredBlock<StudPart>;
using HoleBlock = StoredBlock<HolePart>;
static_assert(sizeof(BoltBlock) == 248);
static_assert(sizeof(NutBlock) == 184);
static_assert(sizeof(WasherBlock) == 176);
static_assert(sizeof(StudBlock) == 288);
static_assert(sizeof(HoleBlock) == 152);

#pragma pack(pop)

}  // namespace boltset
