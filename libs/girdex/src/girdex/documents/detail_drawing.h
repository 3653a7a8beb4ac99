#pragma once

#include <string>

#include "girdex/documents/detail_document.h"
#include "hostapi/types.h"

// Drawing helpers every joint's detail documents share: views, dimensions, saving.
namespace girdex {

// A sheet view at (x, y) of the scale, made current; `number` in: the number asked for (0: the
// host's choice), out: the number given.
dt::reference CreateSheetViewAt(double x, double y, double scale, int& number);

// Arrows of a detail's linear dimension: inside (1) from 100 mm across, else outside (3).
int DetailDimArrow(double x1, double x2);
dt::reference AddLinearDimension(double x1, double y1, double x2, double y2, const std::string& text, double offset,
                                 double shelf = 0, int placement = 0);
dt::reference AddDiameterDimension(double xc, double yc, double radius, const std::string& text);

// "%f" without its trailing zeros, and without the point when nothing follows it.
std::string DimensionNumber(double value);

// Saves the detail document, closing it when asked; false when it was not written.
bool SaveDetailDocument(const CreatedDetail& document, bool close);

// Mass of a steel plate in kg: area in mm², thickness in mm.
inline constexpr double kSteelDensity = 7.85e-6;  // kg/mm³
inline double PlateMass(double area, double thickness) { return area * thickness * kSteelDensity; }

}  // namespace girdex
