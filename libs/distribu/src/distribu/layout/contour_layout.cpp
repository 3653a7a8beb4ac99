/*
 * Fills a closed contour with rows of copies by letting the host do the geometry: scratch lines
 * and rectangles are drawn, cut by the contour, inspected and deleted. FindContour must succeed
 * first, since it stores the contour and the probe length that Build works from. Build then probes
 * each row for its reach, and LayRow tests and stores its cells. Positions only filters the stored
 * cells, so switching between inside and crossing copies needs no new layout.
 */
#include "distribu/layout/contour_layout.h"

#include <algorithm>
#include <cmath>

#include "distribu/binding/distribu_binding.h"
#include "distribu/binding/distribu_strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/progress_steps.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation_params.h"
#include "distribu/layout/copy_layout.h"
#include "distribu/layout/object_walks.h"

namespace distribu {
namespace {

namespace param = dt::automation::param;

constexpr double kAside = 1000000.0;
constexpr double kProbeReach = 1.5;
constexpr double kNoExtent = 0.1;
constexpr double kNoOffset = 0.01;
constexpr int kProbeStyle = 2;
constexpr int kCellStyle = 1;
constexpr int kScratchGroup = 1;
// The contour cut's flags: 0 keeps the parts inside, 1 removes them.
constexpr int kCutKeepInside = 0;
constexpr int kCutRemoveInside = 1;

// A point of the layout's frame in the document.
Pt ToDocument(Pt base, double angle, Pt local) {
  // Goes local.x along the angle, then local.y at right angles to it. With base (100, 50), angle
  // 90 and local (10, 5), the first move reaches (100, 60) and the second (95, 60).
  return PolarPoint(PolarPoint(base, angle, local.x), angle + 90.0, local.y);
}

}  // namespace

// With distance 10 and width 30, the distance taken as a pitch gives max(30, 10) = 30, so copies
// touch but do not overlap; taken as a gap it gives 40.
double ContourStep(zavizadu::DistribParam& settings, double width) {
  settings.dDistBeetwenObjY = settings.dDistBeetwenObjX;
  const double d = settings.dDistBeetwenObjX;
  return std::max(width, settings.bDistByPoint ? d : width + d);
}

double RowStep(const zavizadu::DistribParam& settings, double height) {
  const double d = settings.dDistBeetwenObjX;
  return std::max(height, settings.bDistByPoint ? d : height + d);
}

int CopiesInExtent(double extent, double step) {
  // The negated comparisons also turn NaN away. The cap is compared while the count is still a
  // double, so a huge quotient is not cast to int. Extent 95 with step 40 gives trunc(2.375) + 1 =
  // 3.
  if (!(extent > kNoExtent) || !(step > 0)) return 0;
  const double copies = std::trunc(extent / step) + 1;
  return copies < kMostCopiesPerSide ? static_cast<int>(copies) : kMostCopiesPerSide;
}

ContourLayout::~ContourLayout() { Reset(); }

void ContourLayout::Reset() {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (document && contour_ != 0 && document->Exists(contour_)) document->DeleteObject(contour_);
  // Cleared even when there was nothing to delete, so a second Reset, or the destructor after it,
  // does not touch the old reference.
  contour_ = 0;
  rows_.clear();
}

bool ContourLayout::FindContour(dt::reference source, Pt base, double width, double height) {
  Reset();
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return false;
  // The source's own outline must not be the contour found.
  document->MoveObject(source, kAside, kAside);
  const dt::reference contour = document->BoundaryAroundPoint(0, base.x, base.y);
  // The source goes back before the result is examined, so each outcome below leaves it where it
  // was.
  document->MoveObject(source, -kAside, -kAside);
  libkit::PointRec first, second;
  if (contour != 0 && appbase::GetGabaritPoints(document, contour, first, second, true)) {
    const double boxWidth = second.x - first.x, boxHeight = second.y - first.y;
    if (width <= boxWidth && height <= boxHeight) {
      contour_ = contour;
      // A box of 200 by 100 gives 300. Build uses the same length to limit how many rows it tries
      // on each side.
      probeHalfLength_ = kProbeReach * std::max(boxWidth, boxHeight);
      return true;
    }
  }
  // A contour that was made but is too small has not been stored in contour_, so Reset would not
  // remove it; it has to be deleted here.
  if (contour != 0) document->DeleteObject(contour);
  ShowLibMessage(kStrNoContour, kStrMessageCaption);
  return false;
}

// Three parallel lines, through the row's middle and along both long edges of its copies, are cut
// to the contour, and the farthest end on each side is kept. True only means that the cut worked;
// the extents can still be zero. The members angle_, height_ and contour_ must be set before the
// call.
bool ContourLayout::Probe(Pt origin, Extents& extents) const {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  extents = {};
  const double l = probeHalfLength_, half = height_ / 2;
  document->BeginGroup(kScratchGroup);
  for (const double y : {0.0, half, -half}) {
    const Pt a = ToDocument(origin, angle_, {-l, y}), b = ToDocument(origin, angle_, {l, y});
    document->DrawLine(a.x, a.y, b.x, b.y, kProbeStyle);
  }
  const dt::reference group = document->EndGroup();
  if (group == 0) return false;
  const bool cut = document->ClearRegion(group, contour_, kCutKeepInside);
  if (cut) {
    const auto segment = appbase::GetDraftonObject()->NewParamStruct(param::kSegmentParams);
    const double c = std::cos(angle_ * M_PI / 180.0), s = std::sin(angle_ * M_PI / 180.0);
    for (const dt::reference piece : ObjectsOfKind(document, group, dt::LINESEG_OBJ)) {
      if (!segment || !document->ReadParams(piece, *segment, -1)) continue;
      // Properties 1 and 2 are read as one end's x and y, 3 and 4 as the other's. At angle 90, an
      // end 20 above the origin gives x = 20 and so counts to the right.
      for (const int id : {1, 3}) {
        // Along the row: the end point turned back into the layout's frame.
        const double x = (appbase::RealOf(segment->Property(id)) - origin.x) * c +
                         (appbase::RealOf(segment->Property(id + 1)) - origin.y) * s;
        if (x > 0) extents.right = std::max(extents.right, x);
        if (x < 0) extents.left = std::max(extents.left, -x);
      }
    }
  }
  document->DeleteObject(group);
  return cut;
}

CellFit ContourLayout::TestCell(Pt position) const {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const auto rectangle = appbase::GetDraftonObject()->NewParamStruct(param::kRectangle);
  if (!rectangle) return CellFit::kOutside;
  // The position is the copy's centre, while the rectangle is given by a corner. A 40 by 20 copy
  // therefore starts at local (-20, -10), turned with the layout.
  const Pt corner = ToDocument(position, angle_, {-width_ / 2, -height_ / 2});
  rectangle->Init();
  rectangle->SetProperty(1, corner.x);
  rectangle->SetProperty(2, corner.y);
  rectangle->SetProperty(3, angle_);
  rectangle->SetProperty(4, height_);
  rectangle->SetProperty(5, width_);
  rectangle->SetProperty(6, std::int32_t{kCellStyle});
  // The rectangle cut by the contour removing its inside: untouched it lies outside, gone it lies inside,
  // and anything else (touching included) crosses.
  document->BeginGroup(kScratchGroup);
  document->DrawRectangle(*rectangle, 0);
  const dt::reference group = document->EndGroup();
  if (group == 0) return CellFit::kOutside;
  CellFit fit = CellFit::kOutside;
  // If the cut fails, the cell stays kOutside and Positions leaves it out.
  if (document->ClearRegion(group, contour_, kCutRemoveInside)) {
    const std::vector<dt::reference> left = ObjectsOfKind(document, group, 0);
    if (left.empty()) fit = CellFit::kInside;
    else if (left.size() > 1 || document->ObjectType(left.front()) != dt::RECTANGLE_OBJ) fit = CellFit::kCrossing;
  }
  document->DeleteObject(group);
  return fit;
}

void ContourLayout::LayRow(double offset, int right, int left, double step) {
  ContourRow row;
  row.offset = offset;
  const auto add = [&](Pt local) {
    row.cells.push_back({local, TestCell(ToDocument(base_, angle_, local))});
    appbase::AdvanceProgress();
  };
  add({0, offset});
  // Index 0 belongs to the copy already added, hence i + 1. With step 40, right 2 and left 1 the
  // cells lie at 0, 40, 80 and -40.
  for (int i = 0; i < right; ++i) add({(i + 1) * step, offset});
  for (int i = 0; i < left; ++i) add({-(i + 1) * step, offset});
  rows_.push_back(std::move(row));
}

void ContourLayout::Build(zavizadu::DistribParam& settings, Pt base, double angle, double width, double height) {
  rows_.clear();
  if (contour_ == 0) return;
  // Probe, TestCell and LayRow read these members, so they are set before the first probe.
  base_ = base;
  angle_ = angle;
  width_ = width;
  height_ = height;
  const double step = ContourStep(settings, width);
  const double rowStep = RowStep(settings, height);
  Extents row0;
  // A failed cut leaves row 0 empty, yet its own copy and the rows beside it are still laid.
  Probe(base, row0);
  const int right0 = CopiesInExtent(row0.right, step), left0 = CopiesInExtent(row0.left, step);
  // An upper limit of rows per side: reach 300 with row step 40 gives 7 + 1 = 8. The loops below
  // usually end earlier, on an empty probe.
  const int estimate = probeHalfLength_ < 0 ? 0 : static_cast<int>(std::trunc(probeHalfLength_ / rowStep)) + 1;
  appbase::BeginProgress((2 * estimate + right0 + left0) * 4 + 10, kStrCalculating);
  LayRow(0, right0, left0, step);
  for (const double sign : {1.0, -1.0}) {
    for (int k = 1; k <= estimate; ++k) {
      const double offset = k * rowStep * sign;
      // The side is expressed by turning the angle, so the distance passed is positive; LayRow
      // still gets the signed offset.
      const Pt origin = std::fabs(offset) > kNoOffset ? PolarPoint(base, angle + 90.0 * sign, std::fabs(offset)) : base;
      Extents extents;
      // A row that meets nothing ends its side, even where a later one would meet the contour again.
      if (!Probe(origin, extents)) break;
      const int right = CopiesInExtent(extents.right, step), left = CopiesInExtent(extents.left, step);
      if (right == 0 && left == 0) break;
      LayRow(offset, right, left, step);
    }
  }
  appbase::EndProgress();
}

std::vector<Pt> ContourLayout::Positions(bool insideOnly) const {
  std::vector<Pt> positions;
  for (const ContourRow& row : rows_) {
    for (const ContourCell& cell : row.cells) {
      if (cell.fit == CellFit::kInside || (cell.fit == CellFit::kCrossing && !insideOnly)) positions.push_back(cell.local);
    }
  }
  return positions;
}

}  // namespace distribu
