#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/base/element_records.h"

// The dimension chains of the reinforcement preview: the texts tell the layout of the bars by the
// counting rules of drawing/bar_runs.h. Every routine draws into one dimension group of the view.
namespace zavizadu {

enum class ChainKind { kFull = 1, kPlain = 2, kChain = 3 };

struct RunChain {
  int orientation = 0;  // 0: bars along y, the chain along x; 1: bars along x, the chain along y
  bool fromStart = true;
  bool fromEnd = false;
  int diameter = 0;
  int step = 0;
  double minShare = 0.0;
  double coverF = 0.0, coverG = 0.0;
  int showForm = 0;
  double outletStart = 0.0, outletEnd = 0.0;
  double offsetStart = 0.0, offsetEnd = 0.0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ChainKind kind = ChainKind::kFull;
  bool first = true;
  bool last = true;
};

class CDimensionChains {
 public:
  CDimensionChains(appbase::DocumentDriver document, double scale) : document_(std::move(document)), scale_(scale) {}

  void DrawRunDimensions(const RunChain& chain);
  dt::reference DrawCageDimensions(double w, double h, bool fromLeft, bool fromRight, CSkeletonParam& record,
                                   double minShare, bool topView, int showForm);
  // The cross section of a cage (w across, h up): the longitudinal bars along the width with the legs of
  // the stirrups up the height, and the side bars up the height (while a step of them fits) with the
  // legs across the width.
  dt::reference DrawCageSectionDimensions(double w, double h, CSkeletonParam& record, double minShare, bool simplified,
                                          int showForm);
  dt::reference DrawMeshDimensions(double w, double h, bool fromLeft, bool fromRight, bool fromBottom, bool fromTop,
                                   const CArmParam& first, const CArmParam& second, double minShare, int cover,
                                   int showForm);
  dt::reference DrawMeshSectionDimensions(bool mirror, bool frontView, double w, double h, bool fromLeft,
                                          bool fromRight, bool fromBottom, bool fromTop, const CArmParam& first,
                                          const CArmParam& second, double minShare, int cover1, int cover2,
                                          int showForm);
  dt::reference DrawOpeningDimensions(int view, double a, double b, bool fromLeft, bool fromRight,
                                      const CAmbrasureParam& record, double minShare);

  // The group of the current view; a mesh keeps its own while it exists.
  dt::reference group = 0;
  // The box of the formwork contour the mesh plan sets.
  double contourBox[4] = {0, 0, 0, 0};
  // Set when the mesh section forgets the cover line of the slide window.
  bool coverLineForgotten = false;

 private:
  void OpenGroup();
  void Add(dt::reference dimension);
  void Value(bool a, bool b, double x1, double y1, double x2, double y2, double offset, double value);
  void Text(bool a, bool b, double x1, double y1, double x2, double y2, double offset, const std::string& text);
  void OpeningPlanChain(bool below, double a, double b, bool fromLeft, bool fromRight, const CAmbrasureParam& r,
                        double minShare);
  void OpeningSectionChain(int view, double a, double b, bool fromLeft, bool fromRight, const CAmbrasureParam& r,
                           double minShare);

  appbase::DocumentDriver document_;
  double scale_ = 1.0;
};

}  // namespace zavizadu
