#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The records other libraries pass to the development entries (byte layouts, packed, little-endian);
// the callers include this one definition.
// Each ends with the reference of a host array of MatParam items; the caller owns both.

namespace rizizi {

#pragma pack(push, 1)

// One material of a part.
struct MatParam {
  std::uint8_t mode;  // 0 k = 0.5, 1 automatic k, any other value user k
  std::uint8_t unused;
  char designation[255];  // Windows-1251, zero-terminated
  float density;          // g/cm3
  float k;
  float thickness;
};
static_assert(sizeof(MatParam) == 269);
static_assert(offsetof(MatParam, designation) == 2);
static_assert(offsetof(MatParam, density) == 257);
static_assert(offsetof(MatParam, k) == 261);
static_assert(offsetof(MatParam, thickness) == 265);

struct CutCylinderEx {  // command 3
  float D, A, H, h;
  std::int32_t Qn;
  float B;
  std::int32_t materials;
};
static_assert(sizeof(CutCylinderEx) == 28);
static_assert(offsetof(CutCylinderEx, Qn) == 16);
static_assert(offsetof(CutCylinderEx, materials) == 24);

struct CutConicEx {  // command 4
  float D, d, A, H;
  std::int32_t materials;
};
static_assert(sizeof(CutConicEx) == 20);

struct CutConicSkewEx {  // command 5
  float D, C, alpha, H1, H2;
  std::int32_t N;
  float B;
  std::int32_t materials;
};
static_assert(sizeof(CutConicSkewEx) == 32);
static_assert(offsetof(CutConicSkewEx, N) == 20);

struct CutConicSkewAxisEx {  // command 6
  float H, D, d, X, C;
  std::int32_t Qn;
  float B;
  std::int32_t materials;
};
static_assert(sizeof(CutConicSkewAxisEx) == 32);

struct TeeParamEx {  // command 7
  float d, D, L1, L2, Z1, Z2, X, Y, A, B, B2;
  std::int16_t variant;
  std::int32_t holeSteps;
  std::int32_t branchSteps;
  std::int32_t materials;
};
static_assert(sizeof(TeeParamEx) == 58);
static_assert(offsetof(TeeParamEx, variant) == 44);
static_assert(offsetof(TeeParamEx, holeSteps) == 46);
static_assert(offsetof(TeeParamEx, materials) == 54);

struct PasCirEx {  // command 8
  float A, B, D, H, C, X, Y;
  std::int32_t steps;
  std::int32_t materials;
};
static_assert(sizeof(PasCirEx) == 36);

struct LeadConsEx {  // command 9
  float D, R, A, L1, L2;
  std::int32_t n;
  std::int32_t steps[3];
  float seams[3];
  std::int32_t materials;
};
static_assert(sizeof(LeadConsEx) == 52);
static_assert(offsetof(LeadConsEx, steps) == 24);
static_assert(offsetof(LeadConsEx, seams) == 36);
static_assert(offsetof(LeadConsEx, materials) == 48);

#pragma pack(pop)

// Copies a caller's record out of its (possibly unaligned) memory; false when there is none.
template <class Record>
bool ReadExternal(const void* data, Record& record) {
  if (!data) return false;
  std::memcpy(&record, data, sizeof record);
  return true;
}

}  // namespace rizizi
