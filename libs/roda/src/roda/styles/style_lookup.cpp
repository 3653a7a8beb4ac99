/*
 * Answers single questions about a named style, each through a copy that FindStyle fills.
 */
#include "roda/styles/style_lookup.h"

namespace roda {

std::int32_t StyleHatch(const CStyles<CPoleStyle>& store, const std::string& name) {
  CPoleStyle style;
  return FindStyle(store, name, style) ? style.hatch : 0;
}

std::int32_t LayerHatch(const CStyles<CWallStyle>& store, const std::string& name, int layer) {
  CWallStyle style;
  // The lookup runs first, since the upper bound comes from the found style: with three layers, 0
  // to 2 pass.
  if (!FindStyle(store, name, style) || layer < 0 || layer >= style.Count()) return 0;
  return style.layers[static_cast<std::size_t>(layer)].hatch;
}

double StyleThickness(const CStyles<CWallStyle>& store, const std::string& name) {
  CWallStyle style;
  return FindStyle(store, name, style) ? style.Thickness() : 0.0;
}

}  // namespace roda
