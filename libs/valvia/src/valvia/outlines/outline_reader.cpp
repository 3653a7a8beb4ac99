/*
 * Parses the outline text into primitives and measures them. ReadOutlines makes one pass over the
 * lines, tracking the open outline, contour and macro, and checks the detail calls once all names
 * are known; the first fault empties the result. ExtentOf, ShapePoints and ExtentWithDetails then
 * work on the parsed primitives in the outline's own coordinates. They rely on what the reader has
 * checked, such as positive semi-axes and at least three polygon vertices, and do not test it
 * again.
 */
#include "valvia/outlines/outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/codepage.h"

namespace valvia {
namespace {

// Splits at runs of spaces and tabs, so no token is empty. The views point into the text being
// read and last only as long as it does.
std::vector<std::string_view> OutlineTokens(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// A decimal number with at most two decimals: [-]digits[.d[d]].
bool OutlineNumber(std::string_view t, double& out) {
  // At least one digit must stand before the point and one after it: \".5\", \"5.\" and \"+5\" are
  // refused, \"-0.5\" is taken.
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && t[i] == '-') negative = true, ++i;
  const std::size_t intStart = i;
  double value = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    // Seven digits at most, leading zeros included, which keeps the sum small however long the
    // token is. The real range check comes at the end.
    if (i - intStart >= 7) return false;
    value = value * 10 + (t[i] - '0');
    ++i;
  }
  if (i == intStart) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    const std::size_t fracStart = i;
    double scale = 0.1;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      value += (t[i] - '0') * scale;
      scale /= 10;
      ++i;
    }
    if (i == fracStart || i - fracStart > 2) return false;
  }
  if (i != t.size()) return false;
  // Rounded to hundredths so that "0.1" is the same double however it was summed.
  value = std::round(value * 100) / 100;
  out = negative ? -value : value;
  // The limit itself is allowed. A number beyond it has already been written to out, so out counts
  // only when the result is true.
  return std::fabs(out) <= kMaxOutlineCoordinate;
}

bool OutlineName(std::string_view t) {
  if (t.empty() || t.size() > kMaxOutlineName) return false;
  for (char c : t) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

struct OutlineKindSpec {
  std::string_view word;
  OutlineKind kind;
  std::size_t numbers;
  bool direction;  // a trailing ccw or cw
};
// The numbers land in v in the order written. Line and stretch: two points. Arc: centre, radius,
// start and end angle. Circle: centre, radius. Ellipse: centre, two semi-axes, angle of the first
// axis; earc adds its two end angles. Rect: corner, angle, two sides. Polygon: count, centre,
// angle, radius, flag. The drawing and measuring code indexes v by this layout.
constexpr OutlineKindSpec kOutlineKinds[] = {
    {"line", OutlineKind::Line, 4, false},
    {"stretch", OutlineKind::Stretch, 4, false},
    {"arc", OutlineKind::Arc, 5, true},
    {"circle", OutlineKind::Circle, 3, false},
    {"ellipse", OutlineKind::Ellipse, 5, false},
    {"earc", OutlineKind::EllipticArc, 7, true},
    {"rect", OutlineKind::Rectangle, 5, false},
    {"polygon", OutlineKind::Polygon, 6, false},
};

// What a kind's numbers must satisfy beyond being numbers; empty when they do.
std::string OutlineShapeFault(const OutlinePrimitive& p) {
  switch (p.kind) {
    case OutlineKind::Arc:
    case OutlineKind::Circle:
      return p.v[2] > 0 ? "" : "the radius must be positive";
    case OutlineKind::Ellipse:
    case OutlineKind::EllipticArc:
      return p.v[2] > 0 && p.v[3] > 0 ? "" : "the semi-axes must be positive";
    case OutlineKind::Rectangle:
      return p.v[3] > 0 && p.v[4] > 0 ? "" : "the sides must be positive";
    case OutlineKind::Polygon:
      // The number format allows decimals, so 6.5 gets this far and is refused here, while 6.00
      // passes as 6.
      if (p.v[0] != std::floor(p.v[0]) || p.v[0] < 3 || p.v[0] > kMaxPolygonCount)
        return "a polygon has a whole count of 3 to 64 vertices";
      if (!(p.v[4] > 0)) return "the radius must be positive";
      return p.v[5] == 0 || p.v[5] == 1 ? "" : "the polygon's flag is 0 or 1";
    default:
      return "";
  }
}

// A contour being read: where it began and where its last line ended. A plain flag, not std::optional:
// GCC 12 at -O2 takes an engaged optional's members for uninitialised.
struct OpenContour {
  bool open = false;
  // The line of the opening word, reported when the outline ends with the contour still open.
  int line = 0;
  int style = 1;
  int lines = 0;
  double endX = 0, endY = 0;
};

// A detail may name an outline that comes later in the text, so the calls are kept with their
// lines and checked after the last line is read.
struct DetailCall {
  std::string name;
  int line = 0;
};

}  // namespace

// These are the kinds a detail may draw and a macro may not hold. ShapePoints can turn each of
// them into points.
bool IsRecordKind(OutlineKind kind) {
  return kind == OutlineKind::Ellipse || kind == OutlineKind::EllipticArc || kind == OutlineKind::Rectangle ||
         kind == OutlineKind::Polygon;
}

OutlineReadResult ReadOutlines(std::string_view text) {
  OutlineReadResult result;
  // A failure leaves no outlines behind, so a caller gets the whole text or nothing. Messages that
  // use open->name are complete before the list is cleared, because they are built as arguments of
  // this call.
  auto fail = [&result](int line, std::string message) {
    result.outlines.clear();
    result.error = OutlineError{line, std::move(message)};
    return result;
  };
  if (text.size() > kMaxOutlineText) return fail(0, "the outline text is longer than 1 MB");
  std::set<std::string, std::less<>> names;
  // Points into result.outlines, which may move its elements when it grows. That is harmless
  // because a new outline is added only while this is null.
  Outline* open = nullptr;
  OpenContour contour;
  int macroOpenedAt = 0;  // the line of the open nested macro, 0 when none is open
  std::vector<DetailCall> calls;
  int lineNo = 0;
  int openedAt = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // When the last line has no newline, this puts pos past the end and the loop stops.
    pos = end + 1;
    ++lineNo;
    // Accepts Windows line ends. Just one carriage return is taken off; another one is refused
    // below as a control character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comment lines are checked too. Bytes from 0x80 up pass, so comments may hold UTF-8; the cast
    // keeps those bytes from counting as negative where char is signed.
    for (char c : line) {
      if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && c != '\t'))
        return fail(lineNo, "a control character in the line");
    }
    const auto tokens = OutlineTokens(line);
    // A '#' marks a comment only at the start of the first word. After a primitive it would count
    // as an extra token and be refused.
    if (tokens.empty() || tokens[0][0] == '#') continue;
    const std::string_view word = tokens[0];
    if (word == "outline") {
      if (open) return fail(lineNo, "outline " + open->name + " has no end before the next outline");
      if (tokens.size() != 2 || !OutlineName(tokens[1]))
        return fail(lineNo, "an outline needs one name of letters, digits and '_' (at most 64)");
      if (!names.emplace(tokens[1]).second) return fail(lineNo, "outline " + std::string(tokens[1]) + " is defined twice");
      result.outlines.push_back({std::string(tokens[1]), {}});
      open = &result.outlines.back();
      openedAt = lineNo;
      continue;
    }
    if (word == "end") {
      if (!open) return fail(lineNo, "end without an outline");
      if (tokens.size() != 1) return fail(lineNo, "end takes nothing after it");
      // Reports the line that opened the contour, not this one. A contour and a macro cannot both
      // be open, since each refuses the other.
      if (contour.open) return fail(contour.line, "the contour of " + open->name + " is not closed");
      if (macroOpenedAt) return fail(macroOpenedAt, "the macro of " + open->name + " is not closed");
      open = nullptr;
      continue;
    }
    if (word == "contour" || word == "endcontour" || word == "detail" || word == "macro" || word == "endmacro") {
      if (!open) return fail(lineNo, "a primitive outside an outline");
      // The markers and detail calls are stored as primitives, in order with the shapes, and count
      // towards the same limit.
      if (open->primitives.size() >= kMaxOutlinePrimitives)
        return fail(lineNo, "outline " + open->name + " has more than 2000 primitives");
      OutlinePrimitive p;
      if (word == "macro" || word == "endmacro") {
        if (tokens.size() != 1) return fail(lineNo, std::string(word) + " takes nothing after it");
        if (contour.open) return fail(lineNo, "a contour holds lines only");
        if (word == "macro") {
          if (macroOpenedAt) return fail(lineNo, "macros do not nest");
          p.kind = OutlineKind::Macro;
          macroOpenedAt = lineNo;
        } else {
          if (!macroOpenedAt) return fail(lineNo, "endmacro without a macro");
          p.kind = OutlineKind::EndMacro;
          macroOpenedAt = 0;
        }
      } else if (word == "contour") {
        if (contour.open) return fail(lineNo, "contours do not nest");
        if (macroOpenedAt) return fail(lineNo, "a macro holds lines, arcs and circles");
        if (tokens.size() != 2 || (tokens[1] != "1" && tokens[1] != "2" && tokens[1] != "3"))
          return fail(lineNo, "a contour takes its style, 1, 2 or 3");
        p.kind = OutlineKind::Contour;
        p.style = tokens[1][0] - '0';
        // Starts with no lines and remembers the style that each line of the contour must have.
        contour = OpenContour{true, lineNo, p.style};
      } else if (word == "endcontour") {
        if (!contour.open) return fail(lineNo, "endcontour without a contour");
        if (tokens.size() != 1) return fail(lineNo, "endcontour takes nothing after it");
        // The minimum can only be checked here. The maximum is already enforced as the lines come
        // in.
        if (contour.lines < kMinContourLines || contour.lines > kMaxContourLines)
          return fail(lineNo, "a contour holds 2 to 22 lines");
        p.kind = OutlineKind::EndContour;
        contour = OpenContour{};
      } else {
        if (contour.open) return fail(lineNo, "a contour holds lines only");
        if (macroOpenedAt) return fail(lineNo, "a macro holds lines, arcs and circles");
        if (tokens.size() != 2 || !OutlineName(tokens[1])) return fail(lineNo, "detail takes one outline name");
        p.kind = OutlineKind::Detail;
        p.detail = std::string(tokens[1]);
        calls.push_back({p.detail, lineNo});
      }
      open->primitives.push_back(std::move(p));
      continue;
    }
    const OutlineKindSpec* spec = nullptr;
    for (const auto& k : kOutlineKinds) {
      if (k.word == word) spec = &k;
    }
    if (!spec) return fail(lineNo, "unknown word '" + std::string(platform::Utf8FirstCharacters(word, 32)) + "'");
    if (!open) return fail(lineNo, "a primitive outside an outline");
    // The word, the style, the numbers and perhaps a direction: a circle needs 2 + 3 = 5 tokens,
    // an arc 2 + 5 + 1 = 8.
    const std::size_t wanted = 2 + spec->numbers + (spec->direction ? 1 : 0);
    if (tokens.size() != wanted)
      return fail(lineNo, std::string(word) + " takes a style and " + std::to_string(spec->numbers) + " numbers" +
                              (spec->direction ? " and ccw or cw" : ""));
    OutlinePrimitive p;
    p.kind = spec->kind;
    // A contour takes only styles 1 to 3 and its lines must match it, so style 4 occurs only
    // outside contours.
    if (tokens[1].size() != 1 || tokens[1][0] < '1' || tokens[1][0] > '4') return fail(lineNo, "the style is 1, 2, 3 or 4");
    p.style = tokens[1][0] - '0';
    for (std::size_t i = 0; i < spec->numbers; ++i) {
      if (!OutlineNumber(tokens[2 + i], p.v[i]))
        return fail(lineNo, "'" + std::string(platform::Utf8FirstCharacters(tokens[2 + i], 32)) +
                                "' is no number of at most two decimals within 100000");
    }
    if (const std::string fault = OutlineShapeFault(p); !fault.empty()) return fail(lineNo, fault);
    if (spec->direction) {
      const std::string_view dir = tokens.back();
      if (dir != "ccw" && dir != "cw") return fail(lineNo, "an arc ends with ccw or cw");
      p.direction = dir == "ccw" ? 1 : -1;
    }
    // Stretch lines pass this test, since they are not record shapes.
    if (macroOpenedAt && IsRecordKind(p.kind)) return fail(lineNo, "a macro holds lines, arcs and circles");
    if (contour.open) {
      if (p.kind != OutlineKind::Line) return fail(lineNo, "a contour holds lines only");
      if (p.style != contour.style) return fail(lineNo, "a contour's lines have its style");
      // Exact comparison works because OutlineNumber rounds to hundredths, so \"0.1\" and \"0.10\"
      // give the same double. Only the joints are compared; the last end need not meet the first
      // start.
      if (contour.lines > 0 && (p.v[0] != contour.endX || p.v[1] != contour.endY))
        return fail(lineNo, "a contour's line starts where the one before it ended");
      // Stops at the first line too many, so the error names that line and not the endcontour.
      if (++contour.lines > kMaxContourLines) return fail(lineNo, "a contour holds 2 to 22 lines");
      contour.endX = p.v[2], contour.endY = p.v[3];
    }
    if (open->primitives.size() >= kMaxOutlinePrimitives)
      return fail(lineNo, "outline " + open->name + " has more than 2000 primitives");
    open->primitives.push_back(p);
  }
  if (open) return fail(openedAt, "outline " + open->name + " has no end");
  // Details: each names an outline of one record primitive, and no two calls name the same one.
  std::map<std::string_view, const Outline*> byName;
  // The keys and pointers refer to result.outlines, which no longer grows from here on.
  for (const Outline& o : result.outlines) byName.emplace(o.name, &o);
  std::set<std::string, std::less<>> called;
  for (const DetailCall& call : calls) {
    const auto found = byName.find(call.name);
    const Outline* target = found == byName.end() ? nullptr : found->second;
    if (!target) return fail(call.line, "no outline " + call.name + " to draw as a detail");
    // This also rules out cycles: an outline that calls a detail holds a detail primitive, so it
    // cannot itself be a target, and calls go one level deep.
    if (target->primitives.size() != 1 || !IsRecordKind(target->primitives[0].kind))
      return fail(call.line, "detail " + call.name + " must draw exactly one ellipse, earc, rect or polygon");
    // The set covers the whole text, so two different outlines cannot share a detail either.
    if (!called.insert(call.name).second) return fail(call.line, "detail " + call.name + " is drawn twice");
  }
  return result;
}

namespace {

void Grow(OutlineExtent& e, double x, double y) {
  // The first point becomes the whole box. Growing from zeros instead would pull the origin into
  // every extent.
  if (e.empty) {
    e = {x, y, x, y, false};
    return;
  }
  e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y);
  e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
}

// Whether the counter-clockwise sweep from a to b (degrees) passes the direction d.
std::pair<double, double> EllipsePointAt(const OutlinePrimitive& p, double angle) {
  constexpr double kDeg = 3.14159265358979323846 / 180;
  const double local = angle * kDeg, turn = p.v[4] * kDeg;
  const double a = p.v[2], b = p.v[3];
  // The angle is a true direction from the first axis, so the distance comes from the polar form
  // of the ellipse. With semi-axes 10 and 5, 90 degrees gives 50 / 10 = 5 and 45 degrees about
  // 6.32. Both must be positive, or this could divide zero by zero. The point is then turned by
  // the ellipse's own angle and moved to its centre.
  const double r = a * b / std::hypot(b * std::cos(local), a * std::sin(local));
  const double x = r * std::cos(local), y = r * std::sin(local);
  return {p.v[0] + x * std::cos(turn) - y * std::sin(turn), p.v[1] + x * std::sin(turn) + y * std::cos(turn)};
}

// Measures both angles from a, within 0 to 360, so a range across 0 works. From 350 to 100 the
// span is 110; direction 0 lies 10 in and is passed, 180 lies 190 in and is not. The small
// tolerance counts an end that falls on d.
bool Sweeps(double a, double b, double d) {
  auto norm = [](double v) {
    v = std::fmod(v, 360.0);
    return v < 0 ? v + 360 : v;
  };
  const double span = norm(b - a);
  return norm(d - a) <= span + 1e-9;
}

}  // namespace

// Details are left out here; ExtentWithDetails adds them. An outline that draws nothing itself
// keeps the empty extent, which callers must test before using the corners.
OutlineExtent ExtentOf(const Outline& outline, double stretch) {
  OutlineExtent e;
  constexpr double kDeg = 3.14159265358979323846 / 180;
  for (const OutlinePrimitive& p : outline.primitives) {
    switch (p.kind) {
      case OutlineKind::Line:
      case OutlineKind::Stretch:
        Grow(e, p.v[0], p.v[1]);
        Grow(e, p.v[2], p.v[3] + (p.kind == OutlineKind::Stretch ? stretch : 0));
        break;
      case OutlineKind::Circle:
        Grow(e, p.v[0] - p.v[2], p.v[1] - p.v[2]);
        Grow(e, p.v[0] + p.v[2], p.v[1] + p.v[2]);
        break;
      case OutlineKind::Ellipse: {
        const double r = p.v[4] * kDeg, c = std::cos(r), s = std::sin(r);
        // Half the width and height of the turned ellipse, in closed form. Semi-axes 10 and 5
        // turned by 90 degrees give 5 and 10.
        const double hx = std::hypot(p.v[2] * c, p.v[3] * s), hy = std::hypot(p.v[2] * s, p.v[3] * c);
        Grow(e, p.v[0] - hx, p.v[1] - hy);
        Grow(e, p.v[0] + hx, p.v[1] + hy);
        break;
      }
      case OutlineKind::EllipticArc: {
        // The angles give directions from the centre (not the ellipse's parameter): walk them finely.
        const double a = p.direction > 0 ? p.v[5] : p.v[6];
        double sweep = std::fmod((p.direction > 0 ? p.v[6] : p.v[5]) - a, 360.0);
        if (sweep < 0) sweep += 360;
        constexpr int kSteps = 3600;
        // A sweep is below 360 degrees, so the steps are under a tenth of a degree. The box is
        // made of points on the curve and can fall a hair short of the true extreme.
        for (int i = 0; i <= kSteps; ++i) {
          const auto [x, y] = EllipsePointAt(p, a + sweep * i / kSteps);
          Grow(e, x, y);
        }
        break;
      }
      case OutlineKind::Rectangle:
      case OutlineKind::Polygon:
        for (const auto& [x, y] : ShapePoints(p)) Grow(e, x, y);
        break;
      case OutlineKind::Contour:
      case OutlineKind::EndContour:
      case OutlineKind::Detail:
      case OutlineKind::Macro:
      case OutlineKind::EndMacro:
        break;
      case OutlineKind::Arc: {
        const double a = p.direction > 0 ? p.v[3] : p.v[4];
        const double b = p.direction > 0 ? p.v[4] : p.v[3];
        for (double d : {a, b}) Grow(e, p.v[0] + p.v[2] * std::cos(d * kDeg), p.v[1] + p.v[2] * std::sin(d * kDeg));
        // A circle reaches its extremes in these four directions, so the ends alone are not
        // enough. From 45 to 135 with radius 10 the ends reach y = 7.07, but the direction 90
        // reaches 10.
        for (double d : {0.0, 90.0, 180.0, 270.0}) {
          if (Sweeps(a, b, d)) Grow(e, p.v[0] + p.v[2] * std::cos(d * kDeg), p.v[1] + p.v[2] * std::sin(d * kDeg));
        }
        break;
      }
    }
  }
  return e;
}

// Closed shapes do not repeat their first point, so the caller must close them. An elliptic arc
// includes both ends and runs counter-clockwise whatever its direction. Other kinds give no
// points.
std::vector<std::pair<double, double>> ShapePoints(const OutlinePrimitive& p) {
  constexpr double kDeg = 3.14159265358979323846 / 180;
  std::vector<std::pair<double, double>> out;
  switch (p.kind) {
    case OutlineKind::Ellipse:
      for (int i = 0; i < 360; ++i) out.push_back(EllipsePointAt(p, i));
      break;
    case OutlineKind::EllipticArc: {
      const double a = p.direction > 0 ? p.v[5] : p.v[6];
      double sweep = std::fmod((p.direction > 0 ? p.v[6] : p.v[5]) - a, 360.0);
      if (sweep < 0) sweep += 360;
      // Steps of one degree or less: a sweep of 90.5 gives 91 steps and 92 points. At least one
      // step keeps the division below valid when both ends coincide.
      const int steps = std::max(1, static_cast<int>(std::ceil(sweep)));
      for (int i = 0; i <= steps; ++i) out.push_back(EllipsePointAt(p, a + sweep * i / steps));
      break;
    }
    case OutlineKind::Rectangle: {
      const double r = p.v[2] * kDeg, c = std::cos(r), s = std::sin(r);
      // Counter-clockwise from the start corner, with the second side to the left of the first. At
      // (0, 0), angle 90, sides 10 and 5: (0, 0), (0, 10), (-5, 10), (-5, 0).
      out = {{p.v[0], p.v[1]},
             {p.v[0] + p.v[3] * c, p.v[1] + p.v[3] * s},
             {p.v[0] + p.v[3] * c - p.v[4] * s, p.v[1] + p.v[3] * s + p.v[4] * c},
             {p.v[0] - p.v[4] * s, p.v[1] + p.v[4] * c}};
      break;
    }
    case OutlineKind::Polygon: {
      const int n = static_cast<int>(p.v[0]);
      const double step = 360.0 / n;
      // With the flag set the radius reaches the vertices; otherwise it reaches the middles of the
      // sides and the vertices lie further out. A hexagon of radius 10 with flag 0 has its
      // vertices at 10 / cos 30 = 11.547.
      const double reach = p.v[5] != 0 ? p.v[4] : p.v[4] / std::cos(step / 2 * kDeg);
      for (int i = 0; i < n; ++i) {
        const double a = (p.v[3] + step * i) * kDeg;
        out.emplace_back(p.v[1] + reach * std::cos(a), p.v[2] + reach * std::sin(a));
      }
      break;
    }
    default:
      break;
  }
  return out;
}

// Details share the caller's coordinates, so their boxes join without any shift. A name not found
// in among adds nothing, and details inside a detail are not followed.
OutlineExtent ExtentWithDetails(const Outline& outline, const std::vector<Outline>& among) {
  OutlineExtent e = ExtentOf(outline);
  for (const OutlinePrimitive& p : outline.primitives) {
    if (p.kind != OutlineKind::Detail) continue;
    for (const Outline& d : among) {
      if (d.name != p.detail) continue;
      const OutlineExtent de = ExtentOf(d);
      if (de.empty) continue;
      // Two opposite corners are enough to take in the whole box.
      Grow(e, de.x0, de.y0);
      Grow(e, de.x1, de.y1);
    }
  }
  return e;
}

}  // namespace valvia
