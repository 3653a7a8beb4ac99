#pragma once

#include <vector>

#include "girdex/holes/hole_layout.h"

// The shoe's detail documents: the assembly drawing, the base plate, two gussets and the rib, the
// outlines of the last three cut out of the joint's contour.
namespace girdex {

class ShoeUnit;

struct OutlinePiece {
  Pt a, b;
  int style = 1;
};

// The contour's segments on one side of the cut line P1-P2: below it (seen from the lower of the two
// points towards the other) when `keepBelow`, else above. A segment crossing the line is drawn from
// its kept end to the nearer of P1 and P2 (style 1); one with an end on the line is dropped.
std::vector<OutlinePiece> CutOutline(const std::vector<OutlinePiece>& segments, Pt p1, Pt p2, bool keepBelow);

// The plate's mass (kg) of width W and thickness H.
double ShoePlateMass(double width, double thickness);

// Makes the five documents of a joint whose members are collected; the construction document stays
// current.
void DrawShoeDetail(ShoeUnit& unit);

}  // namespace girdex
