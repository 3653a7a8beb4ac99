#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "hostapi/types.h"
#include "host/model/object.h"

// What a document looks like, in sheet millimetres with y up: paths, fills, texts and clips. The
// layout computes it (and tests read it); the painter only replays it through cairo.

namespace host::render {

struct PathOp {
  enum Kind { kMove, kLine, kArc, kCurve, kClose } kind = kMove;
  Pt p;           // move, line, curve: the end point
  Pt c1, c2;      // curve: control points
  Pt centre;      // arc
  double r = 0;   // arc
  double a1 = 0, a2 = 0;  // arc: degrees, from a1 to a2
  bool ccw = true;        // arc direction
};

// An arc joins the current point to its start with a line, as in cairo.
struct Path {
  std::vector<PathOp> ops;
  void MoveTo(Pt p) { Add(PathOp::kMove).p = p; }
  void LineTo(Pt p) { Add(PathOp::kLine).p = p; }
  void CurveTo(Pt c1, Pt c2, Pt p) {
    PathOp& op = Add(PathOp::kCurve);
    op.c1 = c1;
    op.c2 = c2;
    op.p = p;
  }
  void Arc(Pt centre, double r, double a1, double a2, bool ccw) {
    PathOp& op = Add(PathOp::kArc);
    op.centre = centre;
    op.r = r;
    op.a1 = a1;
    op.a2 = a2;
    op.ccw = ccw;
  }
  void Close() { Add(PathOp::kClose); }
  bool empty() const { return ops.empty(); }

 private:
  PathOp& Add(PathOp::Kind kind) {
    PathOp& op = ops.emplace_back();
    op.kind = kind;
    return op;
  }
};

// A rectangle of the sheet, mm: what can be seen of a page.
struct Area {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(Pt p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

enum class Dash { kSolid, kDashed, kDashDot, kPattern };

struct Pen {
  double width = 0.25;  // mm
  Dash dash = Dash::kSolid;
  std::uint32_t rgb = 0;
  // kPattern: dash and gap lengths in turn, mm (a style of a curve-style library).
  std::array<double, 4> pattern{};
  int patternCount = 0;
};

struct Stroke {
  Path path;
  Pen pen;
};

// The colour of the paper every page is painted on first (a fill in the paper's colour takes it).
inline constexpr std::uint32_t kPaperRgb = 0xFFFFFF;

struct Fill {
  Path path;
  std::uint32_t rgb = 0;
};

// One run of text on a base line: p is the left end of the base line, height the capital height.
struct TextRun {
  Pt p;
  double angle = 0;  // degrees
  double height = 3.5;
  double widthFactor = 1;
  std::string text;
  double width = 0;  // mm along the base line, as laid out
};

// Everything up to the matching Unclip is drawn inside the path (even-odd).
struct Clip {
  Path path;
};
struct Unclip {};

struct DisplayItem {
  using Shape = std::variant<Stroke, Fill, TextRun, Clip, Unclip>;
  Shape shape;
  dt::reference object = 0;  // the document object it shows, 0 for the sheet's own parts
  int stampCell = 0;         // the title block cell whose text it is
};

struct DisplayList {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the page, sheet mm
  std::vector<DisplayItem> items;

  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
};

// Where the layout puts its items, in drawing order: a display list, or a painter that draws them as
// they come (a large document then never holds its whole picture in memory).
class DisplaySink {
 public:
  virtual ~DisplaySink() = default;
  virtual void Add(DisplayItem item) = 0;
};

}  // namespace host::render
