/*
 * Decides whether settings read from the file may replace those in memory, with one check for each
 * kind of record. CfgFile::ReadBytes calls the checks on its local copies, and CfgReader::Members
 * on each list record, before a value is kept. The checks are built from a few helpers for sizes,
 * counts, steel grades, arrangements and span lists. Overloads that take a non-const record also
 * end its text fields, so they change the record even when they return false.
 */
#include "config/cfg_ranges.h"

#include <cmath>
#include <initializer_list>

namespace girdex1 {
namespace {

// Sizes of steel parts: finite and within a metre of a kilometre either way.
constexpr double kMaxSize = 1000000;
constexpr int kMaxCount = 1000;
constexpr int kMaxSteel = 5;

// NaN and infinities fail. Without signedValue the range starts at 0: -5 fails, while with it -5
// passes and -1000000 is the lowest value.
bool CheckSize(double v, bool signedValue = false) {
  return std::isfinite(v) && v <= kMaxSize && v >= (signedValue ? -kMaxSize : 0.0);
}
// Braces refuse an integer variable as a double, so integer fields have to go through CheckCount
// or its neighbours.
bool CheckSizes(std::initializer_list<double> values) {
  for (double v : values)
    if (!CheckSize(v)) return false;
  return true;
}
// The wide parameter keeps large unsigned values large: 4294967295 stays above the limit and does
// not turn into -1.
bool CheckCount(long long v) { return v >= 0 && v <= kMaxCount; }
bool CheckSteel(long long v) { return v >= 0 && v <= kMaxSteel; }
// Zero fails here, unlike in the count and steel checks, so a record of zero bytes is refused
// wherever an arrangement is checked.
bool CheckArrangement(long long v) { return v >= 1 && v <= 4; }
// N comes from the array itself, so only true arrays are accepted, not pointers. A field filled to
// its last byte loses that character to the terminator.
template <std::size_t N>
void EndFieldText(char (&field)[N]) {
  field[N - 1] = '\0';
}

// An empty list passes. The count is checked first, so a long list is refused without a walk
// through it.
bool CheckSpans(const girdex::SArray<float>& spans) {
  if (spans.Count() > static_cast<std::uint32_t>(kMaxSprengels)) return false;
  for (std::uint32_t i = 0; i < spans.Count(); ++i)
    if (!std::isfinite(spans[i]) || spans[i] < 0 || spans[i] > kMaxLength) return false;
  return true;
}

}  // namespace

// The load is the one size here that may be negative.
bool InRange(ProfileStruct& p) {
  EndFieldText(p.designation);
  EndFieldText(p.name);
  EndFieldText(p.marking);
  return CheckSizes({p.height, p.width, p.thickness, p.radius, p.markOffset, p.end1.notchL1, p.end1.notchL2,
                p.end1.bevelL1, p.end1.bevelL2, p.end2.notchL1, p.end2.notchL2, p.end2.bevelL1, p.end2.bevelL2,
                p.gyrationRadius, p.tableSpare, p.area, p.workCoefficient, p.massPerMetre, p.holeDiameter}) &&
         CheckSize(p.load, true) && CheckSteel(p.steelGrade) && CheckCount(p.quantity);
}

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

// The cut points and the four plate edges may lie on either side of zero; thicknesses, pitches and
// gaps may not.
bool InRange(SpiderStruct& s) {
  EndFieldText(s.plateMarking);
  EndFieldText(s.plateDesignation);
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

// The joint end must be 1 or 2. The record has no text to end, hence the const parameter.
bool InRange(const ShoeProfileStruct& m) {
  return (m.jointEnd == 1 || m.jointEnd == 2) && CheckSizes({m.boltDiameter, m.cutSize, m.endDistance, m.a1, m.a2, m.pitch}) &&
         CheckCount(m.holes) && CheckArrangement(m.arrangement) && CheckCount(m.bolts);
}

// Differs from the shoe record in two points: a joint end of 0 is accepted, and the end distance
// may be negative.
bool InRange(const FashionStruct& m) {
  return m.jointEnd >= 0 && m.jointEnd <= 2 && CheckSizes({m.boltDiameter, m.cutSize, m.a1, m.a2, m.pitch}) &&
         CheckSize(m.endDistance, true) && CheckCount(m.holes) && CheckArrangement(m.arrangement) && CheckCount(m.bolts);
}

// Each width is checked alone; either may be the larger, and 0 passes.
bool InRange(const GridWidthsParam& w) {
  return std::isfinite(w.topWidth) && std::isfinite(w.bottomWidth) && w.topWidth >= 0 && w.bottomWidth >= 0 &&
         w.topWidth <= kMaxLength && w.bottomWidth <= kMaxLength;
}

// This segment has length limits of its own, both inclusive, instead of kMinLength and kMaxLength.
bool InSegmentARange(float length) {
  return std::isfinite(length) && length >= kMinSegmentALength && length <= kMaxSegmentALength;
}

// Flags up to 31 fit in five bits; the default 24 set by InitGrid is 16 + 8.
bool InRange(const Segment2Param& e) {
  return std::isfinite(e.length) && e.length >= 0 && e.length <= kMaxLength && e.flags <= 31 && CheckSpans(e.lowerSpans) &&
         CheckSpans(e.upperSpans);
}

// The value is measured against the length of the same record: with a length of 100, 100 passes
// and 101 fails. A length of 0 is allowed and leaves 0 as the only value.
bool InSegmentBRange(const SegmentValueParam& b) {
  return std::isfinite(b.length) && std::isfinite(b.value) && b.length >= 0 && b.length <= kMaxLength &&
         b.flags <= 7 && b.value >= 0 && b.value <= b.length;
}

// As for the B segment, except that the length must reach kMinLength.
bool InSegmentCRange(const SegmentValueParam& c) {
  return std::isfinite(c.length) && std::isfinite(c.value) && c.length >= kMinLength && c.length <= kMaxLength &&
         c.flags <= 7 && c.value >= 0 && c.value <= c.length;
}

// Flags up to 3 fit in two bits; InitGrid sets 2.
bool InRange(const Segment5Param& d) {
  return std::isfinite(d.length) && d.length >= kMinLength && d.length <= kMaxLength && d.flags <= 3 &&
         CheckSpans(d.spans);
}

// Both limits are inclusive. ReadBytes puts 500 in place of a step that fails.
bool InZoomStepRange(int step) { return step >= kMinZoomStep && step <= kMaxZoomStep; }

}  // namespace girdex1
