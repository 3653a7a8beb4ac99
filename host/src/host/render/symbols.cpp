#include "host/render/symbols.h"

#include <array>

#include "hostapi/annotation.h"

namespace host::render {
namespace {

struct Symbol {
  int code;
  const char* text;
  bool figure;
};

// The suffix mark marks reference dimensions, which the technical requirements explain as
// "*Размеры для справок.": so it shows as an asterisk.
constexpr std::array<Symbol, 10> kSymbols = {{
    {dt::kSymbolDiameter, "\u2300", false},
    {dt::kSymbolSquare, "\u25A1", false},
    {dt::kSymbolDegree, "\u00B0", false},
    {dt::kSymbolTimes, "\u00D7", false},
    {dt::kSymbolPlusMinus, "\u00B1", false},
    {dt::kSymbolTurned, "\u2B6E", true},
    {dt::kSymbolDeveloped, "\u2B6E", true},
    {dt::kSymbolRough, "*", false},
    {kSymbolSlopeLeft, "\u25FA", false},
    {kSymbolSlopeRight, "\u25FF", false},
}};

const Symbol* Find(int code) {
  for (const auto& s : kSymbols) {
    if (s.code == code) return &s;
  }
  return nullptr;
}

}  // namespace

std::string SymbolText(int symbol) {
  const Symbol* s = Find(symbol);
  return s ? s->text : "";
}

bool IsFigureSymbol(int symbol) {
  const Symbol* s = Find(symbol);
  return s && s->figure;
}

}  // namespace host::render
