#pragma once

#include "host/model/document.h"
#include "host/render/canvas.h"
#include "host/render/render.h"
#include "host/render/view_map.h"

// Objects laid out on the sheet through their view's map. Geometry scales with the view; annotation
// sizes (text heights, arrows, dimension offsets, hatch steps) are sheet millimetres.

namespace host::render {

struct Page {
  double x0, y0, x1, y1;
};

// Any object but an auxiliary line (those need the page, see below). A macro object draws nothing
// itself: its parts are objects of their own.
void DrawObject(Canvas& canvas, const Object& object, const ViewMap& map, const RenderOptions& options);
// An auxiliary line: thin, clipped to the page.
void DrawAuxLine(Canvas& canvas, const AuxLineData& line, const ViewMap& map, const Page& page);

// Per kind, in the files named after them.
void DrawCurve(Canvas& canvas, const CurveData& curve, const ViewMap& map, Pen pen);
void DrawEllipse(Canvas& canvas, const EllipseData& ellipse, const ViewMap& map, Pen pen);
void DrawEllipseArc(Canvas& canvas, const EllipseArcData& arc, const ViewMap& map, Pen pen);
void DrawHatch(Canvas& canvas, const HatchData& hatch, const ViewMap& map);
void DrawText(Canvas& canvas, const TextData& text, const ViewMap& map);
// Where a text's lines reach in its own frame (x along its base line from its point, y up, sheet mm):
// its widest line, from the first line's capitals down to the last line's base line (its two-level
// groups' lower level included); a paragraph's box.
struct TextExtent {
  double width = 0, top = 0, bottom = 0;
};
TextExtent TextSetExtent(const TextData& text);
// Where a leader's shelf and its texts reach from the shelf's start (its last point), in sheet mm
// along the axes of its view, turned `viewAngle` on the sheet: the shelf from `from` to `to` along x,
// its texts between `bottom` and `top` along y (the last line under the shelf and the first line on
// it's capitals); `empty` for a leader with no text, which draws no shelf. The shelf runs along the
// view's x axis to the side `shelfDirection` gives; its texts read from the bottom or the right of
// the sheet, so in a view whose x axis reads upside down or from the left on the sheet they are laid
// turned half round, the texts on the shelf on the view's -y side.
struct LeaderShelfExtent {
  bool empty = true;
  double from = 0, to = 0, bottom = 0, top = 0;
};
LeaderShelfExtent LeaderShelf(const LeaderData& leader, double textHeight, double viewAngle = 0);
// Whether texts along the x axis of a view turned `viewAngle` on the sheet would read upside down or
// from the left: its direction on the sheet past 90.5 and before 269.5 degrees.
bool ReadsTurnedOnSheet(double viewAngle);
void DrawLeader(Canvas& canvas, const LeaderData& leader, const ViewMap& map, const RenderOptions& options);
void DrawSign(Canvas& canvas, const SignData& sign, const ViewMap& map, const RenderOptions& options);
void DrawLevelMark(Canvas& canvas, const LevelMarkData& mark, const ViewMap& map, const RenderOptions& options);
void DrawDimension(Canvas& canvas, const DimensionData& dim, const ViewMap& map, const RenderOptions& options);

}  // namespace host::render
