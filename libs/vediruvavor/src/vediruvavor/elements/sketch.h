#pragma once

#include <cstdint>
#include <string>

#include "hostapi/records.h"
#include "hostapi/types.h"

namespace vent {

class CElement;

// Dimensions drawn from lines and a text with oblique ticks, as the element dialogs' sketches show
// them; each is one macro object.
dt::reference DrawDimensionLines(bool vertical, const std::string& text, float x1, float y1, float x2, float y2,
                                 double tick, double offset, double height, bool prefix, double shiftFactor);
dt::reference DrawDimension(bool vertical, const std::string& text, float x1, float y1, float x2, float y2,
                            double offset, double height, bool prefix);
void DimensionSizes(double s, double& offset, double& height);
// A dimension across connection i's section; 0 when |s| is below 0.01.
dt::reference DrawSectionDim(const CElement& e, int i, double s, bool vertical, int side, const std::string& text,
                             bool prefix);
// A highlighted circle at connection i and, with text, its number placed by position code 1-4.
void DrawConnMark(const CElement& e, int i, int pos, double scale, double angle, bool withText);
void DrawConnNumber(const CElement& e, int i, int pos, double scale);
void MarkPoints4(const dt::MathPoint points[4]);

}  // namespace vent
