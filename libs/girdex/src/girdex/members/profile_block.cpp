/*
 * Turns the raw bytes of a stored parameter block into a ProfileStruct of the current version and
 * tells whether its numbers can be used. ReadBlockBytes copies the bytes and hands them to
 * ConvertReadBlock; neither refuses a NaN or an infinity, so BlockIsSound has to be asked
 * separately.
 */
#include "girdex/members/profile_block.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "girdex/base/records.h"
#include "platform/codepage.h"

namespace girdex {
namespace {

constexpr std::uint8_t kNotchAngle = 0x01;
constexpr std::uint8_t kBevelAngle = 0x02;

// An angle in the second leg becomes a length, L2 = L1 / tan(angle): L1 = 50 with 45 degrees gives
// 50, with 60 degrees about 28.87. Clearing the flag keeps a second pass from converting the
// length again.
void ConvertEnd(EndCutStruct& end) {
  const double deg = std::numbers::pi / 180.0;
  if ((end.angleFlags & kNotchAngle) && end.notchL1 > 0.001f) {
    end.angleFlags = static_cast<std::uint8_t>(end.angleFlags & ~kNotchAngle);
    end.notchL2 = static_cast<float>(end.notchL1 / std::tan(end.notchL2 * deg));
  }
  if ((end.angleFlags & kBevelAngle) && end.bevelL1 > 0.001f) {
    end.angleFlags = static_cast<std::uint8_t>(end.angleFlags & ~kBevelAngle);
    end.bevelL2 = static_cast<float>(end.bevelL1 / std::tan(end.bevelL2 * deg));
  }
}

bool EndIsSound(const EndCutStruct& e) {
  return std::isfinite(e.notchL1) && std::isfinite(e.notchL2) && std::isfinite(e.bevelL1) && std::isfinite(e.bevelL2);
}

}  // namespace

void ConvertReadBlock(ProfileStruct& block) {
  EndCutStruct e1 = block.end1, e2 = block.end2;
  ConvertEnd(e1);
  ConvertEnd(e2);
  block.end1 = e1;
  block.end2 = e2;
  if (block.version < kBlockVersion) block.holeDiameter = 0;
  block.version = kBlockVersion;
}

bool ReadBlockBytes(const void* data, std::size_t size, ProfileStruct& block) {
  if (!data || size == 0) return false;
  // Set before the copy: set after it, this would hide an old stored version from
  // ConvertReadBlock, which then would not zero holeDiameter.
  block.version = kBlockVersion;
  std::memcpy(&block, data, std::min(size, sizeof block));
  ConvertReadBlock(block);
  return true;
}

bool BlockIsSound(const ProfileStruct& b) {
  // radius2 is not in the list: its first byte doubles as the quality code, so its bits need not
  // form a radius.
  const float reals[] = {b.height, b.width, b.thickness, b.radius, b.x1, b.y1, b.x2, b.y2, b.markOffset, b.load,
                         b.webThickness, b.gyrationRadius, b.tableSpare, b.area, b.workCoefficient, b.massPerMetre,
                         b.holeDiameter};
  for (float v : reals)
    if (!std::isfinite(v)) return false;
  const double id = b.id;
  return std::isfinite(id) && EndIsSound(b.end1) && EndIsSound(b.end2);
}

std::string FieldText(const char* field, std::size_t size) { return platform::GetFixedCp1251(field, size); }

int QualityCode(const ProfileStruct& block) {
  return reinterpret_cast<const unsigned char*>(&block)[offsetof(ProfileStruct, radius2)];
}

// Keeps the low eight bits of t and leaves the other bytes of radius2 alone.
void SetQualityCode(ProfileStruct& block, int t) {
  reinterpret_cast<unsigned char*>(&block)[offsetof(ProfileStruct, radius2)] = static_cast<unsigned char>(t);
}

}  // namespace girdex
