#pragma once

#include <string>

#include "hostapi/annotation.h"

namespace rizizi {

// What a dimension shows. With hostValue (or measured) the host shows its own value; otherwise the
// given value, formatted. The prefix writes "count × step =" before the value.
struct DimOptions {
  bool hostValue = true;
  double step = 0;
  int count = 0;
  bool diameterSign = false;
  bool suffix = false;
  bool prefix = false;
  bool measured = false;
  double value = 0;
};

// A length of the host's dimension settings (the arrow size); 0 when the settings cannot be read.
double DimensionSettingLength();

// The host's dimension text style: the value format ("%0.1f" for precision 1) and the five values
// every text item carries. Returns the style number, 0 when the settings cannot be read.
int GetDimFormat(std::string& format, dt::TextItemFont& style);

// The text record of a dimension; valueText null: the host's own value.
dt::DimText BuildDimText(const dt::TextItemFont& style, double step, int count, const std::string* valueText,
                         bool diameterSign, bool suffix, bool prefix, const std::string& valueFormat);

// Linear dimension, orientation 0 horizontal / 1 vertical; the dimension line lies (dx, dy) sheet
// millimetres from the first point. Nothing (0) for points closer than 0.01.
dt::reference DrawLinearDim(int orientation, dt::MathPoint p1, dt::MathPoint p2, double dx, double dy, int placement,
                            double viewScale, const DimOptions& options);
// Arrows inside and the text centred when the dimension is long enough on the sheet, else outside.
void FitArrowsToDim(dt::reference dim, double viewScale, int placement);
dt::reference DrawAngularDim(dt::MathPoint centre, double radius, dt::MathPoint p1, dt::MathPoint p2, int direction,
                             double angle1, double angle2, double viewScale, const DimOptions& options);
dt::reference DrawRadialDim(dt::MathPoint centre, double radius, double angle, double viewScale,
                            const DimOptions& options);
dt::reference DrawDiameterDim(dt::MathPoint centre, double radius, double angle, double viewScale,
                              const DimOptions& options);
dt::reference DrawArcDim(dt::MathPoint centre, dt::MathPoint p1, dt::MathPoint p2, double value);

// A number in the host's dimension format with the decimal comma ("12,5").
std::string DimValueText(double value);

}  // namespace rizizi
