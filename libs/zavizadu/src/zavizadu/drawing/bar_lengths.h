#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/catalogue/spec_items.h"
#include "zavizadu/drawing/shape_outline.h"
#include "zavizadu/base/element_records.h"
#include "appbase/host/obj_walkers.h"

// Bars cut by the formwork outline keep only their pieces inside it: their lengths are measured
// back from the drawing into the bar records and their specification data.
namespace zavizadu {

// The summed length of the line segments of a group (a bar's macro).
class CBarLengthWalker : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;

  double total = 0.0;
  int counted = 0;
  std::vector<double> lengths;
};

// A bar of summed length 1 or less is removed; one whose length differs from its group's by more
// than 1 gets that length and its specification data anew.
class CBarLengthUpdater : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;
  // Walks the macros of the group; `items` is the dialog's specification bookkeeping, reset first.
  void Run(const appbase::DocumentDriver& document, dt::reference group, CGridParam* record, bool update,
           CSpecItemList* items = nullptr);

  int removed = 0;
  int updated = 0;

 private:
  CGridParam* record_ = nullptr;
  bool update_ = false;
};

// Index of the first point whose x (y in view 2) lies within 0.1 of the given one, -1 for none.
int FindCoordinate(const std::vector<OutlinePoint>& points, double x, double y, int view, bool& notFound);

}  // namespace zavizadu
