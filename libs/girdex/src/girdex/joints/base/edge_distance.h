#pragma once

// The least distance from a bolt hole's centre to a profile's edge the joints accept.
namespace girdex {

// d bolt diameter, R fillet radius, T flange thickness that counts (0 where none does), all mm.
// Diameters off the table take the next larger tabled one, above 30 that of 30.
double MinEdgeDistance(double d, double R, double T);
// What a fillet of radius R takes off the edge distance: 1 up to 50, 2 up to 80, 3 up to 140, else 4.
double RadiusAllowance(double R);

}  // namespace girdex
