#pragma once

#include <cstdint>

// The silencer code kept in word 0 of a silencer's block: purpose x 1000 + design x 100 + variant
// (variant 0 coaxial or rectangular, 1 off-axis, 2 both offered, 20 and 21 both offered with coaxial
// or off-axis chosen).

namespace vent {

struct SilencerCode {
  int purpose = 0;
  int design = 0;
  int variant = 0;
};

std::int16_t EncodeSilencerCode(int purpose, int design, int variant);
// The whole thousands, then the whole hundreds of the rest, then what remains.
SilencerCode DecodeSilencerCode(std::int16_t code);

}  // namespace vent
