#pragma once

#include <string>

#include "hostapi/export.h"

// The host's special symbols in texts. Most are characters of the text font; the development sign is
// drawn as a figure.

namespace host::render {

// The slope sign of a leader text's special item, turned left and right (its codes 10 and 11).
inline constexpr int kSymbolSlopeLeft = 110, kSymbolSlopeRight = 111;

// The characters standing for a symbol; empty for an unknown one. The development sign's text is used
// only where a symbol must become plain text (DimensionText).
DT_API std::string SymbolText(int symbol);
// True for a symbol drawn as a figure rather than a character.
DT_API bool IsFigureSymbol(int symbol);

}  // namespace host::render
