/*
 * Rebuilds the plan of the current view: it collects walls, columns, windows and doors, fits the
 * openings to their walls, cuts the wall layers and columns against each other and draws the
 * result as new objects in place of the old. The lists, footprints and contours are members shared
 * by all steps and matched by index, so the order in RebuildWalls matters. Mark vectors narrow the
 * work to some elements, and an empty one means all. Records and lists are kept between rebuilds,
 * so that a later one can read and draw less.
 */
#include "roda/rebuild/wall_network.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "roda/app/context.h"
#include "roda/axes/coord_axe.h"
#include "roda/grids/coord_mesh.h"
#include "roda/rebuild/plan_views.h"
#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/elements/redraw_in_place.h"
#include "roda/openings/opening_redraw.h"
#include "roda/styles/hatching.h"
#include "roda/rebuild/outlines.h"
#include "roda/styles/style_lookup.h"
#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"

namespace roda {
namespace {

namespace param = dt::automation::param;
constexpr double kFitTolerance = 0.001;

// A collected wall takes its layers and their thickness from the style its name resolved to: none and
// 0 when there is none. The drawing uses these; the style is not looked up again.
void TakeResolvedStyle(NetWall& w, const CWallStyle* style) {
  if (style) {
    w.layers = style->layers;
    w.thickness = style->Thickness();
  }
  // Set even without a style: bounds then holds the single value 0, which makes no layer.
  w.bounds = BoundaryOffsets(w.layers, w.data.baseOffset);
}
constexpr int kColumnOutlineStyle = 1, kColumnThinStyle = 11, kColumnHatchBoundary = 2;

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// What the element dialogs let a person enter; a stored block holding anything else is not drawn from.
bool Plausible(const CWallData& w) {
  // A base offset that is not a number fails both comparisons, so such a block is turned away too.
  return w.baseOffset >= 0 && w.baseOffset <= 1 && InRange(w.baseLineMode, kBaseLineShown, kBaseLineOnly) &&
         InRange(w.drawMode, kDrawWhole, kDrawOutline) && InRange(w.thickOutline, 0, 1);
}

bool Plausible(const CPoleData& c) {
  return InRange(c.anchor, 1, 9) && InRange(c.hatched, 0, 1) && InRange(c.thickOutline, 0, 1);
}

// The reach is the larger size, used for the quick distance test in BuildAndCutLayers.
// OpeningCentre and OpeningCorners know nothing of the host's mirror, so for a mirrored opening
// the centre and corners are reflected here.
template <class Opening>
Footprint OpeningFootprint(const Opening& o, bool mirrored) {
  const auto corners = OpeningCorners(o);
  Footprint f{OpeningCentre(o), std::max(o.width, o.depth), {corners.begin(), corners.end()}};
  if (!mirrored) return f;
  f.centre = ReflectInFrame(f.centre, o.x, o.y, o.angle);
  for (PlanPoint& p : f.polygon) p = ReflectInFrame(p, o.x, o.y, o.angle);
  return f;
}

// The body of a wall as four document points.
std::vector<PlanPoint> BodyPolygon(const NetWall& w) {
  PlanPoint p1, p2;
  WallBodyCorners(w.data, w.thickness, p1, p2);
  return {WallToDocument(w, {p1.x, p1.y}), WallToDocument(w, {p1.x, p2.y}), WallToDocument(w, {p2.x, p2.y}),
          WallToDocument(w, {p2.x, p1.y})};
}

// An opening belongs to a wall when its centre lies inside the wall's body; its placement point
// may well lie on the edge. Both outputs run in parallel: offsets[n] is the placement point of
// opening indices[n] in the wall's frame.
template <class Net>
void OpeningsIn(const NetWall& w, const std::vector<Net>& openings, const std::vector<Footprint>& footprints,
                std::vector<int>& indices, std::vector<PlanPoint>& offsets) {
  indices.clear();
  offsets.clear();
  const std::vector<PlanPoint> body = BodyPolygon(w);
  for (std::size_t k = 0; k < openings.size() && k < footprints.size(); ++k) {
    if (!PointInPolygon(footprints[k].centre, body)) continue;
    indices.push_back(static_cast<int>(k));
    const auto& o = openings[k].data;
    offsets.push_back(WallToLocal(w, {o.x, o.y}));
  }
}

// Fits an opening to the wall it stands in: the wall's thickness and outline, and onto the face its
// anchor names. An opening whose sizes change is redrawn by its element as a new object.
template <class Opening>
void FitOpening(RodaContext& context, const NetWall& w, int wall, const PlanPoint& local, bool scaleChanged, Opening& o,
                bool mirrored, Footprint& footprint) {
  const appbase::DocumentDriver& doc = context.Document();
  const double t = w.thickness;
  const bool depthDiffers = std::fabs(t - o.depth) >= kFitTolerance;
  if (depthDiffers || o.thickOutline != w.data.thickOutline || scaleChanged) {
    // The record is changed before RedrawOpening, which is handed that record to draw the new
    // object from.
    o.depth = t;
    o.thickOutline = w.data.thickOutline;
    const dt::reference old = o.objectRef;
    o.objectRef = RedrawOpening(context, o, wall);
    ReplaceDrawn(doc, o.objectRef, old);
  }
  // Odd anchors lie on the opening's y = 0 side and so go to the wall's lower face, even ones to
  // the upper. With t = 300 and a base offset of 0.5 that is -150 or 150.
  const double y = (o.anchor == 1 || o.anchor == 3 || o.anchor == 5) ? -t * w.data.baseOffset
                                                                      : t * (1 - w.data.baseOffset);
  // Only the distance across the wall is corrected; local.x is kept, so the opening does not slide
  // along it. Differences under kFitTolerance leave the object where it is.
  if (std::fabs(y - local.y) >= kFitTolerance || depthDiffers) {
    const PlanPoint p = WallToDocument(w, {local.x, y});
    if (doc && o.objectRef != 0) doc->SetMacroPlacement(o.objectRef, p.x, p.y, w.data.angle, 0);
    o.x = p.x;
    o.y = p.y;
    o.angle = w.data.angle;
  }
  // The footprint has to follow the new depth and place, because the layers pick what cuts them by
  // it.
  footprint = OpeningFootprint(o, mirrored);
}

// The record of object r from what an earlier collection read, else read anew by `read`; what was
// read goes into `next`.
template <class Data, class Records, class ReadBlock, class Readable>
bool ReadKept(const appbase::DocumentDriver& doc, const Records& kept, Records& next, dt::reference r, int size,
              Data& data, ReadBlock read, Readable readable) {
  double x = 0, y = 0, angle = 0;
  const bool placed = doc->ReadPlacement(r, x, y, angle);
  const int layer = doc->LayerNumber(r);
  const auto it = kept.find(r);
  // The comparison is exact on purpose: a kept record counts only while block size, placement and
  // layer are just what they were when it was read. The smallest move makes the object be read
  // anew.
  if (placed && it != kept.end() && it->second.size == size && it->second.x == x && it->second.y == y &&
      it->second.angle == angle && it->second.layer == layer) {
    // Asked again for a kept record, since a layer may have stopped being readable after the
    // record was read. The record is then not carried over either.
    if (!readable(layer)) return false;
    data = it->second.data;
    next.emplace(r, it->second);
    return true;
  }
  if (!read()) return false;
  if (placed) next.emplace(r, typename Records::mapped_type{size, x, y, angle, layer, data, 0, false});
  return true;
}

}  // namespace

PlanPoint WallToDocument(const NetWall& w, const PlanPoint& local) {
  const dt::MathPoint d = dt::MacroFrame{{w.data.x, w.data.y}, w.data.angle, w.mirrored}.ToDocument(local.x, local.y);
  return {d.x, d.y};
}

PlanPoint WallToLocal(const NetWall& w, const PlanPoint& point) {
  const dt::MathPoint l = dt::MacroFrame{{w.data.x, w.data.y}, w.data.angle, w.mirrored}.ToLocal(point.x, point.y);
  return {l.x, l.y};
}

// The point goes into the plain frame and comes out through the mirrored one, which gives its
// mirror image about the element's placement.
PlanPoint ReflectInFrame(const PlanPoint& p, double x, double y, double angleDegrees) {
  const dt::MathPoint local = dt::MacroFrame{{x, y}, angleDegrees, false}.ToLocal(p.x, p.y);
  const dt::MathPoint d = dt::MacroFrame{{x, y}, angleDegrees, true}.ToDocument(local.x, local.y);
  return {d.x, d.y};
}

// Negates y in the contour's own frame, so it must run before Place or after Unplace. A circle
// part also has its direction reversed, or an arc would run the other way round between its ends.
// A second call restores the contour.
void TurnOver(CBEContour& contour) {
  for (auto& part : contour.parts) {
    part->y1 = -part->y1;
    part->y2 = -part->y2;
    if (auto* arc = dynamic_cast<CBEPartCirc*>(part.get())) {
      arc->yc = -arc->yc;
      arc->dir = -arc->dir;
    }
  }
}

WallNetwork::WallNetwork(CBrowser& browser) : browser_(browser) {}
WallNetwork::~WallNetwork() = default;

const appbase::DocumentDriver& WallNetwork::Document() const { return browser_.Context().Document(); }

std::shared_ptr<dt::automation::IParamStruct> WallNetwork::NewParams() const {
  auto& host = appbase::GetDraftonObject();
  auto params = host ? host->NewParamStruct(param::kUserParams) : nullptr;
  if (params) params->Init();
  return params;
}

// Fills the four lists and their footprints from the current view. It returns false when the host,
// the document, the iterator or a parameter block is not to be had, and RebuildWalls then stops
// before drawing anything.
bool WallNetwork::CollectElements() {
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = Document();
  const auto iterator = host && doc ? host->NewIterator() : nullptr;
  if (!iterator || !iterator->Prepare(dt::automation::kMacroObjectType, 0)) return false;
  // Cleared before the lists are, so that a collection that fails half way is not taken for a
  // current one.
  listsCurrent_ = false;
  view_ = CurrentViewNumberOf(doc);
  wallGrid_.Clear();
  walls.clear();
  columns.clear();
  windows.clear();
  doors.clear();
  wallParams_ = NewParams();
  columnParams_ = NewParams();
  windowParams_ = NewParams();
  doorParams_ = NewParams();
  if (!wallParams_ || !columnParams_ || !windowParams_ || !doorParams_) return false;
  std::vector<dt::reference> objects;
  // The references are gathered first and the iterator is released, so no object is read while the
  // walk is still open.
  for (dt::reference r = iterator->Step("F"); r != 0 && doc->Exists(r); r = iterator->Step("N")) objects.push_back(r);
  iterator->Delete();
  std::unordered_map<int, bool> layerReadable;
  const auto readable = [&](int layer) {
    const auto it = layerReadable.find(layer);
    if (it != layerReadable.end()) return it->second;
    return layerReadable[layer] = LayerReadable(doc, layer);
  };
  // Fresh maps take over only the records met in this pass. After the swap below, those of deleted
  // objects, unreadable layers and other views are gone.
  ReadRecords<CWallData> wallsRead;
  ReadRecords<CPoleData> columnsRead;
  ReadRecords<CSlotData> windowsRead;
  ReadRecords<CDoorData> doorsRead;
  for (const dt::reference r : objects) {
    // The plan of the current view alone: another view's walls are another plan.
    if (!InViewNumber(doc, r, view_)) continue;
    const int size = doc->UserParamsSize(r);
    if (size == CWallData::kBlockSize) {
      NetWall w;
      const auto read = [&] { return w.data.ReadParams(doc, *wallParams_, r, true, kCmdWall); };
      if (!ReadKept(doc, wallsRead_, wallsRead, r, size, w.data, read, readable) || !Plausible(w.data)) continue;
      const CWallStyle* style = nullptr;
      // A wall whose style name does not resolve stays out of the plan. The pointer may still be
      // null after success, which TakeResolvedStyle allows for.
      if (!browser_.wallStyles.Resolve(w.data.styleName, &style)) continue;
      TakeResolvedStyle(w, style);
      w.mirrored = dt::GetMacroMirrored(r);
      walls.push_back(std::move(w));
    } else if (size == CPoleData::kBlockSize) {
      NetColumn c;
      const auto read = [&] { return c.data.ReadParams(doc, *columnParams_, r, true, kCmdColumn); };
      if (!ReadKept(doc, columnsRead_, columnsRead, r, size, c.data, read, readable) || !Plausible(c.data)) continue;
      if (!browser_.columnStyles.Resolve(c.data.styleName)) continue;
      c.mirrored = dt::GetMacroMirrored(r);
      columns.push_back(std::move(c));
    } else if (size == CSlotData::kOlderBlockSize || size == CSlotData::kBlockSize) {
      NetWindow w;
      const auto read = [&] { return w.data.ReadParams(doc, *windowParams_, r, true, kCmdWindow); };
      w.mirrored = dt::GetMacroMirrored(r);
      if (ReadKept(doc, windowsRead_, windowsRead, r, size, w.data, read, readable)) windows.push_back(std::move(w));
    } else if (size == CDoorData::kBlockSize) {
      NetDoor d;
      const auto read = [&] { return d.data.ReadParams(doc, *doorParams_, r, true, kCmdDoor); };
      d.mirrored = dt::GetMacroMirrored(r);
      if (ReadKept(doc, doorsRead_, doorsRead, r, size, d.data, read, readable)) doors.push_back(std::move(d));
    }
  }
  wallsRead_.swap(wallsRead);
  columnsRead_.swap(columnsRead);
  windowsRead_.swap(windowsRead);
  doorsRead_.swap(doorsRead);
  // Footprints share their index with the columns. One whose style is not found keeps an empty
  // polygon and so fails the test for four corners in BuildAndCutLayers.
  columnFootprints.assign(columns.size(), Footprint{});
  for (std::size_t j = 0; j < columns.size(); ++j) {
    Footprint& f = columnFootprints[j];
    CPoleStyle style;
    if (!FindStyle(browser_.columnStyles, columns[j].data.styleName, style)) continue;
    const CPoleData& column = columns[j].data;
    ColumnCentre(column, browser_.columnStyles, f.centre);
    f.reach = std::max(style.depth, style.width);
    std::array<PlanPoint, 4> corners{};
    ColumnCorners(column, browser_.columnStyles, corners);
    f.polygon.assign(corners.begin(), corners.end());
    if (!columns[j].mirrored) continue;
    f.centre = ReflectInFrame(f.centre, column.x, column.y, column.angle);
    for (PlanPoint& p : f.polygon) p = ReflectInFrame(p, column.x, column.y, column.angle);
  }
  windowFootprints.clear();
  for (const NetWindow& w : windows) windowFootprints.push_back(OpeningFootprint(w.data, w.mirrored));
  doorFootprints.clear();
  for (const NetDoor& d : doors) doorFootprints.push_back(OpeningFootprint(d.data, d.mirrored));
  return true;
}

void WallNetwork::WindowsInWall(int wall, std::vector<int>& indices, std::vector<PlanPoint>& offsets) const {
  indices.clear();
  offsets.clear();
  if (wall < 0 || wall >= static_cast<int>(walls.size())) return;
  OpeningsIn(walls[static_cast<std::size_t>(wall)], windows, windowFootprints, indices, offsets);
}

void WallNetwork::DoorsInWall(int wall, std::vector<int>& indices, std::vector<PlanPoint>& offsets) const {
  indices.clear();
  offsets.clear();
  if (wall < 0 || wall >= static_cast<int>(walls.size())) return;
  OpeningsIn(walls[static_cast<std::size_t>(wall)], doors, doorFootprints, indices, offsets);
}

// An empty `only` stands for all walls. Since FitOpening renews the footprint at once, a later
// wall in the list tests the opening where the earlier one has put it.
void WallNetwork::FitOpeningsToWalls(const std::vector<char>& only) {
  std::vector<int> indices;
  std::vector<PlanPoint> offsets;
  for (int i = 0; i < static_cast<int>(walls.size()); ++i) {
    if (!only.empty() && !only[static_cast<std::size_t>(i)]) continue;
    const NetWall& w = walls[static_cast<std::size_t>(i)];
    WindowsInWall(i, indices, offsets);
    for (std::size_t n = 0; n < indices.size(); ++n) {
      const auto k = static_cast<std::size_t>(indices[n]);
      FitOpening(browser_.Context(), w, i, offsets[n], scaleChanged, windows[k].data, windows[k].mirrored,
                 windowFootprints[k]);
    }
    DoorsInWall(i, indices, offsets);
    for (std::size_t n = 0; n < indices.size(); ++n) {
      const auto k = static_cast<std::size_t>(indices[n]);
      FitOpening(browser_.Context(), w, i, offsets[n], scaleChanged, doors[k].data, doors[k].mirrored, doorFootprints[k]);
    }
  }
}

// Sections, cuts and draws one wall at a time, with `sections` holding the current wall only. A
// wall marked in cut but not in draw is still worked through, because BuildAndCutLayers also trims
// the columns' cutContour, and RedrawColumns draws from that afterwards.
void WallNetwork::WallPass(const std::vector<char>& cut, const std::vector<char>& draw, bool placed) {
  if (placed)
    IndexPlacedWall();
  else
    IndexWalls();
  for (int a = 0; a < static_cast<int>(walls.size()); ++a) {
    const auto i = static_cast<std::size_t>(a);
    if (!cut.empty() && !cut[i]) continue;
    sections.clear();
    if (walls[static_cast<std::size_t>(a)].data.baseLineMode != kBaseLineOnly) {
      SectionWall(a);
      // Runs from the back, so that erasing a section does not shift the ones still to be joined.
      for (std::size_t n = sections.size(); n-- > 0;) {
        if (!JoinEnds(sections[n])) {
          sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(n));
        } else {
          BuildAndCutLayers(sections[n]);
        }
      }
    }
    if (draw.empty() || draw[i]) DrawWall(a);
  }
  sections.clear();
}

// Must follow WallPass, which trims cutContour. The lines come from that trimmed copy, while the
// hatch is bounded by the whole contour, so a column that merges with a wall is still filled right
// across.
void WallNetwork::RedrawColumns(const std::vector<char>& only) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc || columns.empty()) return;
  // With no column marked the method leaves before a group is opened, so no empty group is made.
  if (!only.empty() && std::find(only.begin(), only.end(), 1) == only.end()) return;
  doc->BeginGroup(1);
  std::vector<std::pair<dt::reference, dt::reference>> drawnFor;  // (new, old)
  for (std::size_t j = 0; j < columns.size(); ++j) {
    if (!only.empty() && !only[j]) continue;
    NetColumn& c = columns[j];
    const dt::reference old = c.data.objectRef;
    doc->BeginMacro(0);
    const int style = c.data.thickOutline == 1 ? kColumnOutlineStyle : kColumnThinStyle;
    for (const auto& part : c.cutContour.parts) {
      if (ids.IsColumn(part->owner)) part->Draw(doc, style);
    }
    CPoleStyle found;
    // StartHatch comes last in the condition, so it runs only when there is something to hatch,
    // and EndHatch is reached only after it succeeded.
    if (c.data.hatched == 1 && FindStyle(browser_.columnStyles, c.data.styleName, found) &&
        StartHatch(doc, found.hatch, found.hatchAngle, found.hatchStep)) {
      c.contour.DrawParts(doc, 0, kColumnHatchBoundary);
      EndHatch(doc);
    }
    c.data.objectRef = doc->EndText();
    c.data.ReadParams(doc, *columnParams_, CElementData::kDeclare, false, 0);
    columnParams_->SetProperty(3, std::int32_t{kCmdColumn});
    c.data.WriteParams(doc, *columnParams_, c.data.objectRef, true, 0);
    drawnFor.emplace_back(c.data.objectRef, old);
  }
  doc->FixGroup(doc->EndGroup());
  for (const auto& [made, old] : drawnFor) ReplaceDrawn(doc, made, old);
}

void WallNetwork::RedrawAxesAndGrids() {
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = Document();
  const auto iterator = host && doc ? host->NewIterator() : nullptr;
  if (!iterator || !iterator->Prepare(dt::automation::kMacroObjectType, 0)) return;
  axisParams_ = NewParams();
  if (!axisParams_) return;
  axes.clear();
  axisCommands.clear();
  grids.clear();
  gridCommands.clear();
  std::vector<dt::reference> objects;
  for (dt::reference r = iterator->Step("F"); r != 0 && doc->Exists(r); r = iterator->Step("N")) objects.push_back(r);
  iterator->Delete();
  // Reads the command from the parameter block that the last ReadParams filled, so it has to be
  // called before the next object is read. A property that is not a 32-bit integer counts as 0,
  // which should match no command tested below.
  const auto storedCommand = [&]() -> int {
    const auto command = axisParams_->Property(3);
    const auto* cmd = std::get_if<std::int32_t>(&command);
    return cmd ? *cmd : 0;
  };
  for (const dt::reference r : objects) {
    if (!InViewNumber(doc, r, view_)) continue;
    const int size = doc->UserParamsSize(r);
    if (size == CCoordAxeData::kBlockSize) {
      CCoordAxeData a;
      if (!a.ReadParams(doc, *axisParams_, r, true, 0)) continue;
      const int cmd = storedCommand();
      if (cmd != kCmdAxis && cmd != kCmdConcentricAxis) continue;
      axes.push_back(a);
      axisCommands.push_back(cmd);
    } else if (size == CCoordMeshData::kBlockSize || size == CCoordMeshData::kOlderBlockSize) {
      CCoordMeshData g;
      if (!g.ReadParams(doc, *axisParams_, r, true, 0)) continue;
      const int cmd = storedCommand();
      if (cmd != kCmdGrid && cmd != kCmdConcentricGrid) continue;
      grids.push_back(g);
      gridCommands.push_back(cmd);
    }
  }
  // Drawing starts only after all records are read. The old reference is taken before Draw, as the
  // element holds the new one afterwards.
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const dt::reference old = axes[i].objectRef;
    CCoordAxe axis(browser_.Context(), axes[i], axisCommands[i]);
    axis.Draw(false, false, 0);
    axis.StoreParams(0);
    ReplaceDrawn(doc, axis.Data().objectRef, old);
  }
  for (std::size_t i = 0; i < grids.size(); ++i) {
    const dt::reference old = grids[i].objectRef;
    CCoordMesh grid(browser_.Context(), grids[i], gridCommands[i]);
    grid.Draw(false, false, 0);
    grid.StoreParams(0);
    ReplaceDrawn(doc, grid.Data().objectRef, old);
  }
}

// Adds one newly placed wall to the lists without collecting the whole view. A false result makes
// RebuildWalls collect everything anew. A reference already in standing_ is refused, as is a wall
// on a layer that cannot be read.
bool WallNetwork::TakePlacedWall(dt::reference placed) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc || !wallParams_ || !doc->Exists(placed) || standing_.count(placed) ||
      doc->UserParamsSize(placed) != CWallData::kBlockSize || !LayerReadable(doc, doc->LayerNumber(placed)))
    return false;
  NetWall w;
  const CWallStyle* style = nullptr;
  if (!w.data.ReadParams(doc, *wallParams_, placed, true, kCmdWall) || !Plausible(w.data) ||
      !browser_.wallStyles.Resolve(w.data.styleName, &style))
    return false;
  TakeResolvedStyle(w, style);
  w.mirrored = dt::GetMacroMirrored(placed);
  walls.push_back(std::move(w));
  // What the rebuild will draw again must stand as the last rebuild left it.
  const auto stands = [&](dt::reference r) { return doc->Exists(r); };
  // reachGrid_ must hold one box for each wall except the new one, or its indices would not fit
  // the list: 40 boxes go with 41 walls. Of the walls only those whose box meets the new one's are
  // checked; columns and openings are checked one and all.
  bool standing = reachGrid_.Size() + 1 == walls.size();
  for (const int a : standing ? reachGrid_.Meeting(WallStanding(walls.size() - 1).box) : std::vector<int>{})
    standing = standing && stands(walls[static_cast<std::size_t>(a)].data.objectRef);
  for (const NetColumn& c : columns) standing = standing && stands(c.data.objectRef);
  for (const NetWindow& o : windows) standing = standing && stands(o.data.objectRef);
  for (const NetDoor& o : doors) standing = standing && stands(o.data.objectRef);
  // Takes the new wall off again, so that a refusal leaves the lists as they were.
  if (!standing) walls.pop_back();
  return standing;
}

// Openings are noted with their placement as well as their reference, because FitOpening can move
// one without making a new object.
WallNetwork::Redrawn WallNetwork::DrawnAs() const {
  Redrawn was;
  for (const NetWall& w : walls) was.walls.push_back(w.data.objectRef);
  for (const NetColumn& c : columns) was.columns.push_back(c.data.objectRef);
  for (const NetWindow& w : windows) was.windows.push_back({w.data.objectRef, w.data.x, w.data.y, w.data.angle});
  for (const NetDoor& d : doors) was.doors.push_back({d.data.objectRef, d.data.x, d.data.y, d.data.angle});
  return was;
}

// kOwnDisplay leaves an element's stored display alone. Other values are written into the records,
// but only when all three wall values, or both column values, are given. `whole` forces a full
// collection and redraw; `placed` names a wall just placed and allows the short way through
// TakePlacedWall.
void WallNetwork::RebuildWalls(int wallDraw, int wallBaseLine, int wallThick, int columnHatched, int columnThick,
                               bool whole, dt::reference placed) {
  const RodaContext& context = browser_.Context();
  const LibrarySettings& app = context.settings;
  view_ = CurrentViewNumberOf(Document());
  // Within the command that placed it, nothing but the command changed the drawing since the last
  // rebuild: the lists are the drawing's with the placed wall added (placing stays linear).
  const bool onlyPlaced = placed != 0 && !whole && listsCurrent_ && listsEntry_ == context.entryCount &&
                          standingDrawing_ == ActiveDrawing() && standingContext_ == ContextKey() &&
                          TakePlacedWall(placed);
  if (!onlyPlaced && !CollectElements()) return;
  // Stays false until the very end, so a rebuild that is broken off makes the next one collect
  // afresh.
  listsCurrent_ = false;
  scaleChanged = std::fabs(app.viewScale - scale) >= kTolerance;
  if (scaleChanged) scale = app.viewScale;
  std::vector<char> cut, draw, columnsToDraw;
  // Marks are used only when neither the scale nor the display of all elements changes, since
  // either would touch every object. When marking gives false, whatever it filled in is cleared
  // below and everything is drawn.
  const bool some = !whole && !scaleChanged && wallDraw == kOwnDisplay && columnHatched == kOwnDisplay &&
                    (onlyPlaced ? MarkPlaced(cut, draw, columnsToDraw) : MarkChanged(cut, draw, columnsToDraw));
  const bool incremental = onlyPlaced && some;
  // Taken before the openings are fitted, because from there on references and placements are
  // overwritten.
  const Redrawn was = incremental ? DrawnAs() : Redrawn{};
  if (!some) cut.clear(), draw.clear(), columnsToDraw.clear();
  if (wallDraw != kOwnDisplay && wallBaseLine != kOwnDisplay && wallThick != kOwnDisplay) {
    for (NetWall& w : walls) {
      w.data.drawMode = wallDraw;
      w.data.baseLineMode = wallBaseLine;
      w.data.thickOutline = wallThick;
    }
  }
  if (columnHatched != kOwnDisplay && columnThick != kOwnDisplay) {
    for (NetColumn& c : columns) {
      c.data.hatched = columnHatched;
      c.data.thickOutline = columnThick;
    }
  }
  ids.Size(columns.size(), windows.size(), doors.size());
  // Comes before the contours are built, as it may change an opening's depth, placement and angle,
  // which its contour is made from.
  FitOpeningsToWalls(draw);
  for (std::size_t j = 0; j < columns.size(); ++j) {
    NetColumn& c = columns[j];
    BuildColumnContour(c.data, browser_.columnStyles, static_cast<std::int32_t>(j), c.contour, c.cutContour);
    // Turning over belongs to the element's own frame and so comes before Place; from there on
    // columns, openings and layers meet in document coordinates.
    if (c.mirrored) {
      TurnOver(c.contour);
      TurnOver(c.cutContour);
    }
    c.contour.Place({c.data.x, c.data.y}, c.data.angle * kDegree);
    c.cutContour.Place({c.data.x, c.data.y}, c.data.angle * kDegree);
  }
  for (std::size_t k = 0; k < windows.size(); ++k) {
    NetWindow& w = windows[k];
    BuildWindowContour(w.data, ids.window + static_cast<std::int32_t>(k), app.wallExtension, app.viewScale, w.contour);
    if (w.mirrored) TurnOver(w.contour);
    w.contour.Place({w.data.x, w.data.y}, w.data.angle * kDegree);
  }
  for (std::size_t k = 0; k < doors.size(); ++k) {
    NetDoor& d = doors[k];
    BuildDoorContour(d.data, ids.door + static_cast<std::int32_t>(k), app.wallExtension, app.viewScale, d.contour);
    if (d.mirrored) TurnOver(d.contour);
    d.contour.Place({d.data.x, d.data.y}, d.data.angle * kDegree);
  }
  // Layer contours are numbered on from the start of the wall range, which is how SelectVisible
  // knows a wall's own lines among those of columns and openings.
  nextContourId = ids.wall;
  WallPass(cut, draw, onlyPlaced);
  for (NetColumn& c : columns) {
    c.contour.Unplace({c.data.x, c.data.y}, c.data.angle * kDegree);
    c.cutContour.Unplace({c.data.x, c.data.y}, c.data.angle * kDegree);
    // Back in the column's own frame: the host's mirror of its macro turns it over again.
    if (c.mirrored) {
      TurnOver(c.contour);
      TurnOver(c.cutContour);
    }
  }
  for (NetWindow& w : windows) w.contour.Unplace({w.data.x, w.data.y}, w.data.angle * kDegree);
  for (NetDoor& d : doors) d.contour.Unplace({d.data.x, d.data.y}, d.data.angle * kDegree);
  RedrawColumns(columnsToDraw);
  if (scaleChanged) RedrawAxesAndGrids();
  if (incremental)
    NoteRedrawn(was, draw, columnsToDraw);
  else
    NoteStanding();
  listsCurrent_ = true;
  listsEntry_ = context.entryCount;
}

}  // namespace roda
