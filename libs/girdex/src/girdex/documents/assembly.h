#pragma once

#include "hostapi/records.h"
#include "hostapi/types.h"

// Command 9: the construction copied into a new sheet and scaled to it.
namespace girdex {

// The factors of the scale dialog 8001.
struct ScaleFactors {
  float x = 1, y = 1, profiles = 1;
  float spare1 = 1, spare2 = 1;
  float minFlange = 0;
};

struct AssemblyScale {
  double x = 1, y = 1;
  double profile = 1;    // across the members: the Y scale times the profile factor
  double minFlange = 0;  // lowest flange-thickness line of a redrawn member
};
// The construction's width w and height h fill 550 mm each, times the factors; a degenerate
// extent (not above 0.001) is not scaled.
AssemblyScale AssemblyScaleFor(double w, double h, const ScaleFactors& f);
// A marking line (dx, dy) on the scaled sheet over its length in the construction; 1 for a line
// shorter than 0.001 there.
double AssemblyLengthRatio(double dx, double dy, const AssemblyScale& s);

// The sheet of the assembly drawing: the construction's sheet as format code 1, landscape, no file.
dt::DocumentRecord AssemblySheet(const dt::DocumentRecord& construction);

// The hole group of the member of the marking line, its holes laid out anew from the requests on
// its lines; 0 for an invalid member or one without holes.
dt::reference DrawProfileHoles(dt::reference markingLine);

void AssemblyCommand();

}  // namespace girdex
