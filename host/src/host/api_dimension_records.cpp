#include <cmath>
#include <vector>

#include "hostapi/arrays.h"
#include "hostapi/dimension_records.h"
#include "hostapi/draw.h"
#include "platform/codepage.h"

namespace dt {
namespace {

// The texts of a dimension record's array, as many as it holds (missing ones empty).
std::vector<std::string> Texts(reference array) {
  std::vector<std::string> out(3);
  const int size = ArrayItemSize(array);
  if (size <= 0) return out;
  std::vector<char> item(static_cast<std::size_t>(size));
  for (int i = 0; i < 3 && i < ArrayCount(array); ++i) {
    if (GetArrayItem(array, i, item.data(), size)) out[i] = platform::GetFixedCp1251(item.data(), item.size());
  }
  return out;
}

TextItem Item(const std::string& text) {
  TextItem item;
  item.text = text;
  return item;
}

// The text part as the vessel-element library writes it (see dimension_records.h).
bool ItemTextReading(std::int32_t argument, std::int32_t flags, reference texts) {
  if (texts == 0) return false;
  const int kind = ArrayKind(texts);
  return kind == kDimLineArray || (flags & kDimPrefix) != 0 || (kind == kDimPrefixArray && argument != 1);
}

DimText ItemText(std::int32_t argument, std::int32_t flags, reference texts) {
  DimText t;
  t.userText = (flags & kDimShowValue) == 0;
  t.diameterSign = argument == 1;
  if (ArrayKind(texts) == kDimLineArray) {
    for (int i = 0; i < ArrayCount(texts); ++i) {
      DimTextLine line{};
      if (!GetArrayItem(texts, i, &line, sizeof line) || ArrayKind(line.items) != kDimItemArray) continue;
      for (int j = 0; j < ArrayCount(line.items); ++j) {
        DimTextItemRecord record{};
        if (!GetArrayItem(line.items, j, &record, sizeof record)) continue;
        TextItem item = Item(platform::GetFixedCp1251(record.text, sizeof record.text));
        if (std::isfinite(record.height) && record.height > 0 && record.height < 1e6)
          item.font.height100 = static_cast<std::int32_t>(std::lround(record.height * 100));
        if (std::isfinite(record.narrowing) && record.narrowing > 0 && record.narrowing < 1e3)
          item.font.widthFactor100 = static_cast<std::int32_t>(std::lround(record.narrowing * 100));
        t.items.push_back(item);
      }
    }
    return t;
  }
  if (ArrayKind(texts) == kDimPrefixArray) {
    const int size = ArrayItemSize(texts);
    if (size > 0 && ArrayCount(texts) > 0) {
      std::vector<char> prefix(static_cast<std::size_t>(size));
      if (GetArrayItem(texts, 0, prefix.data(), size))
        t.items.push_back(Item(platform::GetFixedCp1251(prefix.data(), prefix.size())));
    }
  }
  return t;
}

// A radius's "R" goes before whatever text the record brings, and the value is then shown.
DimText WithRadiusSign(DimText t, std::int32_t flags) {
  if ((flags & kDimRadiusSign) == 0) return t;
  t.userText = false;
  t.items.insert(t.items.begin(), Item("R"));
  return t;
}

DimText PlainText(std::int32_t textKind, std::int32_t flags, reference texts) {
  DimText t;
  t.userText = (flags & kDimShowValue) == 0;
  t.diameterSign = (flags & kDimDiameterSign) != 0;
  if (textKind != 1 || texts == 0) return t;
  const auto items = Texts(texts);
  if ((flags & kDimTextBefore) && !items[1].empty()) t.items.push_back(Item(items[1]));
  if ((flags & kDimTextAfter) && !items[0].empty()) t.suffix.push_back(Item(items[0]));
  if ((flags & kDimTextBelow) && !items[2].empty()) t.below.push_back(Item(items[2]));
  return t;
}

DimText MakeText(std::int32_t textKind, std::int32_t flags, reference texts) {
  if (ItemTextReading(textKind, flags, texts)) return WithRadiusSign(ItemText(textKind, flags, texts), flags);
  return WithRadiusSign(PlainText(textKind, flags, texts), flags);
}

DimArrows Arrows(int first, int second, bool outside, int placement) {
  DimArrows a;
  a.first = first;
  a.second = second;
  a.outside = outside;
  a.textPlacement = placement;
  return a;
}

double Direction(double xc, double yc, double x, double y) {
  double a = std::atan2(y - yc, x - xc) * 180.0 / 3.14159265358979323846;
  if (a < 0) a += 360;
  return a;
}

RadDimParam CircleDimParamOf(const DiamDimRecord& r) {
  RadDimParam p;
  p.centre = {r.xc, r.yc};
  p.radius = r.radius;
  p.angle = r.angle;
  const int placement = r.shelfDirection < 0 ? 1 : r.shelfDirection > 0 ? 2 : 0;
  p.arrows = Arrows(r.firstArrow, r.secondArrow, false, placement);
  p.text = MakeText(r.textKind, r.flags, r.texts);
  // In the element library's layout the i32 at 17 is the leader's length, not a style.
  if (!ItemTextReading(r.textKind, r.flags, r.texts)) p.font.styleNumber = r.textStyle;
  return p;
}

}  // namespace

reference LinDimension(const LinDimRecord& r) {
  if (r.orientation > 2) return 0;
  LinDimParam p;
  p.p1 = {r.x1, r.y1};
  p.p2 = {r.x2, r.y2};
  p.orientation = r.orientation;
  p.dx = r.dx;
  p.dy = r.dy;
  p.arrows = Arrows(r.firstArrow, r.secondArrow, r.arrowsOutside != 0, r.textPlacement);
  p.text = MakeText(r.textKind, r.flags, r.texts);
  p.font.height100 = static_cast<std::int32_t>(std::lround(r.textHeight * 100));
  if (!ItemTextReading(r.textKind, r.flags, r.texts)) p.font.styleNumber = r.textStyle;
  return LinDimension(p);
}


reference DiamDimension(const DiamDimRecord& r) { return DiamDimension(CircleDimParamOf(r)); }

reference RadDimension(const DiamDimRecord& r) { return RadDimension(CircleDimParamOf(r)); }

reference AngDimension(const AngDimRecord& r) {
  AngDimParam p;
  p.centre = {r.xc, r.yc};
  if (ItemTextReading(r.textKind, r.flags, r.texts)) {
    // The element library's layout gives the two directions (degrees) at 64 and 72, no points.
    if (!std::isfinite(r.reserved64) || !std::isfinite(r.reserved72) || !std::isfinite(r.radius)) return 0;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    p.ang1 = r.reserved64;
    p.ang2 = r.reserved72;
    p.p1 = {r.xc + r.radius * std::cos(p.ang1 * kRad), r.yc + r.radius * std::sin(p.ang1 * kRad)};
    p.p2 = {r.xc + r.radius * std::cos(p.ang2 * kRad), r.yc + r.radius * std::sin(p.ang2 * kRad)};
  } else {
    p.p1 = {r.x1, r.y1};
    p.p2 = {r.x2, r.y2};
    p.ang1 = Direction(r.xc, r.yc, r.x1, r.y1);
    p.ang2 = Direction(r.xc, r.yc, r.x2, r.y2);
  }
  p.radius = r.radius;
  p.direction = r.direction < 0 ? -1 : 1;
  p.arrows = Arrows(r.firstArrow, r.secondArrow, r.arrowsOutside != 0, r.textPlacement);
  p.text = MakeText(r.textKind, r.flags, r.texts);
  p.font.height100 = static_cast<std::int32_t>(std::lround(r.textHeight * 100));
  if (!ItemTextReading(r.textKind, r.flags, r.texts)) p.font.styleNumber = r.textStyle;
  return AngDimension(p);
}

}  // namespace dt
