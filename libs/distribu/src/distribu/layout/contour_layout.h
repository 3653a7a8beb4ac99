#pragma once

#include <vector>

#include "hostapi/types.h"
#include "distribu/slab/slab_area.h"
#include "zavizadu/plate_param.h"

// The contour layout of copies of a picked object: the closed contour round the object's base point is
// filled with rows of copies along the layout angle. Each row is probed against the contour for how far
// it reaches either way; each copy is tested as a rectangle of the object's size against the contour and
// is then outside (never shown), inside, or crossing (shown unless only copies wholly inside are).
namespace distribu {

// The step along a row (never below the object's width) and between rows (never below its height).
// Computing the row step copies the distance into dDistBeetwenObjY, as the caller's block expects.
double ContourStep(zavizadu::DistribParam& settings, double width);
double RowStep(const zavizadu::DistribParam& settings, double height);
// The copies a probe extent holds: none up to 0.1, else trunc(extent / step) + 1.
int CopiesInExtent(double extent, double step);

enum class CellFit { kOutside, kInside, kCrossing };

struct ContourCell {
  Pt local;  // in the layout's own frame
  CellFit fit = CellFit::kOutside;
};

struct ContourRow {
  double offset = 0;  // across the layout angle
  std::vector<ContourCell> cells;  // the row's own copy first, then the positive side, then the negative
};

class ContourLayout {
 public:
  ContourLayout() = default;
  ContourLayout(const ContourLayout&) = delete;
  ContourLayout& operator=(const ContourLayout&) = delete;
  ~ContourLayout();

  // The contour round the base point, found with the source moved out of the way; message 1006 and
  // false when there is none or its box is smaller than the object.
  bool FindContour(dt::reference source, Pt base, double width, double height);
  // Lays the rows anew: row 0 through the base point, then rows up and down until a row's probe meets
  // nothing. Progress goes to the window the frame installed
  // (appbase/host/progress_steps.h).
  void Build(zavizadu::DistribParam& settings, Pt base, double angle, double width, double height);
  // The copies shown: inside ones, and crossing ones unless only copies wholly inside are asked for.
  std::vector<Pt> Positions(bool insideOnly) const;
  int Shown(bool insideOnly) const { return static_cast<int>(Positions(insideOnly).size()); }
  const std::vector<ContourRow>& Rows() const { return rows_; }
  bool HasContour() const { return contour_ != 0; }
  // The contour the host made for the search goes again; the rows are emptied.
  void Reset();

 private:
  struct Extents {
    double right = 0, left = 0;
  };
  bool Probe(Pt origin, Extents& extents) const;
  CellFit TestCell(Pt position) const;
  void LayRow(double offset, int right, int left, double step);

  dt::reference contour_ = 0;
  double probeHalfLength_ = 0;
  Pt base_{};
  double angle_ = 0;
  double width_ = 0, height_ = 0;
  std::vector<ContourRow> rows_;
};

}  // namespace distribu
