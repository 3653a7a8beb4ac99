#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostapi/records.h"

// The material of a development as it is stored (a byte layout: part of the stored parameter block
// and of Rizizi.cfg's in-memory defaults). Texts are Windows-1251.

namespace rizizi {

enum MaterialMode : std::uint8_t {
  kModeMiddleLine = 0,  // k = 0.5
  kModeAutoK = 1,       // automatic k for steels 10-20
  kModeUserK = 2,
};

enum MaterialSource : std::uint8_t { kSourceNone = 0, kSourceMaterial = 1, kSourceSortament = 4, kSourceSortamentSize = 5 };

#pragma pack(push, 1)
struct MaterialPart {
  std::uint8_t mode;
  char designation[255];
  float density;    // g/cm3
  float k;          // user coefficient
  float thickness;  // mm
  char reference[256];  // item of the materials server
  std::uint8_t source;
};
#pragma pack(pop)
static_assert(sizeof(MaterialPart) == 525);
static_assert(offsetof(MaterialPart, density) == 256);
static_assert(offsetof(MaterialPart, k) == 260);
static_assert(offsetof(MaterialPart, thickness) == 264);
static_assert(offsetof(MaterialPart, reference) == 268);
static_assert(offsetof(MaterialPart, source) == 524);

// Mode 0, empty texts, density 7.85, k 0.5, thickness 5.0, source 0.
MaterialPart DefaultMaterial();

std::string Designation(const MaterialPart& m);
void SetDesignation(MaterialPart& m, const std::string& utf8);
std::string Reference(const MaterialPart& m);
void SetReference(MaterialPart& m, const std::string& utf8);
// Any mode other than 0 and 1 is the user mode.
inline std::uint8_t NormalMode(int mode) { return mode == 0 || mode == 1 ? static_cast<std::uint8_t>(mode) : 2; }

}  // namespace rizizi
