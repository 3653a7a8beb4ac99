#include "girdex/replace/replacement.h"

#include <optional>

#include "girdex/base/records.h"
#include "girdex/members/profile.h"
#include "girdex/progress/gauge.h"

namespace girdex {

void ApplyReplacement(const std::vector<TypeProf>& pairs) {
  GaugeStart(kRplTitle, 0);
  dt::reference first = 0;
  ForEachMemberMacro([&](dt::reference macro, const ProfileStruct* block) {
    // The rebuild puts members again into the walk: the first one rebuilt ends it.
    if (first != 0 && macro == first) return false;
    const auto pair = block ? FindPairForType(pairs, *block) : std::nullopt;
    if (pair) {
      Profile probe(macro, false, macro);
      // Members on a polyline are not found by the line-segment lookup and stay as they are.
      if (!probe.invalid && dt::ObjectType(probe.markingLine) == dt::LINESEG_OBJ) {
        Profile member(probe.markingLine, false, 0);
        if (!member.invalid) {
          ReplaceSection(member.block, pairs[*pair].replacing);
          member.RefreshHoles();
          if (first == 0) first = member.macro;
        }
      }
    }
    return GaugeStep(0) != 0;
  });
  GaugeFinish();
}

}  // namespace girdex
