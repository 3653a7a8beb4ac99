/*
 * Turns a host array of fixed-size text records into one model line, leaving the line empty unless
 * the array's kind and item size match the record.
 */
#include "host/record_texts.h"

#include <cmath>

#include "hostapi/arrays.h"
#include "hostapi/dimension_records.h"
#include "platform/codepage.h"

namespace dt::api {

host::Line LineOfItemRecords(reference items, std::int32_t diameterArgument) {
  host::Line line;
  if (ArrayKind(items) != kDimItemArray || ArrayItemSize(items) != static_cast<int>(sizeof(DimTextItemRecord)))
    return line;
  for (int i = 0; i < ArrayCount(items); ++i) {
    DimTextItemRecord record{};
    if (!GetArrayItem(items, i, &record, sizeof record)) continue;
    // A height that is not finite, not above 0 or not below 1e6 is stored as 0; the text itself is
    // still kept.
    const double height =
        std::isfinite(record.height) && record.height > 0 && record.height < 1e6 ? record.height : 0;
    if (diameterArgument != 0 && record.argument == diameterArgument)
      line.items.push_back({"", kSymbolDiameter, height});
    line.items.push_back({platform::GetFixedCp1251(record.text, sizeof record.text), 0, height});
  }
  return line;
}

}  // namespace dt::api
