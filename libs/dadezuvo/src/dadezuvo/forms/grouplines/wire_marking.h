#pragma once

#include <array>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// The number of wires a cable carries: main cores plus additional cores, rounded (0.5 up).
int WireCount(const std::string& mainCores, const std::string& extraCores);

// The marking symbols: the items of section "DATA_1" of the marking library's database, 17 columns, the
// wire count in column 16 (items whose count reads 0 are dropped).
inline constexpr int kMarkColumns = 17;
inline constexpr int kMarkWiresColumn = 16;
inline constexpr const char* kMarkColumnTypes = "SSSSSFFFSSSSISSSI";
using MarkSymbol = std::array<std::string, kMarkColumns>;
struct CMarkSymbols {
  std::vector<MarkSymbol> all;      // every item of the section
  std::vector<MarkSymbol> symbols;  // those naming a wire count
};
bool ReadMarkSymbols(const std::string& libraryPath, CMarkSymbols& out);
// The symbol for n wires (first of its count) and its fragment: the first item whose identifier is
// "01" followed by n in two digits; null when none.
const MarkSymbol* SymbolForWires(const CMarkSymbols& table, int wires);
std::string MarkFragmentPath(const std::string& libraryPath, const CMarkSymbols& table, int wires);

// The warning when no symbol fits: wires 0 unknown, code above 0 adds "Error %i".
std::string MarkingErrorText(int wires, const std::string& libraryPath, int code);

// Command 108: marks wire segments until the person cancels.
void RunWireMarking();

// The segment under a point for the marking (a macro with a wire-segment catalogue record, or a
// group-line segment with conductors written by the cable calculation) and its wire count; 0 none.
struct CMarkedSegment {
  dt::reference object = 0;
  int wires = 0;
  double value = 0;
};
CMarkedSegment MarkSegmentAt(double x, double y, double halfSize);
// Inserts the symbol for the segment at the point, turned along it, at paper size; 0 on failure.
dt::reference PlaceWireMark(const CMarkedSegment& segment, const std::string& fragment, const MarkSymbol& symbol,
                            double x, double y, double scale);

}  // namespace dadezuvo
