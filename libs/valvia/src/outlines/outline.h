#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valvia {

// A fixed outline: a drawing of constant coordinates that a view places at an anchor or mirrors into
// a quadrant. The outlines live in plain text (one primitive a line) compiled into the library.
enum class OutlineKind : unsigned char {
  Line,     // x1 y1 x2 y2
  Stretch,  // a line whose end (x2, y2) rises with the caller's lengthening t
  Arc,      // centre x, y, radius, start and end angle (degrees), direction
  Circle,   // centre x, y, radius
};

struct OutlinePrimitive {
  OutlineKind kind = OutlineKind::Line;
  int style = 1;      // 1 main, 2 thin, 3 axial
  double v[5] = {};   // the kind's numbers in the order above
  int direction = 1;  // arcs: +1 counter-clockwise, -1 clockwise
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
//   end
// Numbers have at most two decimals; styles are 1, 2 or 3; radii are positive; names are unique
// letters, digits and '_'. Anything else is refused with the line and what is wrong.
struct OutlineReadResult {
  std::vector<Outline> outlines;
  std::optional<OutlineError> error;
};
OutlineReadResult ReadOutlines(std::string_view text);

// The outline's extent with its arcs and circles at their true reach.
struct OutlineExtent {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
};
OutlineExtent ExtentOf(const Outline& outline, double stretch = 0);

}  // namespace valvia
