/*
 * Merges by a linear search against the length of the bar stored first, so 5999.5 and then 6000.2
 * share one entry that keeps 5999.5; the first entry close enough takes the count.
 */
#include "zavizadu/catalogue/spec_items.h"

#include <cmath>

namespace zavizadu {

void CSpecItemList::Add(const CArmItem* item, bool clearFirst) {
  if (clearFirst) items_.clear();
  done_ = false;
  if (!item) return;
  for (CArmItem& listed : items_) {
    if (listed.nDiameter == item->nDiameter && listed.strClass == item->strClass &&
        std::fabs(listed.dLength - item->dLength) < kSameBarLength) {
      listed.nCount += item->nCount;
      return;
    }
  }
  CArmItem copy;
  copy.strClass = item->strClass;
  copy.nDiameter = item->nDiameter;
  copy.nCount = item->nCount;
  copy.dLength = item->dLength;
  items_.push_back(copy);
}

}  // namespace zavizadu
