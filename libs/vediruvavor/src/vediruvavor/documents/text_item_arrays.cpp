/*
 * Creates, fills and empties the host arrays whose records each carry one piece of annotation text
 * with its height and sign.
 */
#include "vediruvavor/documents/text_item_arrays.h"

#include <algorithm>
#include <cstring>

#include "hostapi/arrays.h"
#include "hostapi/dimension_records.h"

namespace vent {

dt::reference NewTextItems() { return dt::CreateArray(dt::kDimItemArray, sizeof(dt::DimTextItemRecord)); }

void AddTextItem(dt::reference items, std::int32_t kind, double height, const std::string& text, std::int32_t sign) {
  dt::DimTextItemRecord item;
  // Zeroing first guarantees a terminating zero after the copied text.
  std::memset(&item, 0, sizeof item);
  item.flags = kind;
  item.height = height;
  // Cut at a character boundary: every Windows-1251 character is one byte.
  std::memcpy(item.text, text.data(), std::min(text.size(), sizeof item.text - 1));
  item.argument = sign;
  dt::AddArrayItem(items, -1, &item, sizeof item);
}

// Items go from last to first, so a removal never shifts an index still to be visited.
void ClearArray(dt::reference array) {
  for (int i = dt::ArrayCount(array) - 1; i >= 0; --i) dt::DeleteArrayItem(array, i);
}

}  // namespace vent
