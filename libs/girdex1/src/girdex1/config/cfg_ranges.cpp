/*
 * Tests records taken from stored settings before they replace defaults, and tests segment values
 * on their own. Small shared checks cover sizes, counts, steel numbers, arrangements and span
 * lists, and the public checks combine them per record. Overloads for records with text fields
 * take a non-const reference and end those texts before testing any number, so the caller must
 * pass the copy it will keep. The member, lattice and step checks change nothing. A false result
 * carries no reason; restoring defaults is left to the caller.
 */
#include "girdex1/config/cfg_ranges.h"

#include <cmath>
#include <initializer_list>

namespace girdex1 {
namespace {

// Sizes of steel parts: finite and within a metre of a kilometre either way.
constexpr double kMaxSize = 1000000;
constexpr int kMaxCount = 1000;
constexpr int kMaxSteel = 5;
constexpr double kMemberBoltDiameters[] = {12, 14, 16, 20, 24, 27, 30};
constexpr long long kMemberHolesMax = 10, kMemberBoltMultiples = 6;
// The two cut limits are factors of the bolt diameter, while the gauge, pitch and end limits are
// absolute: a diameter of 20 allows cuts from 30 to 1000.
constexpr double kCutLow = 1.5, kCutHigh = 50, kGaugeLow = 1, kPitchHigh = 1000, kShoeGaugeHigh = 250,
                 kShoeEndHigh = 100000, kGussetEndHigh = 1000;

// Both bounds are inclusive and zero passes. With signedValue the lower bound becomes -1000000, so
// -5 passes only then; NaN and infinities fail either way.
bool CheckSize(double v, bool signedValue = false) {
  return std::isfinite(v) && v <= kMaxSize && v >= (signedValue ? -kMaxSize : 0.0);
}
bool CheckSizes(std::initializer_list<double> values) {
  for (double v : values)
    if (!CheckSize(v)) return false;
  return true;
}
bool CheckCount(long long v) { return v >= 0 && v <= kMaxCount; }
bool CheckSteel(long long v) { return v >= 0 && v <= kMaxSteel; }
// Unlike counts and steel numbers, an arrangement starts at 1, so a zeroed field fails here.
bool CheckArrangement(long long v) { return v >= 1 && v <= 4; }
// The length comes from the array type, so only a real array field can be passed. Text filling the
// whole field loses its last character; shorter text is unchanged.
template <std::size_t N>
void EndFieldText(char (&field)[N]) {
  field[N - 1] = '\0';
}

// An empty list passes. Ten spans are the most accepted, so a list of eleven fails before its
// values are looked at.
bool CheckSpans(const girdex1::SArray<float>& spans) {
  if (spans.Count() > static_cast<std::uint32_t>(kMaxSprengels)) return false;
  for (std::uint32_t i = 0; i < spans.Count(); ++i)
    if (!std::isfinite(spans[i]) || spans[i] < 0 || spans[i] > kMaxLength) return false;
  return true;
}

}  // namespace

// The texts are ended first, so they are bounded even when a number then fails. Of the sizes, only
// the load may be negative.
bool InRange(ProfileStruct& p) {
  EndFieldText(p.designation);
  EndFieldText(p.name);
  EndFieldText(p.marking);
  return CheckSizes({p.height, p.width, p.thickness, p.radius, p.markOffset, p.end1.notchL1, p.end1.notchL2,
                p.end1.bevelL1, p.end1.bevelL2, p.end2.notchL1, p.end2.notchL2, p.end2.bevelL1, p.end2.bevelL2,
                p.gyrationRadius, p.tableSpare, p.area, p.workCoefficient, p.massPerMetre, p.holeDiameter}) &&
         CheckSize(p.load, true) && CheckSteel(p.steelGrade) && CheckCount(p.quantity);
}

// The bolt diameter is only a size here; the fixed list of diameters applies to member records
// alone.
bool InRange(UnitBaseStruct& base) {
  EndFieldText(base.designation);
  return CheckSizes({base.boltDiameter, base.size2, base.size3});
}

bool InRange(JointStruct& j) {
  EndFieldText(j.plateMarking);
  EndFieldText(j.plateDesignation);
  EndFieldText(j.angleDesignation);
  EndFieldText(j.angleMarking);
  return CheckSizes({j.gap, j.a1, j.a2, j.pitch, j.plateThickness, j.angleHeight, j.angleWidth, j.angleThickness,
                j.angleRadius, j.angleRadius2, j.sizeChoice}) &&
         CheckCount(j.holes) && CheckArrangement(j.arrangement) && CheckCount(j.boltCount) && CheckSteel(j.plateSteel) &&
         CheckSteel(j.angleSteel);
}

bool InRange(CrosUnitStruct& c) { return CheckSizes({c.cutFrom, c.cutTo, c.cutGap}) && CheckCount(c.boltCount); }

bool InRange(SpiderStruct& s) {
  EndFieldText(s.plateMarking);
  EndFieldText(s.plateDesignation);
  // Cut points are coordinates and may be negative, as may the four plate extents below; pitches,
  // gaps and thicknesses may not.
  for (int q = 0; q < 4; ++q)
    if (!CheckSize(s.cutPointX[q], true) || !CheckSize(s.cutPointY[q], true)) return false;
  return CheckSizes({s.plateThickness, s.pitchUpper, s.pitchLower, s.pitchMiddle, s.gapUpper, s.gapLower, s.boltUpper,
                s.boltLower, s.edgeMiddle}) &&
         CheckSize(s.plateLeft, true) && CheckSize(s.plateRight, true) && CheckSize(s.plateTop, true) && CheckSize(s.plateBottom, true) &&
         CheckCount(s.holesUpper) && CheckCount(s.holesLower) && CheckCount(s.holesMiddle) && CheckCount(s.boltsUpper) &&
         CheckCount(s.boltsLower) && CheckCount(s.boltsMiddle) && CheckSteel(s.plateSteel);
}

bool InRange(ShoeUnitStruct& s) {
  EndFieldText(s.marking);
  return CheckSizes({s.plateWidth, s.plateHeight, s.weldLeg, s.holeDiameter, s.holeDistance, s.ribThickness,
                s.gussetThickness}) &&
         CheckSize(s.centreOffset, true) && s.offsetLeft <= 1 && CheckSteel(s.gussetSteel) && CheckSteel(s.ribSteel) &&
         CheckSteel(s.plateSteel);
}

namespace {

// A member record as the shoe and gusset dialogs can show it: a bolt diameter of their list, 1 to
// 10 holes, bolts a multiple of the holes up to six times, and the edits' ranges.
bool CfgMemberHolesOffered(double d, long long holes, long long bolts) {
  // The tolerance lets a stored 20.0004 count as 20, while 20.5 matches nothing in the list.
  bool listed = false;
  for (double o : kMemberBoltDiameters) listed = listed || std::fabs(d - o) < 0.001;
  // The test for at least one hole must stay ahead of the remainder, which would otherwise divide
  // by zero. Four holes accept 0, 4, 8 and so on up to 24 bolts; 6 and 28 fail.
  return listed && holes >= 1 && holes <= kMemberHolesMax && bolts >= 0 && bolts <= kMemberBoltMultiples * holes &&
         bolts % holes == 0;
}
bool CfgWithin(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

}  // namespace

// For a diameter of 27 the lowest cut is 1.5 * 27 = 40.5, truncated to 40, so a stored 40 passes.
bool InRange(const ShoeProfileStruct& m) {
  const double d = m.boltDiameter;
  // The shoe keeps its cut size in whole millimetres of the factor times d.
  return (m.jointEnd == 1 || m.jointEnd == 2) && CfgMemberHolesOffered(d, m.holes, m.bolts) &&
         CheckArrangement(m.arrangement) && CfgWithin(m.cutSize, std::trunc(kCutLow * d), kCutHigh * d) &&
         CfgWithin(m.endDistance, 0, kShoeEndHigh) && CfgWithin(m.a1, kGaugeLow, kShoeGaugeHigh) &&
         CfgWithin(m.a2, kGaugeLow, kShoeGaugeHigh) && CfgWithin(m.pitch, kGaugeLow, kPitchHigh);
}

// Here the factor is not truncated: a diameter of 27 needs a cut of at least 40.499, so 40 fails,
// and the 0.001 absorbs rounding. The end distance is judged by magnitude, from -1000 to 1000, and
// a joint end of 0 is accepted too.
bool InRange(const FashionStruct& m) {
  const double d = m.boltDiameter;
  return m.jointEnd >= 0 && m.jointEnd <= 2 && CfgMemberHolesOffered(d, m.holes, m.bolts) &&
         CheckArrangement(m.arrangement) && CfgWithin(m.cutSize, kCutLow * d - 0.001, kCutHigh * d) &&
         CfgWithin(std::fabs(m.endDistance), 0, kGussetEndHigh) && CfgWithin(m.a1, kGaugeLow, kPitchHigh) &&
         CfgWithin(m.a2, kGaugeLow, kPitchHigh) && CfgWithin(m.pitch, kGaugeLow, kPitchHigh);
}

bool InRange(const GridWidthsParam& w) {
  return std::isfinite(w.topWidth) && std::isfinite(w.bottomWidth) && w.topWidth >= 0 && w.bottomWidth >= 0 &&
         w.topWidth <= kMaxLength && w.bottomWidth <= kMaxLength;
}

bool InSegmentARange(float length) {
  return std::isfinite(length) && length >= kMinSegmentALength && length <= kMaxSegmentALength;
}

// Flags up to 31 leave room for the five lowest bits. A length of zero passes, and each span list
// has its own limit of ten.
bool InRange(const Segment2Param& e) {
  return std::isfinite(e.length) && e.length >= 0 && e.length <= kMaxLength && e.flags <= 31 && CheckSpans(e.lowerSpans) &&
         CheckSpans(e.upperSpans);
}

// The value is bounded by the record's own length: with a length of 3000, 3000 passes and 3001
// fails; a zero length admits only a zero value.
bool InSegmentBRange(const SegmentValueParam& b) {
  return std::isfinite(b.length) && std::isfinite(b.value) && b.length >= 0 && b.length <= kMaxLength &&
         b.flags <= 7 && b.value >= 0 && b.value <= b.length;
}

// Differs from the B check only in the lower length limit, kMinLength in place of zero.
bool InSegmentCRange(const SegmentValueParam& c) {
  return std::isfinite(c.length) && std::isfinite(c.value) && c.length >= kMinLength && c.length <= kMaxLength &&
         c.flags <= 7 && c.value >= 0 && c.value <= c.length;
}

bool InRange(const Segment5Param& d) {
  return std::isfinite(d.length) && d.length >= kMinLength && d.length <= kMaxLength && d.flags <= 3 &&
         CheckSpans(d.spans);
}

// Both ends are included; when the file holds a step outside them, such as 0, ReadBytes takes 500
// instead.
bool InZoomStepRange(int step) { return step >= kMinZoomStep && step <= kMaxZoomStep; }

}  // namespace girdex1
