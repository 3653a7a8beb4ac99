#pragma once

#include <cstdint>
#include <string>

#include "symdoc/base/font_params.h"
#include "symdoc/base/shared_functions.h"
#include "hostapi/types.h"

// The host's leader texts as the chain and comb leaders use them: one per leader of the symbol.

namespace symdoc {

// A leader text from the shelf start to the end point; texts drawn when not empty; 0 when refused.
dt::reference DrawLeaderText(Vec2 start, Vec2 end, int tip, int shelfDirection, const std::string& above,
                             const std::string& below, int extraFlags = -1);
// A leader text in the font with the upper and lower texts, a branch from `origin` (the shelf start)
// to `branchEnd`, shelf direction `value4` and tip `value3`; 0 when refused.
dt::reference DrawLeaderTexts(const CFontParams& font, const std::string& upper, Vec2 branchEnd, Vec2 origin,
                              const std::string& lower, std::int32_t value4, std::int16_t value3);
// The distance from the shelf start of the macro's first leader text to its branch end; -1 when the
// macro holds none.
double LeaderLength(dt::reference macro);
// The leader texts among the macro's parts; -1 when they cannot be walked.
int CountLeaderTexts(dt::reference macro);
dt::reference FirstLeaderText(dt::reference macro);
// The host's shelf length of a leader text, paper mm.
double ShelfLength(dt::reference leader);
// The shelf direction code (1 +x, 2 +y, -1 -x, 3 -y) nearest a vector in drawing terms.
int ShelfDirectionOf(Vec2 v);
// The shelf's direction in the symbol's frame turned by `angle`.
double ShelfAngleInFrame(int shelfDirection, double angle);

}  // namespace symdoc
