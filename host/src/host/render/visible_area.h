#pragma once

#include "host/render/display_list.h"
#include "host/render/object_layout.h"

// Geometry is outside input: a radius of 10^50 or a point far off the sheet must not reach the
// drawing library, which divides arcs by their size and works in fixed point. Shapes are cut to the
// visible area (the page with a margin for pens and arrow heads) before any painter sees them.

namespace host::render {

// The page grown by a margin on every side.
Area VisibleAreaOf(const Page& page);

// What of a stroked path can show inside the area: the path itself when it lies near the area, else
// its pieces inside the area as lines (arcs of a huge radius only where they pass the area); empty
// when nothing of it shows.
Path CutStroke(const Path& path, const Area& area);
// The same for a region (a fill or a clip; even-odd): each closed outline cut to the area.
Path CutRegion(const Path& path, const Area& area);

// Passes every shape on cut to the area; what cannot show is dropped (a clip that cannot show still
// clips its contents away).
class VisibleAreaSink : public DisplaySink {
 public:
  VisibleAreaSink(const Area& area, DisplaySink& next) : area_(area), next_(next) {}
  void Add(DisplayItem item) override;

 private:
  Area area_;
  DisplaySink& next_;
};

}  // namespace host::render
