#pragma once

namespace valvia::ids {

inline constexpr int kPipeOtvodMenu = 4622;        // the pipe with a 1983 bend
inline constexpr int kPipeOtvod01MenuBent = 4625;  // the pipe with a 2001 bend
inline constexpr int kPipeOtvod01MenuPipe = 4626;  // the same without its bend (no direction)
inline constexpr int kPipeOtvodDyLabel = 4617;     // "Проход условный Dу, мм"
inline constexpr int kPipeOtvodDLabel = 4618;      // "Наружный диаметр D, мм"
inline constexpr int kPipeOtvodNoMatch = 4623;     // the 1983 bend does not take such sizes
inline constexpr int kPipeOtvod01NoMatch = 4624;   // pipe and bend do not agree

}  // namespace valvia::ids

namespace valvia::help {

inline constexpr int kPipeOtvod = 148;

}  // namespace valvia::help
