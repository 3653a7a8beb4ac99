// How a part sits in an assembly: the children it carries, their sizes, views and places, its
// adaptation to the assembly kind, and the x correction of the ring gaskets.
#include <cmath>

#include "hostapi/geometry.h"
#include "hostapi/line_circle_geometry.h"
#include "hostapi/point_geometry.h"
#include "manway/part/lifting_bracket.h"
#include "manway/part/part_lists.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

constexpr std::int32_t kNut = 4003;
constexpr std::int32_t kWasher = 4015;
constexpr std::int32_t kCover2008 = 4017;
constexpr std::int32_t kCover2009 = 4018;
constexpr std::int32_t kCover2095 = 4019;
constexpr std::int32_t kHingeAxis = 1009;
constexpr double kOctagonalRingSlope = 0.42;  // the octagonal ring's flank
// In degrees. The tangent of 23 is about 0.424, so this is the flank of kOctagonalRingSlope given
// as an angle; change the two together.
constexpr double kRingFlankAngle = -23.0;

bool InView(std::int16_t view, std::initializer_list<std::int16_t> views) {
  for (std::int16_t v : views)
    if (v == view) return true;
  return false;
}

}  // namespace

// For 1003 and 1038 the diameter alone finds the row, in column 5 and column 0; the other ids use
// the ordinary size row. Callers must test for a negative row before reading columns.
int TThing::ModelRow() const {
  if (Id() == 1003) return FindRowByValue(FRows, 5, Diameter());
  if (Id() == 1038) return FindRowByValue(FRows, 0, Diameter());
  return SizeRow();
}

// Turns the assembly's kind and variant into the part's own variant. A combination not named here
// keeps the variant the part had, and Update runs in either case, so the new variant must be
// written before it.
std::int32_t TThing::AdaptToHost(std::int32_t kind, std::int32_t variant) {
  std::int32_t& v = Common().variant;
  switch (Id()) {
    case 1007: v = kind == 1 ? 1 : 2; break;
    case 1012:
      if (kind == 2) v = 1;
      if (kind == 5) v = 2;
      break;
    case 1015:
      if (kind == 2 && variant == 2) v = 1;
      if (kind == 2 && variant == 3) v = 2;
      if (kind == 3 && (variant == 1 || variant == 2)) v = variant;
      if (kind == 5 && variant == 2) v = 6;
      if (kind == 5 && variant == 3) v = 7;
      break;
    case 1016:
      // Variants 1 and 2 pass through and 3 becomes 1; for 1015 above, the same kind maps 2 to 1
      // and 3 to 2.
      if (kind == 2) v = variant == 3 ? 1 : variant;
      if (kind == 3 || kind == 6 || kind == 7) v = 1;
      if (kind == 5 && variant == 2) v = 2;
      if (kind == 5 && variant == 3) v = 1;
      break;
    case 1018:
    case 1023:
    case 1025: v = variant; break;
    case 1020:
      if (kind == 6) v = 1;
      if (kind == 7) v = 3;
      break;
    case 1024:
      if (variant == 1 || variant == 2) v = variant;
      break;
    case 1034:
      // Kinds 10, 11 and 12 give variants 1, 2 and 3. GetHostPointPlace relies on variant 3
      // standing for kind 12, whose bracket carries one child more.
      if (kind >= 10 && kind <= 12) v = kind - 9;
      break;
    default: break;
  }
  return Update();
}

// The point is an index into the id's list of children. False means no child there, but attachKind
// may already be set by then, so it has a meaning only with a true result.
bool TThing::GetChildType(std::int32_t point, std::int32_t, std::int32_t kind, std::int32_t variant,
                          std::int32_t& childId, std::int32_t& attachKind) {
  attachKind = 0;
  childId = 0;
  // Refuses a point outside the list, and a 0 inside it, which the cases below use for a kind that
  // has no child at that point.
  const auto pick = [&](std::initializer_list<std::int32_t> children) {
    if (point < 0 || point >= static_cast<std::int32_t>(children.size())) return false;
    childId = children.begin()[point];
    return childId != 0;
  };
  switch (Id()) {
    case 1001:
      if (point == 1) attachKind = 2;
      return pick({1008, 1005});
    case 1002: return pick({1006});
    case 1003: return pick({1017});
    case 1004: return pick({1010, kWasher});
    case 1005: return pick({kHingeAxis});
    case 1006: return pick({1004, kHingeAxis});
    case 1008: return pick({1002});
    case 1010: return pick({1007, kHingeAxis});
    case 1012: return pick({1014});
    case 1014: return pick({kind == 2 ? kCover2008 : kind == 5 ? kCover2095 : 0});
    case 1015: return pick({kind == 2 || kind == 3 || (kind == 5 && variant >= 2) ? 1016 : 0});
    case 1016:
      // Example: kind 3 gives kCover2009 at point 0; kind 8 gives 0, so pick reports no child.
      return pick({kind == 2 || kind == 6 || kind == 7 ? kCover2008
                   : kind == 3                         ? kCover2009
                   : kind == 5                         ? kCover2095
                                                       : 0});
    case 1018:
      attachKind = 1;
      return pick({kind == 6 || kind == 7 ? 1020 : kind == 8 ? 1021 : 0});
    case 1019:
      attachKind = 1;
      return pick({1023});
    case 1020: return pick({kind == 6 || kind == 7 ? 1016 : 0});
    case 1021: return pick({1022});
    case 1022: return pick({kCover2008});
    case 1023:
      if (point >= 1) attachKind = 2;
      return pick({1024, 1027, 1026});
    case 1024: return pick({1025});
    case 1025: return pick({kWasher, 1013});
    case 1026:
    case 1027: return pick({kNut});
    case 1029: return pick({1030});
    case 1030: return pick({1007, kHingeAxis});
    case 1034:
      // The order fixes the point numbers that GetHostPointParams and GetHostPointPlace test. The
      // washer comes last: point 4 here, point 3 for kinds 10 and 11. Moving a child means
      // changing all three methods.
      if (kind == 12) return pick({1011, 1039, 1033, 1037, kWasher});
      if (kind == 10 || kind == 11) return pick({1011, 1037, 1038, kWasher});
      return false;
    case 1035: return pick({1040});
    case 1036: return pick({1035});
    case 1038: return pick({1033});
    case 1039: return pick({1037});
    default: return false;
  }
}

void TThing::GetHostPointParams(std::int32_t kind, std::int32_t point, double& diameter, double& length,
                                double& pressure, double& thickness, double& size5, double& size6,
                                std::int32_t& count) {
  // Cleared first, so a point that no case handles reports zero sizes and a count of 1. No case
  // below fills size5 or size6.
  diameter = length = pressure = thickness = size5 = size6 = 0;
  count = 1;
  const int id = Id();
  const int row = id == 1034 ? BracketRow(*this) : ModelRow();
  // These ids take their sizes from the part's own fields and constants, so a missing row does not
  // stop them. A case that starts to read a column must leave this list, or it would read row -1.
  const bool rowless = id == 1029 || id == 1030 || id == 1035 || id == 1036;
  if (row < 0 && !rowless) return;
  const auto c = [&](int k) { return Column(row, k); };
  const double Dh = Diameter(), Ph = Pressure(), Th = Thickness(), Lh = FLength();
  const auto own = [&] {
    diameter = Dh;
    pressure = Ph;
    thickness = Th;
  };
  switch (id) {
    case 1003:
      if (point == 0) diameter = c(5);
      break;
    case 1004:
      if (point == 0) {
        diameter = Dh;
        pressure = Ph;
        length = c(3);
      } else if (point == 1) {
        diameter = c(15);
        pressure = Ph;
      }
      break;
    case 1005:
      diameter = c(6);
      pressure = Ph;
      length = 2 * c(8) + c(4);
      break;
    case 1006:
    case 1010:
      if (point == 0) {
        diameter = Dh;
        pressure = Ph;
      } else if (point == 1) {
        diameter = c(6);
        pressure = Ph;
        // 1006 uses the sum that 1005 gives its axis. For 1010 the middle term is the part's own
        // length instead of a column: c(9) = 8 and a length of 40 give 56.
        length = id == 1006 ? 2 * c(8) + c(4) : 2 * c(9) + Lh;
      }
      break;
    case 1012:
      diameter = point == 1 ? c(7) : Dh;
      pressure = Ph;
      break;
    case 1023:
      if (point == 3) {
        diameter = 6;
      } else {
        diameter = Dh;
        pressure = Ph;
      }
      break;
    case 1025: {
      const bool second = Version() == 2;
      // The table holds the count as a double, so it is cut to a whole number. It is set for both
      // points, and the second version reads its own columns. GetHostPointPlace takes its angular
      // step from the same column.
      count = static_cast<std::int32_t>(std::trunc(c(second ? 12 : 10)));
      if (point == 0) {
        diameter = c(second ? 14 : 11);
        pressure = Ph;
      }
      break;
    }
    case 1026:
    case 1027:
      count = 3;
      if (point == 0) diameter = 6;
      break;
    case 1029:
    case 1030:
      diameter = 16;
      pressure = Ph;
      // A part length of 100 gives 118 for 1029 and 116 for 1030.
      length = Lh + (id == 1029 ? 18 : 16);
      break;
    case 1034: {
      // Pin, bushes and washers are all bored for this bracket's own bar.
      length = Lh;
      const double bar = c(bracket::kBar);
      // The point numbers follow GetChildType's list for the same kind, so the washer's 16 sits at
      // point 4 here and at point 3 in the other branch.
      if (kind == 12) {
        switch (point) {
          case 0:
            diameter = 6.3;
            length = bar;
            break;
          case 1:
            own();
            break;
          case 2:
            diameter = bar;
            pressure = Ph;
            thickness = Th;
            break;
          case 3: diameter = bar; break;
          case 4: diameter = 16; break;
          default: break;
        }
      } else if (kind == 10 || kind == 11) {
        switch (point) {
          case 0:
            diameter = 6.3;
            length = bar;
            break;
          case 1:
          case 2:
            diameter = bar;
            pressure = Ph;
            thickness = Th;
            break;
          case 3: diameter = 16; break;
          default: break;
        }
      }
      break;
    }
    case 1035: own(); break;
    case 1036: length = Lh; break;
    case 1038:
      if (point == 0) diameter = Dh;
      break;
    default: own(); break;
  }
}

// Children are seen in their parent's view, except the first child of 1034, which lies across it:
// main and section become top, top becomes main, and side stays. An unknown view gives 0 for that
// child only.
std::int32_t TThing::GetHostPointView(std::int32_t point) {
  const std::int16_t view = View();
  if (Id() != 1034 || point != 0) return view;
  switch (view) {
    case boltset::kViewMain:
    case boltset::kViewSection: return boltset::kViewTop;
    case boltset::kViewSide: return boltset::kViewSide;
    case boltset::kViewTop: return boltset::kViewMain;
    default: return 0;
  }
}

// x, y and angle are both input and output: a branch that does not set them leaves the caller's
// values. Only 1026 and 1027 write the angle.
void TThing::GetHostPointPlace(std::int32_t, std::int32_t point, double& x, double& y, double& angle,
                               bool& inFront) {
  const int id = Id();
  const std::int16_t v = View();
  const bool top = v == boltset::kViewTop;
  const bool side = v == boltset::kViewSide;
  const double X = Common().x, Y = Common().y, L = FLength();
  const int row = id == 1034 ? BracketRow(*this) : ModelRow();
  const auto c = [&](int k) { return Column(row, k); };
  const auto at = [&](double px, double py) {
    x = px;
    y = py;
  };
  inFront = true;
  // Must name each id whose case below reads a column through c. An id left out would go on with
  // row -1 when its sizes are not found.
  constexpr int kUsesRow[] = {1001, 1002, 1003, 1004, 1005, 1006, 1008, 1010, 1012, 1018,
                              1019, 1020, 1021, 1022, 1023, 1025, 1026, 1027, 1034, 1038};
  bool ruled = false;
  for (int k : kUsesRow) ruled = ruled || k == id;
  if (ruled && row < 0) return;  // the place its row would give stays as it was
  switch (id) {
    case 1001: {
      // Half the height across the part, with c(11) added on both sides: c(2) = 100 and c(11) = 5
      // give 55. When c(2) is zero, half of c(3) is used.
      const double h = c(2) != 0 ? (c(2) + 2 * c(11)) / 2 : c(3) / 2;
      if (point == 0) {
        top ? at(0, 0) : at(X + c(7) - c(9), Y);
        inFront = InView(v, {boltset::kViewTop, boltset::kViewSection});
      } else {
        top ? at(0, h) : at(X + c(7) - c(12), side ? 0 : h);
        inFront = false;
      }
      break;
    }
    case 1002:
      top ? at(0, 0) : at(X + c(4), Y);
      break;
    case 1003:
      // Seen from above the bolt stands at the handle's own place: left as it was, it kept the place
      // of whichever view the tree was built in (off the manhole when that was the main view).
      top ? at(X, Y) : at(X + c(8), Y);
      inFront = InView(v, {boltset::kViewTop, boltset::kViewSection});
      break;
    case 1004:
      if (point == 0) {
        side ? at(X, 0) : at(X, -c(11));
        inFront = v == boltset::kViewMain;
      } else {
        top ? at(X, Y + c(10)) : side ? at(X + c(6), Y) : at(X + c(6), Y + c(10));
        inFront = top;
      }
      break;
    case 1005:
      side ? at(X, Y) : at(X, Y + c(5));
      inFront = InView(v, {boltset::kViewMain, boltset::kViewSection});
      break;
    case 1006:
      if (point == 0) {
        top ? at(0, 0) : at(X + c(5), Y);
        inFront = v != boltset::kViewMain;
      } else {
        top ? at(X, Y) : at(X + c(5), Y);
        inFront = !InView(v, {boltset::kViewSide, boltset::kViewTop});
      }
      break;
    case 1008:
      top ? at(0, 0) : at(X + c(5), Y);
      break;
    case 1010:
      if (point == 0) {
        top ? at(0, Y) : side ? at(X - c(10), Y) : at(X - c(10), Y + 5);
      } else {
        top ? at(0, Y) : at(X, Y);
      }
      inFront = !InView(v, {boltset::kViewSide, boltset::kViewTop});
      break;
    case 1012:
      top ? at(0, 0) : point == 0 ? at(X + c(6), Y) : at(X + c(6) - c(9), Y + c(4) / 2);
      inFront = top;
      break;
    case 1014:
      top ? at(0, 0) : at(X + 2, Y);
      inFront = InView(v, {boltset::kViewTop, boltset::kViewSection});
      break;
    case 1015: {
      const int var = Version();
      // Another version leaves x and y as they came in. The versions that share a place differ
      // only in the kind that AdaptToHost chose them for: 1 and 2 for kinds 2 and 3, 6 and 7 for
      // kind 5.
      const bool drawn = var == 1 || var == 2 || var == 6 || var == 7;
      if (top && drawn) {
        at(0, 0);
      } else if (!top && (var == 1 || var == 6)) {
        at(X + L, Y);
      } else if (!top && (var == 2 || var == 7)) {
        at(X + L - 5, Y);
      }
      inFront = false;
      break;
    }
    case 1016:
    case 1024: {
      // The next part is moved off by 2, or by 3 or 4 for a 1016 of the two materials below. 1024
      // shares the case but keeps 2 whatever its material.
      double d = 2;
      if (id == 1016 && FMaterial() == kMaterialRubber) d = 3;
      if (id == 1016 && FMaterial() == kMaterialParonite) d = 4;
      top ? at(0, 0) : at(X + d, Y);
      inFront = InView(v, {boltset::kViewTop, boltset::kViewSection});
      break;
    }
    case 1018:
      top ? at(0, 0) : at(X + c(6), Y);
      break;
    case 1019:
      top ? at(0, 0) : at(X + c(3), Y);
      inFront = v != boltset::kViewSection;
      break;
    case 1020:
      top ? at(0, 0) : at(X + c(13) - 5, Y);
      inFront = top || (v == boltset::kViewSection && Version() == 1);
      break;
    case 1021:
      top ? at(0, 0) : at(X + c(9) - c(10), Y);
      inFront = InView(v, {boltset::kViewTop, boltset::kViewSection});
      break;
    case 1022:
      top ? at(0, 0) : at(X + c(4), Y);
      inFront = v != boltset::kViewSection;
      break;
    case 1023:
      if (point == 0) {
        top ? at(0, 0) : at(Version() == 1 ? X : X - c(13), Y);
        inFront = top;
      } else {
        top ? at(0, 0) : at(X - c(8), Y);
        inFront = false;
      }
      break;
    case 1025: {
      const bool second = Version() == 2;
      if (point == 0) {
        const double a = second ? c(9) + c(13) : c(7);
        const double n = c(second ? 12 : 10);
        if (top) {
          double px = X, py = Y + c(3) / 2;
          // Turns the point about the origin by half a step: 8 holes are 45 degrees apart, so the
          // first stands at 22.5. The test keeps a zero count from dividing.
          if (n != 0) dt::Rotate(px, py, 0, 0, 360.0 / (2 * n));
          at(px, py);
        } else {
          at(X + a - 1, Y + c(3) / 2);
        }
        inFront = InView(v, {boltset::kViewTop, boltset::kViewSection});
      } else {
        top ? at(X, Y) : at(X + (second ? c(9) + c(13) : c(7)), Y);
        inFront = top;
      }
      break;
    }
    case 1026:
    case 1027:
      at(X - c(3) + 3, Y - c(2) / 2);
      angle = 180;
      inFront = v == boltset::kViewSection;
      break;
    case 1029:
      if (top) {
        at(X, Y);
      } else if (side) {
        at(X - 6, Y);
      } else {
        // Fixed coordinates: in the main and section views the place does not follow the part's X
        // and Y. The same holds for 1030 below.
        at(-36, -115);
      }
      inFront = v == boltset::kViewMain;
      break;
    case 1030:
      if (point == 0) {
        top ? at(X, Y - 8) : side ? at(X - 48, Y) : at(-81, -123);
      } else {
        top ? at(X, Y) : side ? at(X + 3, Y) : at(-33, -115);
      }
      inFront = InView(v, {boltset::kViewMain, boltset::kViewSection});
      break;
    case 1034: {
      const double arm = bracket::kFlatTop - c(bracket::kDrop), pin = bracket::kPinFromEnd - c(bracket::kArmEnd);
      const bool third = Version() == 3;
      // Index of the last child in GetChildType's list, which has five children for variant 3 and
      // four otherwise.
      const int washer = third ? 4 : 3;
      if (point == 0) {
        top ? at(X, arm) : side ? at(pin, 0) : at(pin, arm);
        inFront = !top;
      } else if (point == washer) {
        top ? at(0, 0) : at(9, 0);
        inFront = InView(v, {boltset::kViewTop, boltset::kViewSection});
      } else {
        double px = -L - 5;
        // With L = 180 and HostSize2 = 20, points 1, 2 and 3 stand at -180, -200 and -160. In the
        // other variants both remaining points stand at -185.
        if (third) px = point == 1 ? -L : point == 2 ? -L - HostSize2 : HostSize2 - L;
        top ? at(third ? X : 0, arm) : side ? at(px, 0) : at(px, arm);
        inFront = InView(v, {boltset::kViewMain, boltset::kViewSide});
      }
      break;
    }
    case 1035:
      // Only x is set; y stays as the caller passed it. With X = 0 and L = 180 the child stands at
      // -200.
      x = top ? X : X - L - 20;
      inFront = false;
      break;
    case 1036:
      top ? at(X, Y) : at(X + 52, Y);
      inFront = false;
      break;
    case 1038:
      top ? at(X, Y) : at(X - c(3), Y);
      inFront = false;
      break;
    default: at(X, Y); break;
  }
}

// Only 1022 has a point off the origin. The result is true even when its row is missing, and the
// point is then (0, 0).
bool TThing::GetAttachPoint(double& ax, double& ay) {
  ax = ay = 0;
  if (Id() != 1022) return true;
  const int row = SizeRow();
  if (row < 0) return true;
  const auto c = [&](int k) { return Column(row, k); };
  // The same height as y0 in GetHostPointAngle, so the two must change together. With c(2) = 400,
  // c(3) = 40, c(4) = 20 and c(5) = 10 it is (40 - 4.2) / 2 + 200 = 217.9.
  ay = (c(3) - kOctagonalRingSlope * (c(4) - c(5))) / 2 + c(2) / 2;
  return true;
}

// The result is a shift along x, not an angle: a horizontal line through (ax, ay) is cut with the
// ring's flank, and the cut's x gives the shift. Other ids, a missing row and a missing cut give
// 0.
double TThing::GetHostPointAngle(double ax, double ay) {
  const int row = SizeRow();
  if (row < 0) return 0;
  const auto c = [&](int k) { return Column(row, k); };
  dt::MathPoint cut{};
  if (Id() == 1021) {
    const double y0 = c(4) / 2 + c(11) / 2;
    // A line that misses the flank gives no correction.
    if (dt::IntersectLinSLine(c(9), y0 + kOctagonalRingSlope * c(10), c(9) - c(10), y0, ax, ay, 0, cut) == 0) return 0;
    // Measured from the flank's far end at c(9) - c(10), so it runs from 0 there to c(10) at c(9).
    // With c(9) = 30, c(10) = 8 and a cut at 27 it is 5.
    return c(10) - (c(9) - cut.x);
  }
  if (Id() == 1022) {
    const double y0 = (c(3) - kOctagonalRingSlope * (c(4) - c(5))) / 2 + c(2) / 2;
    if (!dt::IntersectLinLin(ax, ay, 0, c(4), y0, kRingFlankAngle, cut)) return 0;
    // Zero when ay equals y0. The flank falls with x, so an ay 10 higher moves the cut by about
    // -23.6.
    return cut.x - c(4);
  }
  return 0;
}

}  // namespace manway
