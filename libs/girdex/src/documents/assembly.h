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
};
// The construction's width w and height h fill 550 mm each, times the factors; a degenerate
// extent (not above 0.001) is not scaled.
AssemblyScale AssemblyScaleFor(double w, double h, const ScaleFactors& f);

// The sheet of the assembly drawing: the construction's sheet as format code 1, landscape, no file.
dt::DocumentRecord AssemblySheet(const dt::DocumentRecord& construction);

void AssemblyCommand();

}  // namespace girdex
