#pragma once

#include <cstdint>
#include <string>

#include "hostapi/types.h"

// Host arrays of text items (415-byte records) for callouts and height marks.

namespace vent {

inline constexpr std::int32_t kRoundDuctItemKind = 17;  // the first item of a round duct's callout

// Adds one item: its kind, the text height, the Windows-1251 text (cut to its field) and the special
// sign's number.
void AddTextItem(dt::reference items, std::int32_t kind, double height, const std::string& text, std::int32_t sign);
// A new, empty array of text items.
dt::reference NewTextItems();
void ClearArray(dt::reference array);

}  // namespace vent
