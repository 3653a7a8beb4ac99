#pragma once

// The section hatch a new part or assembly starts with. A part placed on its own has no row for the
// step in its dialog, so it takes the step its assemblies give their children: the host draws no
// hatch of step 0.

namespace manway {

inline constexpr double kSectionHatchAngle = 45.0;
inline constexpr double kSectionHatchStep = 5.0;

}  // namespace manway
