/*
 * Packs three numbers into one decimal code and splits it again from the highest part down.
 */
#include "vediruvavor/equipment/silencer_code.h"

namespace vent {

std::int16_t EncodeSilencerCode(int purpose, int design, int variant) {
  return static_cast<std::int16_t>(std::int64_t{purpose} * 1000 + std::int64_t{design} * 100 + variant);
}

SilencerCode DecodeSilencerCode(std::int16_t code) {
  SilencerCode out;
  int rest = code;
  // 2321 gives purpose 2, design 3, variant 21; 20 is all variant.
  if (rest >= 1000) {
    out.purpose = rest / 1000;
    rest -= out.purpose * 1000;
  }
  if (rest >= 100) {
    out.design = rest / 100;
    rest -= out.design * 100;
  }
  out.variant = rest;
  return out;
}

}  // namespace vent
