#pragma once

#include <string>

#include "appbase/binding/host_binding.h"

// A bar seen along its length is a line in a macro object, one seen in section a solid filled circle;
// in specification mode each gets the specification data of its catalogue item.
namespace zavizadu {

// The thick bar line (settings line style 1).
inline constexpr int kThickBarStyle = 7;
// A section of no diameter is drawn with this radius.
inline constexpr double kNoDiameterRadius = 10.0;

// The catalogue slots of a bar object.
inline constexpr int kSpecThickLine = 1;
inline constexpr int kSpecThickSection = 3;
inline constexpr int kSpecLine = 4;
inline constexpr int kSpecSection = 6;

int BarSpecKind(bool section, int style);
// Half the diameter, or the fallback radius for none.
double BarRadius(int diameter);

// The specification data of one bar object from the settings' bar catalogue; false (nothing attached)
// for a class the catalogue has not, or a length up to 1.
bool AttachBarSpec(const appbase::DocumentDriver& document, dt::reference object, const std::string& barClass,
                   int diameter, int length, int kind);

// The bar's macro placed at (x, y) turned by the angle; 0 when the host drew nothing.
dt::reference DrawBarLine(const appbase::DocumentDriver& document, double x, double y, double angle,
                          const std::string& barClass, int diameter, int length, int style, bool specMode);
// The bar's section, a solid hatch placed at (x, y).
dt::reference DrawBarSection(const appbase::DocumentDriver& document, double x, double y,
                             const std::string& barClass, int diameter, int length, int style, bool specMode);

}  // namespace zavizadu
