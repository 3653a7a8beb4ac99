#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"

namespace rizizi {

// Command 2: picks objects, asks for an origin and the axes, and writes their points to a text file.
void ExportCoordinates();

// The x axis through a point P seen from the origin O, in degrees; dx = dy = 0 gives 0.
double AxisAngle(double dx, double dy);

// The lines of the file for the objects, in a system at (ox, oy) turned by angle: "%0.2f    %0.2f".
std::string CoordinateLines(const std::vector<dt::reference>& objects, double ox, double oy, double angle);

// Writes the file through the host's file-save dialog; 0 when the user cancels the choice.
int WriteCoordinateFile(const std::vector<dt::reference>& objects, double ox, double oy, double angle);

}  // namespace rizizi
