/*
 * Reads the specification styles of a library into two parallel lists, names and numbers, where
 * one index means one style. A library that yields no array leaves both empty.
 */
#include <cstring>

#include "boltset/core/config.h"
#include "hostapi/arrays.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"

namespace boltset {

void TConfig::FillStyles(const std::string& library) {
  styleNames.clear();
  styleNumbers.clear();
  const dt::reference array = dt::GetLibraryStylesArray(library, dt::kSpecificationStyles);
  if (array == 0) return;
  for (int i = 0; i < dt::ArrayCount(array); ++i) {
    // A name of up to 255 characters, then the style's number at byte 255.
    char record[259] = {};
    if (!dt::GetArrayItem(array, i, record, sizeof record)) continue;
    std::int32_t number = 0;
    // The number follows the name at an odd offset, so it is copied bytewise. A name filling all
    // 255 bytes has no terminator, hence strnlen.
    std::memcpy(&number, record + 255, sizeof number);
    styleNames.push_back(platform::FromCp1251(std::string(record, strnlen(record, 255))));
    styleNumbers.push_back(std::to_string(number));
  }
  dt::DeleteArray(array);
}

}  // namespace boltset
