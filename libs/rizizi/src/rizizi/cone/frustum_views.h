#pragma once

#include "rizizi/cone/cone_geometry.h"
#include "hostapi/types.h"

// The two views the conical branch pipes of types 1 and 4 share: the main view of the frustum (with
// the plan of a sector below it) and the flat pattern with its dimensions.

namespace rizizi {

struct FrustumMainView {
  double R1 = 0;  // bottom outer radius
  double r1 = 0;  // top outer radius (the full cone: its wall's half-width at the apex)
  double H = 0;
  double S = 0;
  double alpha = 0;  // half apex angle
  double scale = 1;
  bool wall = true;
  bool section = false;
  bool sector = false;
  double C = 180;
  bool apex = false;  // the full cone: its sector plan has no inner arc of the top wall
};
void DrawFrustumMainView(const FrustumMainView& v);

struct ArcSteps {
  int count = 0;
  double step = 0;
};

struct FrustumDevelopmentView {
  FrustumPattern pattern;  // outer radius R, inner r, half angle theta of the neutral layer
  double S = 0;
  double scale = 1;
  bool curveDims = false;
  bool below = true;  // chain dimensions from the arc's lowest line, else from its chord
  bool innerChain = true;
  ArcSteps inner;
  ArcSteps outer;
};
// Radius (sheet mm) of the development angle's arc for inner and outer radii rd, Rd at scale s: never
// below a readable minimum, and inside the pattern.
double AngleArcRadius(double rd, double Rd, double s);

// Draws the pattern; its outline is a stored group whose area (mm2) is returned when `measure` is
// set (0 when the host cannot give it).
double DrawFrustumDevelopment(const FrustumDevelopmentView& v, bool measure);

}  // namespace rizizi
