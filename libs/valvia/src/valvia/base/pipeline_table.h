#pragma once

namespace valvia {

// The table of pipeline sizes: each nominal bore with its pipes' outer diameters and the nominal
// pressures (columns Dy, P, D).
inline constexpr char kPipeLineTable[] = "PipeLine.loa";

// The nominal bore of an outer diameter: the row with that diameter, else the nearest row within the
// tolerance (the last of equally near ones). False when none lies within it.
bool GetDyByDn(float outer, float tolerance, float& bore);
// The outer diameter of the first row of a nominal bore.
bool GetDnByDy(float bore, float& outer);

}  // namespace valvia
