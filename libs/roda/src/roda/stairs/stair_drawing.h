#pragma once

#include "appbase/binding/host_binding.h"

namespace roda {

class CBrowser;
class CLadderData;

// Draws a stair of its style (the drawing's stair styles) into the document's open macro object, in the stair's
// frame shifted by its anchor; nothing when the style is missing or its values fail the checks.
void DrawStair(const appbase::DocumentDriver& doc, const CLadderData& record, const CBrowser& browser);

// The most steps a stair style may hold; a stored count beyond it draws nothing.
inline constexpr int kMaxStairSteps = 500;

}  // namespace roda
