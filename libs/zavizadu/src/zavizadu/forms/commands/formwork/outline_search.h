#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/formwork/formwork_entry.h"
#include "appbase/host/obj_walkers.h"

// The outline of a free formwork top view: the view copied into a scratch document at the origin and
// the closed contour the host finds round a point inside it.
namespace zavizadu {

// Sorts a top view's objects by type. Collect mode gathers every object but macros of library objects
// (deleted: bars and the like are no outline) into one temporary group and stops at a contour object;
// check mode tells whether the first object met, macros descended, is a contour object.
class CTypeFilterWalker : public appbase::CObjWalker {
 public:
  enum class Mode { kCollect, kCheck };
  explicit CTypeFilterWalker(Mode mode) : mode_(mode) {}
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;

  dt::reference group = 0;  // collect mode: the temporary group of the gathered objects
  bool found = false;       // check mode: a contour object was met

 private:
  Mode mode_;
};

// Whether an object of that host type is a contour object (a rectangle of 3 or a host contour).
bool IsContourObjectType(int type);

enum class OutlineSearch {
  kNothing,          // no top view to search
  kNoOutlineNeeded,  // the top view is a contour or a plain rectangle, or taken as it is
  kOutline,          // a top view was gathered (the outline found round its reference point when any)
};

// The top view of the formwork's views (collected from the formwork object when the top view is
// missing) copied to the origin of the drawing document with its macro's placement undone; the closed
// contour round its reference point, or round a point 1 mm inside the element nearest to it, pasted
// there too as `outline` (0 when none encloses). The user's drawing is left as it was and is the
// active document again after.
OutlineSearch CaptureOutline(bool useAsIs, const appbase::DocumentDriver& document, dt::reference formwork,
                             dt::reference& topView, dt::reference& outline, ViewRefs& views);

// The entry's top view in the drawing document from its source top view through CaptureOutline: the
// gathered view, its outline and the corners of the record's length and width (the view's box without
// them) as its markers. False (nothing changed) when no view was gathered.
bool TakeOutlineTopView(const appbase::DocumentDriver& source, CFormworkEntry& entry);

}  // namespace zavizadu
