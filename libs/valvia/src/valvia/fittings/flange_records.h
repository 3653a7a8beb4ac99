#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The flange of commands 1-3 (layout). Several slots hold the dimension the execution or the
// standard gives them (see the field comments).
struct FlangeParams {
  float p, dy, d, d1;
  float face25;  // D2 (executions 1, 3, 5, 6, 9) or D8 (7)
  float face29;  // D6 (3, 5, 9), D3 (4, 8), D7 (6) or D9 (7)
  float face33;  // D4 (2, 4, 8) or D5 (5, 9)
  float dHole;   // bolt hole diameter
  std::int32_t n;
  float h;
  float h1;  // h1 (2, 4, 8), h2 (3, 5, 9) or h3 (7)
  float b2, r;
  float square;  // B: the side of the square form; 0 without one
  float reserved;
  float hatchAngle, hatchStep;
  std::uint8_t form;     // bits 3-7 execution index, bit 2 size row 2, bit 1 square
  std::uint8_t variant;  // bits 1-3: 0 none, 1-3 "А", "Б", "В"
  float bore;            // dв (12820, 12822) or d1 (12821)
  float outer;           // dн (12820, 12822) or Dn (12821)
  float b;               // b (12820, 12821) or b1 (12822)
  float mass;
  float dm;   // Dm (12821) or Do (12822)
  float h4;   // h4 (12821) or c (12822)
  float bLoose;  // b of the loose flange (12822)
  float ringMass;
  float pipeDn;
};
static_assert(sizeof(FlangeParams) == 106);
static_assert(offsetof(FlangeParams, n) + 9 == 41);
static_assert(offsetof(FlangeParams, form) + 9 == 77);
static_assert(offsetof(FlangeParams, bore) + 9 == 79);
static_assert(offsetof(FlangeParams, pipeDn) + 9 == 111);

#pragma pack(pop)

inline constexpr int kStandard820 = 12820;
inline constexpr int kStandard821 = 12821;
inline constexpr int kStandard822 = 12822;

// The form byte's fields.
inline int FlangeExecution(const FlangeParams& p) { return (p.form >> 3) + 1; }  // 1-9
inline void SetFlangeExecution(FlangeParams& p, int execution) {
  p.form = static_cast<std::uint8_t>((p.form & 0x07) | ((execution - 1) << 3));
}
inline bool FlangeRow2(const FlangeParams& p) { return (p.form & 0x04) != 0; }
inline bool FlangeSquare(const FlangeParams& p) { return (p.form & 0x02) != 0; }
inline int FlangeVariant(const FlangeParams& p) { return (p.variant >> 1) & 0x07; }
inline void SetFlangeVariant(FlangeParams& p, int variant) {
  p.variant = static_cast<std::uint8_t>((p.variant & ~0x0E) | ((variant & 0x07) << 1));
}

void InitFlangeParams(FlangeParams& p, int standard, int execution);
void InitFlangeTypeParams(FlangeParams& p, int standard);

}  // namespace valvia
