#pragma once

#include <cstdint>

// The cut code of a cut-in, kept in word 0 of its block: turned + 10 x execution + 100 x mounting
// (execution 0 AxB, 1 BxA; mounting 0 onto a round duct, 1 onto a rectangular one).

namespace vent::fit {

struct CutCode {
  std::int16_t turned = 0;
  std::int16_t execution = 0;
  std::int16_t mounting = 0;
};

std::int16_t EncodeCutCode(const CutCode& code);
CutCode DecodeCutCode(std::int16_t code);

#pragma pack(push, 1)
// A connecting size of the main duct and the length the cut-in table gives for it.
struct Cs3dL {
  double D;
  double L;
};
#pragma pack(pop)
static_assert(sizeof(Cs3dL) == 16);

}  // namespace vent::fit
