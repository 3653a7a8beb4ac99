/*
 * Cuts one element's record into the straight sections used by the air calculation. MakeSection
 * first fills in the values shared by all types, with a line from the first connection point to
 * the second, and then moves ends and adds links according to the type. Links made here join only
 * sections of the same element, by its number and a part; links to other elements are left to the
 * code that joins sections by position or as cut-ins.
 */
#include "vediruvavor/aerocalc/element_sections.h"

#include <cmath>

#include "vediruvavor/dbfiles/element_types.h"

namespace vent::aero {
namespace {

constexpr double kMidpointMismatch = 0.1;

struct Pt {
  double x, y, z;
};

Pt PointOf(const CElemConn& c) { return {c.x, c.y, c.z}; }

void SetStart(Section& s, Pt p) {
  s.X1 = static_cast<float>(p.x), s.Y1 = static_cast<float>(p.y), s.Z1 = static_cast<float>(p.z);
}

void SetEnd(Section& s, Pt p) {
  s.X2 = static_cast<float>(p.x), s.Y2 = static_cast<float>(p.y), s.Z2 = static_cast<float>(p.z);
}

void SetLink(std::int32_t (&numbers)[3], std::int32_t (&parts)[3], std::int32_t (&ends)[3], int slot, int number,
             int part, int farEnd) {
  numbers[slot] = number;
  parts[slot] = part;
  ends[slot] = farEnd;
}

// Half way from (a1, a2) towards (b1, b2) by the plane's distance and direction, as the host moves a point.
void HalfWay(double a1, double a2, double b1, double b2, double& m1, double& m2) {
  // From (0, 0) to (6, 8) the distance is 10, so 5 along the direction gives (3, 4).
  const double d = std::hypot(b1 - a1, b2 - a2);
  const double angle = std::atan2(b2 - a2, b1 - a1);
  m1 = a1 + d / 2 * std::cos(angle);
  m2 = a2 + d / 2 * std::sin(angle);
}

bool IsBend(int type) {
  return type == types::kRectBend90 || type == types::kRoundBend90 || type == types::kRectBend45 ||
         type == types::kRoundBend45 || type == types::kRadialFan;
}
bool IsTransition(int type) {
  return type == types::kRectTransition || type == types::kCirRectTransition || type == types::kCirCirTransition;
}
bool IsTee(int type) { return type == types::kRectTee || type == types::kRoundTee; }
// The types whose second section takes its sizes from the second connection; a bend other than the
// radial fan keeps the first one's throughout.
bool TakesSecondSizes(int type) { return IsTee(type) || IsTransition(type) || type == types::kRadialFan; }
bool IsTerminal(int type) { return type == types::kDiffuser || type == types::kGrille; }

// A bend's corner or a transition's middle splits the element in two.
void BreakInTwo(Section& s, int k, Pt breakPoint) {
  // Part 1 runs from the start to the break and part 2 from there to the end. Each names the
  // other's outer end as the far end: 2 for part 2, 1 for part 1.
  if (k == 1) {
    SetEnd(s, breakPoint);
    SetLink(s.LinkNumber2, s.LinkPart2, s.LinkFarEnd2, 0, s.Number, 2, 2);
  } else {
    SetStart(s, breakPoint);
    SetLink(s.LinkNumber1, s.LinkPart1, s.LinkFarEnd1, 0, s.Number, 1, 1);
  }
}

}  // namespace

int SectionCountOfType(int type) {
  if (IsTee(type)) return 3;
  if (IsBend(type) || IsTransition(type)) return 2;
  return 1;
}

std::optional<Section> MakeSection(const ElementSource& e, const CElemData& r, int k, bool* midpointsDiffer) {
  if (k < 1 || k > SectionCountOfType(e.type)) return std::nullopt;
  Section s;
  s.Number = e.number;
  s.Part = k;
  s.Type = e.type;
  s.Object = e.object;
  s.View = e.view;
  if (IsTerminal(e.type)) {
    // For a diffuser or grille the third connection's width field carries the air flow, and its
    // end 2 announces no links.
    s.Flow = static_cast<float>(r.conn3.width);
    s.LinkCount2 = 0;
  }
  s.Material = e.material;
  const CElemConn& sizes = k == 2 && TakesSecondSizes(e.type) ? r.conn2 : r.conn1;
  s.SizeA = static_cast<std::int32_t>(sizes.width);
  s.SizeB = static_cast<std::int32_t>(sizes.height);
  SetStart(s, PointOf(r.conn1));
  SetEnd(s, PointOf(r.conn2));
  const Pt axis{r.axisX, r.axisY, r.axisZ};
  if (IsCutIn(e.type)) {
    SetStart(s, axis);
    // Two links are announced before they exist, one for each half of a split duct, so the section
    // counts as incomplete until they are filled in.
    s.LinkCount1 = 2;
  } else if (IsBend(e.type)) {
    BreakInTwo(s, k, PointOf(r.conn3));
  } else if (IsTransition(e.type)) {
    Pt m{};
    double xz = 0;
    HalfWay(r.conn1.x, r.conn1.y, r.conn2.x, r.conn2.y, m.x, m.y);
    // The plan pass above gives x and y; this elevation pass gives z, and its x serves only the
    // comparison. The flag is written for transitions alone, so the caller must initialise it.
    HalfWay(r.conn1.x, r.conn1.z, r.conn2.x, r.conn2.z, xz, m.z);
    if (midpointsDiffer) *midpointsDiffer = std::fabs(m.x - xz) > kMidpointMismatch;
    BreakInTwo(s, k, m);
  } else if (IsTee(e.type)) {
    if (k == 1) {
      SetEnd(s, axis);
      SetLink(s.LinkNumber2, s.LinkPart2, s.LinkFarEnd2, 0, s.Number, 2, 2);
      SetLink(s.LinkNumber2, s.LinkPart2, s.LinkFarEnd2, 1, s.Number, 3, 2);
      s.LinkCount2 = 2;
    } else {
      SetStart(s, axis);
      if (k == 3) SetEnd(s, PointOf(r.conn3));
      SetLink(s.LinkNumber1, s.LinkPart1, s.LinkFarEnd1, 0, s.Number, 1, 1);
      // Slot 0 leads to the trunk, slot 1 to the other branch: part 2 names part 3 and part 3
      // names part 2, both with their outer end 2.
      SetLink(s.LinkNumber1, s.LinkPart1, s.LinkFarEnd1, 1, s.Number, k == 2 ? 3 : 2, 2);
      s.LinkCount1 = 2;
    }
  }
  return s;
}

}  // namespace vent::aero
