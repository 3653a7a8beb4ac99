#include "render/dimension_text.h"

#include <algorithm>
#include <charconv>

#include "hostapi/annotation.h"
#include "platform/numtext.h"
#include "render/symbols.h"

namespace host::render {

std::string FormatFixed(double value, int precision) {
  std::string text = platform::FormatFixed(value, std::clamp(precision, 0, 15));
  // A tiny negative value rounds to zero: no sign before it.
  if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::vector<Item> DimensionItems(const DimensionData& dim, int precision) {
  std::vector<Item> items;
  const DimTextData& t = dim.text;
  if (t.diameterSign) items.push_back({"", dt::kSymbolDiameter, 0});
  items.insert(items.end(), t.items.begin(), t.items.end());
  if (!t.userText) {
    // The drawing's own values take the decimal comma, as the libraries' composed texts do.
    items.push_back({platform::WithComma(FormatFixed(dim.value, precision)), 0, 0});
    if (dim.kind == DimKind::kAngular) items.push_back({"", dt::kSymbolDegree, 0});
  }
  items.insert(items.end(), t.suffix.begin(), t.suffix.end());
  return items;
}

std::string DimensionText(const DimensionData& dim, int precision) {
  std::string text;
  for (const auto& item : DimensionItems(dim, precision)) text += item.symbol ? SymbolText(item.symbol) : item.text;
  return text;
}

}  // namespace host::render
