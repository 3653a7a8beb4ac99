#pragma once

#include <string>

#include "roda/styles/style_records.h"
#include "roda/styles/style_store.h"

namespace roda {

// An element's style by name: the document styles first, then the common file's.
template <class T>
bool FindStyle(const CStyles<T>& store, const std::string& name, T& style) {
  const T* found = store.documentStyles.Find(name);
  if (!found) found = store.fileStyles.Find(name);
  if (!found) return false;
  style = *found;
  return true;
}

// The column style's hatch; 0 when the style is in neither map.
std::int32_t StyleHatch(const CStyles<CPoleStyle>& store, const std::string& name);
// Hatch of layer i of the wall style; 0 when the style is not found or has no such layer.
std::int32_t LayerHatch(const CStyles<CWallStyle>& store, const std::string& name, int layer);
// The wall style's total thickness; 0 when not found.
double StyleThickness(const CStyles<CWallStyle>& store, const std::string& name);

}  // namespace roda
