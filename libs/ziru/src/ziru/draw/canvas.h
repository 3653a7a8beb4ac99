#pragma once

#include <string>
#include <vector>

// What an element draws with. The element drawings speak to this seam only: HostCanvas hands the
// primitives to the host, tests record them. Calls the host does not have yet (elliptic arcs by
// record) live behind it, so an element never changes when the host gains them.

namespace ziru {

inline constexpr int kStyleMain = 1;
inline constexpr int kStyleThin = 2;
inline constexpr int kStyleAxis = 3;
inline constexpr int kStylePointMark = 5;
inline constexpr int kStyleBreak = 11;

struct Pt {
  double x = 0, y = 0;
};

// An elliptic arc: centre, semi-axes along x and y, rotation, start and end angles (degrees,
// counter-clockwise from the x semi-axis), as the host's 60-byte record holds it.
struct EllipticArc {
  double xc = 0, yc = 0, a = 0, b = 0;
  double rotation = 0, angle1 = 0, angle2 = 0;
  int direction = 1;
  int style = kStyleMain;
};

// A circular arc about a centre from one point to another, counter-clockwise (1) or clockwise (-1).
struct CircularArc {
  Pt centre;
  double r = 0;
  Pt from, to;
  int direction = 1;
  int style = kStyleMain;
};

// A radius dimension: its line from the centre at `angle` degrees.
struct RadiusDim {
  Pt centre;
  double r = 0;
  double angle = 0;
  bool measured = true;  // false: `text` is shown instead of the value
  std::string text;
  bool diameter = false;  // a diameter dimension of the circle
  std::string prefix;     // shown before the measured value ("8 отв. ")
  // What the 57-byte record carries for the host's placement: the text part's style and argument,
  // the second arrow byte, the leader's length and the i32 after it.
  int textStyle = 3;
  int textArgument = 0;
  int firstArrow = 1;
  int secondArrow = 0;
  int length = 20;
  int afterLength = 0;
  // Measured: one line whose only item has no text, flagged 0x11 and carrying this value (with the
  // prefix flag); 0 for none.
  int itemValue = 0;
  // Not measured: the text goes as a prefix of its own size (flags 0) instead of a text line.
  bool textAsPrefix = false;
};

// An angular dimension about a centre from direction a1 to a2 (degrees, counter-clockwise).
struct AngleDim {
  Pt centre;
  double radius = 0, a1 = 0, a2 = 0;
  bool measured = true;
  std::string text;
};

// The measured angle from a1 to a2 about the centre, its arc at the radius.
inline AngleDim AngleAbout(Pt centre, double radius, double a1, double a2) {
  AngleDim a;
  a.centre = centre;
  a.radius = radius;
  a.a1 = a1;
  a.a2 = a2;
  return a;
}

// A linear dimension as the element asks for it (the host's record is built from this).
struct LinearDim {
  bool vertical = false;
  bool aligned = false;  // along the line through the two points
  Pt p1, p2;
  double offset = 0;     // shifts the dimension line along y (horizontal) or x (vertical)
  int arrows = 1;
  double height = 5;
  bool measured = true;  // false: `text` is shown instead of the value
  std::string text;
  int textArgument = 0;
  std::string prefix;  // shown before the measured value ("20 отв. ")
  // Values the record carries for the host's placement of the text: the i32 after the arrows, and
  // (horizontal only) the i32 at drawing byte 9 and the one at byte 21 (p12 cut to an integer).
  int afterArrows = 0;
  int p11 = 0;
  double p12 = 0;
  // A vertical dimension's own text item: flagged 0x11 and carrying this value when not 0.
  int item = 0;

  // The measured value, or (a sample's size) the letter in its place.
  void MeasuredOr(bool measure, const char* letter) {
    measured = measure;
    if (!measure) text = letter;
  }
};

// A dimension from p1 to p2 with its line `offset` off them, the rest at the defaults.
inline LinearDim DimBetween(bool vertical, Pt p1, Pt p2, double offset, int arrows = 1) {
  LinearDim d;
  d.vertical = vertical;
  d.p1 = p1;
  d.p2 = p2;
  d.offset = offset;
  d.arrows = arrows;
  return d;
}

// A hole's callout: a circle dimension from the circle of radius r about the centre at `angle`
// degrees, a leader of length `shelf` and its shelf to the side `direction` (+1 right, -1 left, 0
// none), reading the text ("4 отв. ") and then the measured diameter, with the diameter sign when
// `textArgument` is 1 (a thread's callout, "2 отв. M", goes without).
struct Callout {
  Pt centre;
  double r = 0, shelf = 0, angle = 0;
  int textArgument = 0, direction = 1;
  std::string text;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Line(Pt a, Pt b, int style) = 0;
  virtual void Arc(const EllipticArc& arc) = 0;
  virtual void CircArc(const CircularArc& arc) = 0;
  virtual void Circle(Pt centre, double r, int style) = 0;
  virtual void PointMark(Pt p, int style) = 0;
  virtual void Text(Pt p, double height, const std::string& text) = 0;
  virtual void Polyline(const std::vector<Pt>& points, int style) = 0;
  // Primitives between BeginHatch and EndHatch are the hatch's boundary.
  virtual void BeginHatch(double angle, double step) = 0;
  virtual void EndHatch() = 0;
  // Hatches the closed areas around the points among what the element has drawn so far (a section
  // whose regions the drawing does not walk itself).
  virtual void HatchAround(const std::vector<Pt>& points, double angle, double step) {
    (void)points, (void)angle, (void)step;
  }
  virtual void Dimension(const LinearDim& dim) = 0;
  virtual void Radius(const RadiusDim& dim) = 0;
  virtual void Angle(const AngleDim& dim) = 0;
  virtual void Leader(const Callout& callout) { (void)callout; }
};

// The corner where the line through (x1, y1) at angle1 meets the line through (x2, y2) at angle2
// (degrees): both segments up to it drawn in the style (not for kCornerOnly), the corner written out.
// False for parallel lines, which leave the outputs as they were.
inline constexpr int kCornerOnly = 0x8000;
bool DrawCorner(Canvas* canvas, double x1, double y1, double angle1, double x2, double y2, double angle2, int style,
                double* x, double* y);

// The zig-zag break line from (x, y1) to (x, y2), amplitude 1.
std::vector<Pt> BreakLinePoints(double x, double y1, double y2);
void DrawBreakLine(Canvas& canvas, double x, double y1, double y2, int style);

}  // namespace ziru
