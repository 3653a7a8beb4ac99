// Layer outlines of wall sections, cut by columns and openings, and the drawing of a wall.
#include <cmath>

#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/elements/redraw_in_place.h"
#include "roda/geometry/plan_lines.h"
#include "roda/styles/hatching.h"
#include "roda/rebuild/outlines.h"
#include "roda/rebuild/wall_network.h"
#include "roda/styles/style_lookup.h"
#include "roda/browser/browser.h"

namespace roda {
namespace {

constexpr int kWallOutlineStyle = 1, kWallThinStyle = 11, kWallBaseLine = 3;

bool NearlyEqual(double a, double b) { return std::fabs(a - b) < kTolerance; }

// A layer's hatch fills its closed loops only, one hatch each: a layer cut apart by openings is several
// regions, and an open chain has no inside.
void HatchLayer(const appbase::DocumentDriver& doc, const CBEContour& outline, const CWallLayer& layer) {
  // A copy, since BuildLoops works on the contour it is called on and the section's outline is
  // const here.
  CBEContour contour = outline;
  contour.BuildLoops();
  // One loop that takes in every part can be drawn whole as a single boundary. Anything else is
  // hatched loop by loop, and parts outside the loops are left out.
  if (contour.loops.size() == 1 && contour.loops.front().size() == contour.parts.size()) {
    if (!StartHatch(doc, layer.hatch, layer.hatchAngle, layer.hatchStep)) return;
    contour.DrawParts(doc, 0, kWallThinStyle);
    EndHatch(doc);
    return;
  }
  for (const std::vector<CBELoopEntry>& loop : contour.loops) {
    if (!StartHatch(doc, layer.hatch, layer.hatchAngle, layer.hatchStep)) return;
    for (const CBELoopEntry& entry : loop) entry.part->Draw(doc, kWallThinStyle);
    EndHatch(doc);
  }
}

}  // namespace

// Builds each layer's outline in the wall's frame, finds the columns and openings that touch the
// section, and cuts in document coordinates, where their contours already stand. The layers then
// go back to the wall's frame, in which DrawWall draws them.
void WallNetwork::BuildAndCutLayers(WallSection& s) {
  const NetWall& wall = walls[static_cast<std::size_t>(s.wall)];
  const CWallData& A = wall.data;
  const double start = s.startPoint.x, end = s.endPoint.x;
  const double y0 = s.startEdge.front().y, yn = s.startEdge.back().y;
  const PlanPoint centre = WallToDocument(wall, {start + (end - start) / 2, 0});
  // Half the section's longer side, for a cheap distance test ahead of the polygon test. A section
  // 5000 long and 300 thick has u = 2500; a column with a reach of 400 whose centre is 3000 away
  // fails at once, as 2900 is not above 3000.
  const double u = std::max(end - start, yn - y0) / 2;
  const std::vector<PlanPoint> rect{WallToDocument(wall, {start, y0}), WallToDocument(wall, {start, s.startEdge.back().y}),
                                    WallToDocument(wall, {end, s.endEdge.back().y}),
                                    WallToDocument(wall, {end, s.endEdge.front().y})};
  const auto candidates = [&](const std::vector<Footprint>& footprints) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < footprints.size(); ++i) {
      const Footprint& f = footprints[i];
      if (u + f.reach > std::hypot(centre.x - f.centre.x, centre.y - f.centre.y) && f.polygon.size() == 4 &&
          PolygonsCross(rect, f.polygon)) {
        found.push_back(i);
      }
    }
    return found;
  };
  const auto cc = candidates(columnFootprints), cw = candidates(windowFootprints), cd = candidates(doorFootprints);
  const int n = static_cast<int>(s.startEdge.size()) - 1;
  s.layerContours.assign(static_cast<std::size_t>(std::max(n, 0)), CBEContour{});
  for (int k = 0; k < n; ++k) BuildLayerContour(s, k, nextContourId++, s.layerContours[static_cast<std::size_t>(k)]);
  if (cc.empty() && cw.empty() && cd.empty()) return;
  const PlanPoint origin{A.x, A.y};
  const double theta = A.angle * kDegree;
  const auto& store = browser_.columnStyles;
  for (int k = 0; k < n; ++k) {
    CBEContour& layer = s.layerContours[static_cast<std::size_t>(k)];
    // Place takes only an origin and an angle, so a mirrored wall is turned over first. The second
    // pass undoes the two steps in reverse order.
    if (wall.mirrored) TurnOver(layer);
    layer.Place(origin, theta);
    // The layers the wall was collected with: as many as its layer contours.
    const std::int32_t hatch = wall.layers[static_cast<std::size_t>(k)].hatch;
    // A column of the layer's own material merges with it: its outline inside the layer goes.
    for (std::size_t c : cc) {
      if (StyleHatch(store, columns[c].data.styleName) == hatch) columns[c].cutContour.Cut(layer, false);
    }
  }
  // Layers are cut only after they have trimmed the columns: a layer with the column already cut
  // out would no longer cover the outline that has to go.
  for (int k = 0; k < n; ++k) {
    CBEContour& layer = s.layerContours[static_cast<std::size_t>(k)];
    for (std::size_t c : cc) layer.Cut(columns[c].contour, false);
    for (std::size_t w : cw) layer.Cut(windows[w].contour, false);
    for (std::size_t d : cd) layer.Cut(doors[d].contour, false);
    layer.Unplace(origin, theta);
    if (wall.mirrored) TurnOver(layer);
  }
}

// The result points into the section's contours and lasts only while they stay unchanged. A
// boundary between two layers belongs to both outlines, so it is listed once.
std::vector<WallNetwork::Visible> WallNetwork::SelectVisible(const WallSection& s) const {
  const NetWall& A = walls[static_cast<std::size_t>(s.wall)];
  PlanPoint lo, hi;
  WallBodyCorners(A.data, A.thickness, lo, hi);
  std::vector<Visible> list;
  for (const CBEContour& contour : s.layerContours) {
    for (const auto& part : contour.parts) {
      const CBEPart& p = *part;
      if (!ids.IsWall(p.owner)) continue;
      bool known = false;
      for (const Visible& v : list) known = known || SameAs(*v.part, p);
      if (known) continue;
      if (std::fabs(p.x1 - p.x2) < kTolerance) {
        // Only the wall's own ends are drawn across it.
        if (NearlyEqual(p.x1, lo.x) || NearlyEqual(p.x1, hi.x)) list.push_back({&p, true});
        continue;
      }
      if (p.kind != kAlongWall) continue;
      // Lines on either face count as outline, those between layers do not: with a thickness of
      // 300 and a base offset of 0.5 the faces are at -150 and 150, and a line at -30 is drawn
      // thin.
      list.push_back({&p, NearlyEqual(p.y1, lo.y) || NearlyEqual(p.y1, hi.y)});
    }
  }
  return list;
}

// Draws from `sections`, which WallPass fills for this one wall. When it is empty, as for a wall
// shown by its base line only, just that line is drawn.
void WallNetwork::DrawWall(int a) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  NetWall& w = walls[static_cast<std::size_t>(a)];
  CWallData& A = w.data;
  // Kept because objectRef is overwritten below, while ReplaceDrawn needs both the new object and
  // the old one.
  const dt::reference old = A.objectRef;
  doc->BeginGroup(1);
  doc->BeginMacro(0);
  if (sections.empty()) {
    doc->DrawLine(0, 0, A.value, 0, kWallBaseLine);
  } else {
    const int outline = A.thickOutline == 1 ? kWallOutlineStyle : kWallThinStyle;
    if (A.baseLineMode == kBaseLineShown) doc->DrawLine(0, 0, A.value, 0, kWallBaseLine);
    for (const WallSection& s : sections) {
      const std::vector<Visible> visible = SelectVisible(s);
      for (const Visible& v : visible) {
        if (v.outline) v.part->Draw(doc, outline);
      }
      if (A.drawMode != kDrawOutline) {
        for (const Visible& v : visible) {
          if (!v.outline) v.part->Draw(doc, kWallThinStyle);
        }
      }
      if (A.drawMode != kDrawWhole) continue;
      for (std::size_t k = 0; k < s.layerContours.size() && k < w.layers.size(); ++k)
        HatchLayer(doc, s.layerContours[k], w.layers[k]);
    }
  }
  A.objectRef = doc->EndText();
  if (wallParams_) {
    // The fields are declared first, then the command is set and the record written to the new
    // object. CollectElements asks for kCmdWall when it reads the wall back.
    A.ReadParams(doc, *wallParams_, CElementData::kDeclare, false, 0);
    wallParams_->SetProperty(3, std::int32_t{kCmdWall});
    A.WriteParams(doc, *wallParams_, A.objectRef, true, 0);
  }
  const dt::reference group = doc->EndGroup();
  doc->FixGroup(group);
  ReplaceDrawn(doc, A.objectRef, old);
}

}  // namespace roda
