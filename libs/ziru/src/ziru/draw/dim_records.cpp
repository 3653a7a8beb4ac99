#include "ziru/draw/dim_records.h"

#include <cmath>
#include <cstring>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "hostapi/arrays.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr std::uint16_t kLinearTextStyle = 3;
constexpr std::int32_t kItemKind = 0x1000;
constexpr const char* kDimFont = "GOST type A";
constexpr std::int32_t kFlaggedItem = 0x11;
// The first u16 of the radius's text line.
constexpr std::uint16_t kRadiusLineTag = 3;

void CopyCp1251(char* field, std::size_t size, const std::string& utf8) {
  const std::string text = platform::ToCp1251(utf8);
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Adds to `lines` one line with one item. The host copies a line's items as it is added, so the
// item array is released at once.
void AddTextLine(dt::reference lines, const dt::DimTextItemRecord& item, std::uint16_t tag = 0) {
  const dt::reference items = dt::CreateArray(dt::kDimItemArray, sizeof item);
  dt::AddArrayItem(items, -1, &item, sizeof item);
  const dt::DimTextLine line{tag, static_cast<std::int32_t>(items)};
  dt::AddArrayItem(lines, -1, &line, sizeof line);
  dt::DeleteArray(items);
}

dt::DimTextItemRecord TextItem(const std::string& text, double height, std::int32_t flags, std::int32_t value) {
  dt::DimTextItemRecord item{};
  item.flags = flags;
  item.argument = value;
  CopyCp1251(item.font, sizeof item.font, kDimFont);
  item.height = height;
  item.narrowing = 1;
  item.kind279 = kItemKind;
  CopyCp1251(item.text, sizeof item.text, text);
  return item;
}

// A line array holding the text, if any, as one line of one item.
dt::reference TextLines(const std::string* text, double height, std::vector<dt::reference>& arrays,
                        std::int32_t itemValue = 0) {
  const dt::reference lines = dt::CreateArray(dt::kDimLineArray, sizeof(dt::DimTextLine));
  arrays.push_back(lines);
  if (text) AddTextLine(lines, TextItem(*text, height, itemValue != 0 ? kFlaggedItem : 0, itemValue));
  return lines;
}

// The text written before the measured value ("4 отв. "), as a prefix array of its own.
std::int32_t PrefixArray(const std::string& text, std::vector<dt::reference>& arrays) {
  const dt::reference prefix = dt::CreateArray(dt::kDimPrefixArray, dt::kDimPrefixSize);
  arrays.push_back(prefix);
  char bytes[dt::kDimPrefixSize] = {};
  CopyCp1251(bytes, sizeof bytes, text);
  dt::AddArrayItem(prefix, -1, bytes, sizeof bytes);
  return static_cast<std::int32_t>(prefix);
}

}  // namespace

dt::LinDimRecord LinearDimRecord(const LinearDim& dim, std::vector<dt::reference>& arrays) {
  dt::LinDimRecord r{};
  const bool vertical = dim.vertical && !dim.aligned;
  // Text part.
  r.reserved0 = kLinearTextStyle;
  r.textKind = dim.textArgument;
  r.flags = dim.measured ? dt::kDimShowValue : 0;
  if (dim.measured && !dim.prefix.empty()) {
    // A hole count before the value: the value is the holes' diameter, with its sign.
    r.texts = PrefixArray(dim.prefix, arrays);
    r.flags |= dt::kDimPrefix;
    r.textKind = 1;
    r.reserved14 = 0;
  } else {
    r.texts = static_cast<std::int32_t>(
        TextLines(dim.measured ? nullptr : &dim.text, dim.height, arrays, vertical ? dim.item : 0));
    r.reserved14 = 1;
  }
  // Drawing part: both arrows alike, then the placement values (the host reads the text part's
  // items, so the i32 after the arrows is not taken for a style).
  r.firstArrow = r.secondArrow = static_cast<std::uint8_t>(dim.arrows);
  r.textStyle = dim.afterArrows;
  r.reserved24 = dim.p11;
  r.reserved36 = std::isfinite(dim.p12) && std::fabs(dim.p12) < 2e9 ? static_cast<std::int32_t>(dim.p12) : 0;
  // Source part: the measured points, the offset of the dimension line from the first one.
  r.orientation = static_cast<std::uint8_t>(dim.aligned ? 2 : vertical ? 1 : 0);
  r.x1 = dim.p1.x;
  r.y1 = dim.p1.y;
  r.x2 = dim.p2.x;
  r.y2 = dim.p2.y;
  if (vertical) r.dx = dim.offset;
  else r.dy = dim.offset;
  r.reserved89 = 1;
  return r;
}

}  // namespace ziru

namespace ziru {

dt::AngDimRecord AngleDimRecord(const AngleDim& dim, std::vector<dt::reference>& arrays) {
  constexpr int kAnglePrefixBytes = 4;
  dt::AngDimRecord r{};
  r.flags = dt::kDimShowValue | dt::kDimPrefix;
  const dt::reference prefix = dt::CreateArray(dt::kDimPrefixArray, kAnglePrefixBytes + 1);
  arrays.push_back(prefix);
  char text[kAnglePrefixBytes + 1] = {};
  const std::string own = platform::ToCp1251(dim.measured ? std::string() : dim.text);
  std::memcpy(text, own.data(), std::min<std::size_t>(own.size(), kAnglePrefixBytes));
  dt::AddArrayItem(prefix, -1, text, sizeof text);
  r.texts = static_cast<std::int32_t>(prefix);
  r.firstArrow = r.secondArrow = 1;
  r.xc = dim.centre.x;
  r.yc = dim.centre.y;
  r.radius = dim.radius;
  r.reserved64 = dim.a1;
  r.reserved72 = dim.a2;
  r.direction = 1;
  return r;
}

}  // namespace ziru

namespace ziru {

dt::DiamDimRecord RadiusDimRecord(const RadiusDim& dim, std::vector<dt::reference>& arrays) {
  constexpr double kRadiusTextHeight = 5;
  dt::DiamDimRecord r{};
  r.reserved0 = static_cast<std::uint16_t>(dim.textStyle);
  r.textKind = dim.textArgument;
  r.flags = dim.measured ? dt::kDimShowValue : 0;
  if (dim.measured && dim.itemValue != 0) {
    // One line holding one empty item: the host writes the value, the item only places it.
    const dt::reference lines = dt::CreateArray(dt::kDimLineArray, sizeof(dt::DimTextLine));
    arrays.push_back(lines);
    AddTextLine(lines, TextItem("", kRadiusTextHeight, kFlaggedItem, dim.itemValue), kRadiusLineTag);
    r.texts = static_cast<std::int32_t>(lines);
    r.flags |= dt::kDimPrefix;
    r.reserved14 = 1;
  } else if (!dim.measured && dim.textAsPrefix) {
    const std::string text = platform::ToCp1251(dim.text);
    const dt::reference prefix = dt::CreateArray(dt::kDimPrefixArray, static_cast<int>(text.size() + 1));
    arrays.push_back(prefix);
    dt::AddArrayItem(prefix, -1, text.c_str(), static_cast<int>(text.size() + 1));
    r.texts = static_cast<std::int32_t>(prefix);
  } else if (dim.measured && !dim.prefix.empty()) {
    r.texts = PrefixArray(dim.prefix, arrays);
    r.flags |= dt::kDimPrefix;
  } else {
    r.texts = static_cast<std::int32_t>(TextLines(dim.measured ? nullptr : &dim.text, kRadiusTextHeight, arrays));
    r.reserved14 = 1;
  }
  r.firstArrow = static_cast<std::uint8_t>(dim.firstArrow);
  r.secondArrow = static_cast<std::uint8_t>(dim.secondArrow);
  r.textStyle = dim.length;
  r.shelfDirection = dim.afterLength;
  r.angle = dim.angle;
  r.xc = dim.centre.x;
  r.yc = dim.centre.y;
  r.radius = dim.r;
  return r;
}

}  // namespace ziru

namespace ziru {

dt::DiamDimRecord CalloutRecord(const Callout& callout, std::vector<dt::reference>& arrays) {
  constexpr std::uint8_t kCalloutArrow = 2;
  dt::DiamDimRecord r{};
  r.reserved0 = 0;
  r.textKind = callout.textArgument;
  r.flags = dt::kDimShowValue | dt::kDimPrefix;
  const std::string text = platform::ToCp1251(callout.text);
  const int size = static_cast<int>(text.size() + 1);
  const dt::reference prefix = dt::CreateArray(dt::kDimPrefixArray, size);
  arrays.push_back(prefix);
  dt::AddArrayItem(prefix, -1, text.c_str(), size);
  r.texts = static_cast<std::int32_t>(prefix);
  r.reserved14 = 0;
  r.firstArrow = r.secondArrow = kCalloutArrow;
  r.textStyle = std::isfinite(callout.shelf) && std::fabs(callout.shelf) < 2e9 ? static_cast<std::int32_t>(callout.shelf) : 0;
  r.shelfDirection = callout.direction;
  r.angle = callout.angle;
  r.xc = callout.centre.x;
  r.yc = callout.centre.y;
  r.radius = callout.r;
  return r;
}

}  // namespace ziru
