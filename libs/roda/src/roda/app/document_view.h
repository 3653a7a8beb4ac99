#pragma once

#include <cstdint>

#include "appbase/binding/host_binding.h"

namespace roda {

// The document type refused: a sheet or a fragment.
inline constexpr std::int16_t kSheetOrFragmentOnly = 3;

// The document's type (0 without one).
int DocumentType(const appbase::DocumentDriver& doc);
// The scale of the document's current view (1 when it has none).
double CurrentViewScale(const appbase::DocumentDriver& doc);
// The turn of the document's current view on the sheet, degrees (0 when it has none).
double CurrentViewAngle(const appbase::DocumentDriver& doc);

}  // namespace roda
