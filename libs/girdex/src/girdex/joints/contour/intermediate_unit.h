#pragma once

#include "girdex1/attr_types.h"
#include "girdex/joints/base/base_unit.h"

namespace girdex {
class Profile;
}

// The base of the joints whose plate is a closed contour drawn around the attach point (the shoe
// and the gusset joints): finding, picking and marking the contour, and the members' crossings of it.
namespace girdex {

inline constexpr double kContourMarkKey = girdex1::attr::kContourMark;  // the joint id on its contour

// Whether the contour object's pieces run round without a gap.
bool ContourClosed(dt::reference contour);
// A closed contour of the view that holds the point (on its line counts as inside).
bool ContourHolds(dt::reference contour, double x, double y, dt::reference view, bool checkView);

class IntermediateUnit : public BaseUnit {
 public:
  using BaseUnit::BaseUnit;

  bool PickPoint() override;
  // The derived joint's veto on a contour that qualified.
  virtual bool AcceptContour(dt::reference /*candidate*/) { return true; }

  bool FindContour();
  void MarkContour();
  void ClearContourMarks();
  bool FindOwnContour();
  // 0, 1 or 2: how often the curve meets the contour.
  int CountContourCrossings(dt::reference curve) const;
  // The dialog's new contour, picked at a point near it: see BaseUnit.
  bool RepickContour() override;
  void ReleaseContour() override;
  // Whether a hole this joint put on the member lies outside the contour or nearer to it than the
  // clearance.
  bool HolesOutsideContour(Profile& member, double clearance) const;
  // The contour carried into a detail document: handed over here, taken there with the attach
  // point moved to the new document's origin.
  void CopyContourToClipboard() const;
  bool PasteContour();

 private:
  // Asks for a contour until a qualifying one is picked; false when cancelled.
  bool PickContour(int prompt);
};

}  // namespace girdex
