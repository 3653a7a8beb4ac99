#pragma once

#include <initializer_list>
#include <vector>

#include "manway/cover/lid.h"
#include "hostapi/records.h"

// What the cover's drawing routines share. Side and section routines draw one half of the profile
// for a side s (+1 or -1): every y is multiplied by s. Face routines draw the whole face about the
// origin. x runs along the cover's axis.

namespace manway::cover {

inline constexpr int kMain = 1;
inline constexpr int kThin = 2;
inline constexpr int kAxis = 3;
inline constexpr int kHidden = 4;

struct Pt {
  double x;
  double y;
};

class Painter {
 public:
  Painter(const TLid& lid, int side) : lid(lid), p(lid.Part()), s(side) {}

  // A segment of the half on this side.
  void Seg(double x1, double y1, double x2, double y2, int style = kMain) const;
  // Consecutive segments through the points.
  void Chain(std::initializer_list<Pt> points, int style = kMain) const;
  void Chain(const std::vector<Pt>& points, int style = kMain) const;
  void ArcByPoint(double xc, double yc, double r, double x1, double y1, double x2, double y2, int direction,
                  int style = kMain) const;
  // Opens a hatch of the cover's step at the angle; false when the host made none.
  bool Hatch(double angle, double x0 = 0, double y0 = 0) const;
  void EndHatch() const;

  const TLid& lid;
  const LidPart& p;
  int s;
  int Execution() const { return lid.Execution(); }
  bool Section() const { return lid.View() == boltset::kViewSection; }
  bool Inner() const { return lid.InnerPart(); }
  bool AxisFlag() const { return lid.AxisFlag(); }
};

// The point (0, r) turned about the origin by phi degrees (the host's Rotate).
dt::MathPoint FacePoint(double r, double phi);
// The angle of hole i of n: 360 i / n.
double HoleAngle(int i, int n);
// The face view's n bolt holes of the radius on the circle D1, each with its radial centre line
// when axes is set.
void BoltHoles(const LidPart& p, double radius, bool axes);

// Kind 0, OST 26-2008-83.
void DrawCover2008(const Painter& pen);
void HatchCover2008(const Painter& pen);
void DrawCoverOutline2008(const Painter& pen);
void DrawCoverFace2008(const TLid& lid);
void DrawCoverBack2008(const TLid& lid);
void DrawCoverCircle(const TLid& lid);
// The half profile of an execution on the side +1, from the axis at the contact face round the rim
// to the axis at the back: what the section, the hatch and the outline walk.
std::vector<Pt> Profile2008(const LidPart& p, int execution);
// The groove of execution 4 in the face x = 4 - b1 (sections and outlines).
void DrawGroove2008(const Painter& pen);
// Where the inner bolt-hole wall of execution 4 ends: on the chamfer when the holes reach it.
double HoleWallEnd2008(const LidPart& p);

// Kind 1, OST 26-2009-83.
void DrawCover2009(const Painter& pen);
void DrawCoverSection2009(const Painter& pen);
void DrawCoverFace2009(const TLid& lid);
void DrawCoverBack2009(const TLid& lid);

// Kind 2, OST 26-2095-83.
void DrawCover2095(const Painter& pen);
void DrawCoverFace2095(const TLid& lid);
void DrawCoverBack2095(const TLid& lid);

}  // namespace manway::cover
