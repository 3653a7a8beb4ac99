/*
 * Compares the profile blocks of the two members and derives how far their hole rows move. Beams
 * and channels must agree in size, and their mark offsets may be equal or match when seen from the
 * opposite flange edge. Angles need equal offsets, flags and flange direction, but their sizes are
 * not compared.
 */
#include "girdex/joints/butt/butt_members.h"

#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr double kZero = 0.001;

bool TopView(const ProfileStruct& s) { return (s.flags & profile_flag::kTopView) != 0; }
bool Invisible(const ProfileStruct& s) { return (s.flags & profile_flag::kInvisible) != 0; }
// Member 2's mark offset seen from member 1's other flange edge.
double TurnedOffset(const ProfileStruct& s1, const ProfileStruct& s2) {
  return (TopView(s2) ? s1.width : s2.height) - s2.markOffset;
}

}  // namespace

void CheckSameProfiles(const ProfileStruct& s1, const ProfileStruct& s2, bool reversed1, bool reversed2,
                       JointErrors& errors) {
  const bool sameFlags = Invisible(s1) == Invisible(s2) && TopView(s1) == TopView(s2);
  if (ProfileKind(s1.gost) != kKindAngle) {
    if (s1.gost != s2.gost || s1.width != s2.width || s1.height != s2.height || s1.thickness != s2.thickness ||
        s1.webThickness != s2.webThickness)
      errors.Add(ids::kStrButtSameSize);
    const double c = TurnedOffset(s1, s2);
    const bool offsets = s1.markOffset == s2.markOffset || s1.markOffset == c;
    if (!(offsets && sameFlags)) errors.Add(ids::kStrFlangesDiffer);
    return;
  }
  if (!(sameFlags && s1.markOffset == s2.markOffset && reversed1 == reversed2)) errors.Add(ids::kStrFlangesDiffer);
}

void ButtRowShift(const ProfileStruct& s1, const ProfileStruct& s2, bool endsEqual, float (&rowShift)[2]) {
  rowShift[0] = rowShift[1] = 0;
  if (ProfileKind(s1.gost) == kKindAngle || !endsEqual) return;
  const double c = TurnedOffset(s1, s2);
  const float e = TopView(s1) ? s1.width : s1.height;
  // Each shift is a full flange dimension or nothing. For a height of 200 outside the top view,
  // offsets 0 and 0 give shifts 200 and 0, while offsets 200 and 0 give 200 for both members.
  rowShift[0] = std::fabs(s2.markOffset) < kZero ? e : 0;
  rowShift[1] = std::fabs(s1.markOffset - c) < kZero ? e : 0;
}

}  // namespace girdex
