#pragma once

#include <cstdint>

namespace roda {

// The document type refused: a sheet or a fragment.
inline constexpr std::int16_t kSheetOrFragmentOnly = 3;

// The active document's type (0 without one).
int DocumentType();
// The scale of the active document's current view (1 when it has none).
double CurrentViewScale();

}  // namespace roda
