#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace valvia {

// A fixed outline: a drawing of constant coordinates that a view places at an anchor or mirrors into
// a quadrant. The outlines live in plain text (one primitive a line) compiled into the library.
enum class OutlineKind : unsigned char {
  Line,         // x1 y1 x2 y2
  Stretch,      // a line whose end (x2, y2) rises with the caller's lengthening t
  Arc,          // centre x, y, radius, start and end angle (degrees), direction
  Circle,       // centre x, y, radius
  Ellipse,      // centre x, y, semi-axes a, b, rotation of a from +x (by record)
  EllipticArc,  // centre x, y, a, b, rotation, start and end angle from the first axis (by record)
  Rectangle,    // corner x, y, angle of the sides, first and second side (by record)
  Polygon,      // vertex count, centre x, y, angle, radius, 1 on the circle / 0 about it (by record)
  Contour,      // opens a contour of the style: the lines up to EndContour are its segments
  EndContour,
  Detail,       // draws the detail outline `detail` here
  Macro,        // opens a macro object nested in the element's: what follows up to EndMacro is its parts
  EndMacro,
};

// The kinds a detail outline draws: exactly one of these record primitives.
bool IsRecordKind(OutlineKind kind);

struct OutlinePrimitive {
  OutlineKind kind = OutlineKind::Line;
  int style = 1;      // 1 main, 2 thin, 3 axial, 4 dashed
  double v[7] = {};   // the kind's numbers in the order above
  int direction = 1;  // arcs: +1 counter-clockwise, -1 clockwise
  std::string detail; // Detail: the outline it draws
};

struct Outline {
  std::string name;
  std::vector<OutlinePrimitive> primitives;
};

// Limits a text is held to: nothing a reader builds grows past them.
inline constexpr std::size_t kMaxOutlineText = 1 << 20;
inline constexpr std::size_t kMaxOutlinePrimitives = 2000;
inline constexpr std::size_t kMaxOutlineName = 64;
inline constexpr double kMaxOutlineCoordinate = 100000;
inline constexpr int kMinContourLines = 2;
inline constexpr int kMaxContourLines = 22;
inline constexpr int kMaxPolygonCount = 64;

struct OutlineError {
  int line = 0;  // 1-based; 0 for the text as a whole
  std::string message;
};

// Reads outline text:
//   # comment
//   outline NAME
//   line STYLE x1 y1 x2 y2
//   stretch STYLE x1 y1 x2 y2
//   arc STYLE xc yc r a1 a2 ccw|cw
//   circle STYLE xc yc r
//   ellipse STYLE xc yc a b rotation
//   earc STYLE xc yc a b rotation a1 a2 ccw
//   rect STYLE x y angle first second
//   polygon STYLE count xc yc angle radius 0|1
//   contour STYLE ... endcontour
//   detail NAME
//   macro ... endmacro
//   end
// Numbers have at most two decimals; styles are 1, 2, 3 or 4; radii and semi-axes are positive; names are
// unique letters, digits and '_'. A contour holds 2 to 22 main lines of its style, each starting where
// the one before ended, and is closed before the outline ends; contours do not nest. A macro holds
// lines, arcs and circles, is closed before the outline ends and does not nest. A detail names an
// outline of the text that draws exactly one record primitive (ellipse, earc, rect, polygon) and that
// no other call names. Anything else is refused with the line and what is wrong.
struct OutlineReadResult {
  std::vector<Outline> outlines;
  std::optional<OutlineError> error;
};
OutlineReadResult ReadOutlines(std::string_view text);

// The outline's extent with its arcs, circles and record shapes at their true reach; details are not
// followed (ExtentWithDetails does, with the outlines they are found among).
struct OutlineExtent {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
};
OutlineExtent ExtentOf(const Outline& outline, double stretch = 0);
// The points a record shape runs through in order: rectangle and polygon corners, ellipse and
// elliptic-arc points a degree apart (empty for other kinds).
std::vector<std::pair<double, double>> ShapePoints(const OutlinePrimitive& p);
OutlineExtent ExtentWithDetails(const Outline& outline, const std::vector<Outline>& among);

}  // namespace valvia
