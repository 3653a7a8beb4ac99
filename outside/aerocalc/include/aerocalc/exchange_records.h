#pragma once

#include <cstddef>
#include <cstdint>

// The records the ventilation library hands to the outside aerodynamic calculation (byte layouts,
// packed, little-endian): one definition for the library and the calculation's stand-in.

namespace aerocalc {

#pragma pack(push, 1)

// One calculation section: a straight run between two points of the duct network.
struct CVentAerocalc {
  std::int32_t Number = 0;  // running number of the element
  std::int32_t Part = 0;    // section of the element
  std::int32_t Type = 0;    // catalogue element type 1..30
  float Flow = 0;           // grilles and diffusers: A of the third connection
  float Material = 0;
  std::int32_t SizeA = 0;
  std::int32_t SizeB = 0;
  float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0, Z1 = 0, Z2 = 0;
  std::int32_t LinkCount1 = 1;
  std::int32_t LinkCount2 = 1;
  std::int32_t LinkNumber1[3] = {};
  std::int32_t LinkNumber2[3] = {};
  std::int32_t LinkPart1[3] = {};
  std::int32_t LinkPart2[3] = {};
  std::int32_t LinkFarEnd1[3] = {};
  std::int32_t LinkFarEnd2[3] = {};
  std::int32_t View = 0;
  std::int32_t Object = 0;
};
static_assert(sizeof(CVentAerocalc) == 140);
static_assert(offsetof(CVentAerocalc, X1) == 28);
static_assert(offsetof(CVentAerocalc, LinkCount1) == 52);
static_assert(offsetof(CVentAerocalc, LinkNumber1) == 60);
static_assert(offsetof(CVentAerocalc, LinkFarEnd2) == 120);
static_assert(offsetof(CVentAerocalc, View) == 132);

inline constexpr std::size_t kFileNameField = 255;

// The call record: its array of sections is a host array of user records (kind 6).
struct CallAerocalc {
  float ViewData[3] = {};                // highest air velocities: main line, branch, effective section
  char FileName[kFileNameField] = {};    // the exchange text file, zero-terminated
  std::int32_t Sections = 0;             // host array of CVentAerocalc items
  std::int32_t SectionCount = 0;
  std::int32_t FanNumber = 0;
  std::int32_t FanObject = 0;
};
static_assert(sizeof(CallAerocalc) == 283);
static_assert(offsetof(CallAerocalc, FileName) == 12);
static_assert(offsetof(CallAerocalc, Sections) == 267);
static_assert(offsetof(CallAerocalc, FanObject) == 279);

#pragma pack(pop)

// The calculation's export, called with the address of a CallAerocalc.
inline constexpr const char* kAerocalcExport = "Aerocalc";
inline constexpr const char* kAerocalcFile = "Vent_Aerocalc.dll";

}  // namespace aerocalc
