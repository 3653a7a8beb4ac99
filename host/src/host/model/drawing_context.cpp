#include "host/model/drawing_context.h"

namespace host {

Transform DrawingContext::Current() const {
  Transform t;
  // Mtr refuses a frame that would not compose, so every step here does.
  for (const auto& inner : transforms) t = t.Then(inner).value_or(t);
  return t;
}

ObjectRef DrawingContext::InnermostMacro() const {
  for (auto it = openObjects.rbegin(); it != openObjects.rend(); ++it) {
    // A contour holds its segments as a macro holds its parts.
    if (it->type == dt::MACRO_OBJ || it->type == dt::CONTOUR_OBJ) return it->macro;
  }
  return {};
}

OpenObject* DrawingContext::Innermost(int type) {
  return !openObjects.empty() && openObjects.back().type == type ? &openObjects.back() : nullptr;
}

}  // namespace host
