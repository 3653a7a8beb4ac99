#pragma once

namespace ziru {

// The scale that turns model lengths into sheet lengths where a dimension's placement needs it: the
// current view's scale when drawing for the document into a sheet that has a current view, else 1
// (a fragment, the dialog preview, no view, an unusable scale).
double DimensionScale(bool forDocument);

}  // namespace ziru
