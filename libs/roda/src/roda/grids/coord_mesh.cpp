/*
 * Holds the editing side of the grid element: defaults, dialog, measuring before a drawing, and
 * the grips with their hints. PrepareDraw has to run before the body is drawn, because it sets the
 * text heights and label widths that the markers use. Grips are numbered per grid kind, so
 * GetHotPoint, SetHotPoint and GetHotPointHint must agree on what an index means. A dragged grip
 * changes the record and then redraws from it.
 */
#include "roda/grids/coord_mesh.h"

#include <cmath>
#include <cstdio>

#include "roda/app/dialog_hooks.h"
#include "roda/app/context.h"
#include "roda/axes/coord_axe.h"
#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_lines.h"

namespace roda {
namespace {

constexpr double kMinExtent = 0.001;
// The same numbers serve both grid kinds with different meanings: 0 moves a concentric grid but
// sets the start overhang of a straight one.
enum MeshHot { kMeshHot0 = 0, kMeshHot1, kMeshHot2, kMeshHot3, kMeshHot4, kMeshHot5 };

}  // namespace

// A grid is placed once a command: its input does not go on.
CCoordMesh::CCoordMesh(RodaContext& context) : TAxisElement(context, kCmdGrid, false) {}

CCoordMesh::CCoordMesh(RodaContext& context, const CCoordMeshData& record, int cmd)
    : TAxisElement(context, record, cmd, false) {}

CCoordMeshData& CCoordMesh::Defaults() { return context_.settings.meshDefaults; }

void CCoordMesh::TakeDefaults(int cmd) {
  if (cmd == kCmdConcentricGrid) Mesh().NormaliseConcentric();
}

bool CCoordMesh::RunDialog() {
  const auto dialog = Dialogs().mesh;
  // With no dialog hook installed this counts as a refusal.
  return dialog && dialog(context_.settings, Mesh(), command == kCmdConcentricGrid, mode == kModeEdit);
}

bool CCoordMesh::PrepareDraw() {
  CCoordMeshData& g = Mesh();
  // A grid with either extent under the minimum is not drawn, which also rejects negative extents
  // such as a grip dragged past the origin.
  if (g.extent1 < kMinExtent || g.extent2 < kMinExtent) return false;
  markerTextHeight1 = g.fontSize1;
  markerTextHeight2 = g.fontSize2;
  const appbase::DocumentDriver& doc = Document();
  // Without a document the widths stay as stored, but preparing still succeeds.
  if (!doc) return true;
  // The pairing is crosswise: steps2 goes with font size 1 and steps1 with font size 2, matching
  // the groups built in Longitudinal and Transverse.
  for (auto [table, height] : {std::pair{&g.steps2, g.fontSize1}, std::pair{&g.steps1, g.fontSize2}}) {
    for (CMeshStep& row : *table) {
      if (row.name.empty()) continue;
      // The width is measured by drawing the name at the origin with no narrowing and deleting it
      // again. It has to be taken anew for each drawing, as Narrowing overwrites labelWidth with
      // the reduced width.
      const dt::reference text = doc->DrawText(0, 0, 0, height, 1.0, 0, row.name);
      row.labelWidth = doc->TextLength(text);
      doc->DeleteObject(text);
    }
  }
  return true;
}

bool CCoordMesh::GetHotPoint(HotPointRecord* record, int index) {
  if (!record) return false;
  const CCoordMeshData& g = Mesh();
  if (command == kCmdConcentricGrid) {
    static constexpr const char* kNames[] = {"0", "an", "dr", "da", "a"};
    // The radial axes end at this radius, the first extent plus the overhang; SetHotPoint inverts
    // the sum when "dr" is dragged.
    const double R0 = g.extent1 + g.extent3;
    // "da" and "a" stand on the last arc: a table of no rows (a stored block) has none.
    if ((index == kMeshHot3 || index == kMeshHot4) && g.steps1.empty()) return false;
    const double Rl = g.steps1.empty() ? 0.0 : g.steps1.back().step;
    switch (index) {
      case kMeshHot0: record->x = 0, record->y = 0; break;
      case kMeshHot1: record->x = R0 / 2, record->y = 0; break;
      case kMeshHot2: record->x = R0, record->y = 0; break;
      case kMeshHot3:
        // extent4 is kept as a positive clockwise angle, so it is negated to stand below the local
        // x axis.
        record->x = Rl * std::cos(-g.extent4 * kDegree), record->y = Rl * std::sin(-g.extent4 * kDegree);
        break;
      case kMeshHot4:
        record->x = Rl * std::cos(g.extent2 * kDegree), record->y = Rl * std::sin(g.extent2 * kDegree);
        break;
      // The switch also guards the name table: an index outside it returns before kNames is read.
      default: return false;
    }
    record->name = kNames[index];
    return true;
  }
  static constexpr const char* kNames[] = {"dx", "x", "dy", "y", "0", "an"};
  switch (index) {
    // Overhangs are stored positive but lie on the negative side of the origin, hence the minus
    // sign here and the fabs in SetHotPoint.
    case kMeshHot0: record->x = -g.extent3, record->y = 0; break;
    case kMeshHot1: record->x = g.extent1, record->y = 0; break;
    case kMeshHot2: record->x = 0, record->y = -g.extent4; break;
    case kMeshHot3: record->x = 0, record->y = g.extent2; break;
    case kMeshHot4: record->x = 0, record->y = 0; break;
    case kMeshHot5: record->x = g.extent1 / 2, record->y = 0; break;
    default: return false;
  }
  record->name = kNames[index];
  return true;
}

bool CCoordMesh::SetHotPoint(const double* point, int index) {
  // The point is handled in the grid's own frame from here on; when the move cannot begin, nothing
  // in the record changes.
  const auto m = BeginHotMove(point);
  if (!m) return false;
  const double px = m->x, py = m->y;
  CCoordMeshData& g = Mesh();
  const bool concentric = command == kCmdConcentricGrid;
  const int move = concentric ? kMeshHot0 : kMeshHot4, turn = concentric ? kMeshHot1 : kMeshHot5;
  // Moving and turning affect the placement, not the record's sizes, so they leave before the
  // switches below.
  if (index == move) return MoveTo(*m);
  if (index == turn) return Turn(m->turn, m->placementAngle);
  if (concentric) {
    switch (index) {
      case kMeshHot2: g.extent3 = px - g.extent1; break;
      // Flipping y makes the clockwise angle positive: a point at (0, -5) is measured as (0, 5)
      // and gives 90 degrees.
      case kMeshHot3: g.extent4 = AngleFromTo({1, 0}, {px, -py}) * kRadian; break;
      case kMeshHot4: g.extent2 = AngleFromTo({1, 0}, {px, py}) * kRadian; break;
      // An unknown index is accepted without a change or a redraw.
      default: return true;
    }
  } else {
    switch (index) {
      case kMeshHot0: g.extent3 = std::fabs(px); break;
      case kMeshHot1: g.extent1 = px; break;
      case kMeshHot2: g.extent4 = std::fabs(py); break;
      case kMeshHot3: g.extent2 = py; break;
      default: return true;
    }
  }
  // Sizes have changed but the placement has not, so the grid is redrawn at the angle it had.
  return Redraw(m->placementAngle);
}

bool CCoordMesh::GetHotPointHint(int index, const char** text) {
  const appbase::DocumentDriver& doc = Document();
  double x0 = 0, y0 = 0, a0 = 0;
  // Position and angle come from the document, not the record; without a readable placement there
  // is no hint for any grip.
  if (!text || !doc || !doc->ReadPlacement(0, x0, y0, a0)) return false;
  const CCoordMeshData& g = Mesh();
  const bool concentric = command == kCmdConcentricGrid;
  const int move = concentric ? kMeshHot0 : kMeshHot4, turn = concentric ? kMeshHot1 : kMeshHot5;
  if (index == move) {
    // The text goes into the member buffer handed out below, so the next hint overwrites it and a
    // caller must not keep the pointer.
    std::snprintf(hint_, sizeof hint_, "x = %.2f\ny = %.2f", x0, y0);
  } else if (index == turn) {
    std::snprintf(hint_, sizeof hint_, "an = %.2f", a0);
  } else if (concentric && index == kMeshHot2) {
    std::snprintf(hint_, sizeof hint_, "dr = %.2f", g.extent3);
  } else if (concentric && index == kMeshHot3) {
    std::snprintf(hint_, sizeof hint_, "da = %.2f", g.extent4);
  } else if (concentric && index == kMeshHot4) {
    std::snprintf(hint_, sizeof hint_, "a = %.2f", g.extent2);
  } else if (!concentric && index == kMeshHot0) {
    std::snprintf(hint_, sizeof hint_, "dx = %.2f", g.extent3);
  } else if (!concentric && index == kMeshHot1) {
    std::snprintf(hint_, sizeof hint_, "L = %.2f", g.extent1);
  } else if (!concentric && index == kMeshHot2) {
    std::snprintf(hint_, sizeof hint_, "dy = %.2f", g.extent4);
  } else if (!concentric && index == kMeshHot3) {
    std::snprintf(hint_, sizeof hint_, "L = %.2f", g.extent2);
  } else {
    return false;
  }
  *text = hint_;
  return true;
}

}  // namespace roda
