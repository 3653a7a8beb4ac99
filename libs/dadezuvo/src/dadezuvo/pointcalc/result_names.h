#pragma once

#include <string>

namespace dadezuvo {

// The documents of one surface in the results folder; ext is "hpt", "hsp" or "hdw".
std::string SurfaceDocName(int surfaceIndex, const std::string& ext);
// "Dovozoze_Wall_0<n>.<ext>" for wall n (1..4).
std::string WallDocName(int wall, const std::string& ext);
// The wall number of a wall surface (1..4), 0 for the working surface and the ceiling.
int WallNumber(int surfaceIndex);

}  // namespace dadezuvo
