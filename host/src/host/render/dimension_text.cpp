#include "host/render/dimension_text.h"

#include <algorithm>
#include <cctype>

#include "hostapi/annotation.h"
#include "platform/numtext.h"
#include "host/render/symbols.h"

namespace host::render {

std::string FormatFixed(double value, int precision) {
  std::string text = platform::FormatFixed(value, std::clamp(precision, 0, 15));
  // A tiny negative value rounds to zero: no sign before it.
  if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

namespace {

// A library's text may mark the degree sign as "&1", the host's code for it in dimension texts.
void AppendExpanded(std::vector<Item>& items, const Item& item) {
  if (item.symbol) {
    items.push_back(item);
    return;
  }
  std::size_t from = 0;
  std::size_t search = 0;
  while (true) {
    const std::size_t at = item.text.find("&1", search);
    if (at == std::string::npos) break;
    search = at + 2;
    // "&12" is no marker: the code is one digit.
    if (at + 2 < item.text.size() && std::isdigit(static_cast<unsigned char>(item.text[at + 2]))) continue;
    if (at > from) items.push_back({item.text.substr(from, at - from), 0, item.height});
    items.push_back({"", dt::kSymbolDegree, item.height});
    from = at + 2;
  }
  if (from < item.text.size() || item.text.empty()) items.push_back({item.text.substr(from), 0, item.height});
}

}  // namespace

std::vector<Item> DimensionItems(const DimensionData& dim, int precision) {
  std::vector<Item> items;
  const DimTextData& t = dim.text;
  // The sign goes with the value: a text written before the value ("24 отв. ") stands before it.
  if (t.diameterSign && t.userText) items.push_back({"", dt::kSymbolDiameter, 0});
  for (const auto& item : t.items) AppendExpanded(items, item);
  if (!t.userText) {
    if (t.diameterSign) items.push_back({"", dt::kSymbolDiameter, 0});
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
