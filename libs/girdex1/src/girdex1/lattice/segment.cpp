/*
 * Implements kind A, the two leg pieces, and the services the other kinds build on: geometry,
 * drawing, erasing, highlighting and copying. A Draw goes through DrawBase first, which sets dx,
 * dy, baseWidth and the group that Line then adds to. The leg pieces are held by their own handles
 * beside that group, so erasing and highlighting treat them separately.
 */
#include "girdex1/lattice/segment.h"

#include <cmath>

#include "girdex1/cfg_file.h"
#include "girdex1/grid_params.h"
#include "girdex1/services.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/number_prompt.h"
#include "hostapi/objects.h"
#include "girdex1/lattice/grid.h"
#include "girdex1/module/resource_ids.h"

namespace girdex1 {
namespace {

constexpr int kLineStyle = 1;
constexpr double kMinPromptLength = 10.0;
constexpr double kMaxPromptLength = 100000.0;

}  // namespace

std::uint8_t Segment::Kind() const { return kGridKindA; }

bool Segment::HasHorizontal(int) const { return false; }

bool Segment::Edit(ui::owl::TWindow*) {
  double value = length;
  if (!dt::ReadDouble(_LoadStr_(ids::kStrLegLength), value, kMinPromptLength, kMaxPromptLength)) return false;
  length = static_cast<float>(value);
  return true;
}

void Segment::Assign(const Segment& other) {
  // The exact classes must match, so a base segment never takes over part of a derived one. The
  // handles are copied too, which leaves both segments referring to the same host objects.
  if (&other == this || typeid(other) != typeid(*this)) return;
  grid = other.grid;
  length = other.length;
  group = other.group;
  rightPiece = other.rightPiece;
  leftPiece = other.leftPiece;
  dx = other.dx;
  dy = other.dy;
  baseWidth = other.baseWidth;
}

Segment* Segment::Clone(Grid* owner) const {
  auto* copy = new Segment(owner ? owner : grid);
  copy->Assign(*this);
  // Assign has just overwritten the grid with the source's, so the new owner has to be set again.
  copy->grid = owner ? owner : grid;
  return copy;
}

dt::reference Segment::Draw(double angle, double width) { return DrawBase(angle, width); }

bool Segment::SharedHorizontal(bool) const { return false; }

void Segment::LoadDefaults() {
  SegmentLengthParam p{length};
  GETGRIDPARAM(Kind(), &p);
  length = p.length;
}

void Segment::SaveDefaults() {
  const SegmentLengthParam p{length};
  SETGRIDPARAM(Kind(), &p);
}

// Earlier leg handles are overwritten here, so old pieces must be erased before a redraw. An
// existing group is reused. With length 100, angle 60 and width 300, dx is 50 and dy about 86.6:
// the left piece ends at x 50, the right one at x 250.
dt::reference Segment::DrawBase(double angle, double width) {
  dx = dt::CosD(angle) * length;
  dy = dt::SinD(angle) * length;
  baseWidth = width;
  if (group == 0) {
    dt::NewGroup(0);
    group = dt::EndGroup();
  }
  leftPiece = dt::LineSeg(0, 0, dx, dy, kLineStyle);
  rightPiece = dt::LineSeg(baseWidth, 0, baseWidth - dx, dy, kLineStyle);
  return group;
}

void Segment::Line(double x1, double y1, double x2, double y2) {
  dt::AddObjGroup(group, dt::LineSeg(x1, y1, x2, y2, kLineStyle));
}

void Segment::Erase(int mode) {
  if (mode == -1) {
    group = rightPiece = leftPiece = 0;
    return;
  }
  if (rightPiece != 0) dt::DeleteObj(rightPiece);
  if (leftPiece != 0) dt::DeleteObj(leftPiece);
  rightPiece = leftPiece = 0;
  if (mode == 0) {
    if (group != 0) dt::DeleteGroup(group);
    group = 0;
  }
}

void Segment::ReleaseGroup() {
  if (group != 0) dt::ClearGroup(group);
  group = 0;
}

void Segment::Highlight(bool on) {
  for (dt::reference piece : {rightPiece, leftPiece})
    if (piece != 0) dt::LightObj(piece, on ? 1 : 0);
  if (group != 0)
    for (dt::reference object : dt::GroupObjects(group)) dt::LightObj(object, on ? 1 : 0);
}

void Segment::SetGeometry(double angle) {
  baseWidth = grid->WidthAt(this, angle);
  dx = dt::CosD(angle) * length;
  dy = dt::SinD(angle) * length;
}

// A negative angle means the scheme's own leg angle. The call also resets dx, dy and baseWidth
// through SetGeometry. By symmetry the diagonals cross at half the base width: with baseWidth 300,
// dx 50 and h 100 the height is 100 * 300 * 0.5 / 250 = 60. A flat leg or a vanishing divisor
// gives 0.
double Segment::CrossingHeight(double angle) {
  if (angle < 0) angle = grid->LegAngle(-1);
  SetGeometry(angle);
  if (std::fabs(angle) <= 0.0001) return 0;
  const double h = dt::SinD(angle) * length;
  return std::fabs(baseWidth - dx) > 0.001 ? h * baseWidth * 0.5 / (baseWidth - dx) : 0;
}

}  // namespace girdex1
