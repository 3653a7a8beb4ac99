#pragma once

#include <cstdint>

#include "appbase/binding/host_binding.h"
#include "roda/styles/style_records.h"

namespace roda {

// Small drawings of a style for the picture control of a dialog, in preview units (the wall and
// column pictures fit a 35 x 35 square): drawn into a temporary group that the host then renders into
// the window. They never reach the document they are drawn in; nothing is drawn without a document.
void DrawWallStylePreview(const appbase::DocumentDriver& doc, std::int32_t window, const CWallStyle& style,
                          int highlighted);
void DrawColumnStylePreview(const appbase::DocumentDriver& doc, std::int32_t window, const CPoleStyle& style);
// Nothing is drawn for a style without a rise, run, width, two steps and junction a.
void DrawStairStylePreview(const appbase::DocumentDriver& doc, std::int32_t window, const CLadderStyle& style);

}  // namespace roda
