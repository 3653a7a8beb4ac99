#include "outlines/outline.h"

#include <cmath>
#include <set>

namespace valvia {
namespace {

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
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && t[i] == '-') negative = true, ++i;
  const std::size_t intStart = i;
  double value = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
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
};
constexpr OutlineKindSpec kOutlineKinds[] = {
    {"line", OutlineKind::Line, 4},
    {"stretch", OutlineKind::Stretch, 4},
    {"arc", OutlineKind::Arc, 5},
    {"circle", OutlineKind::Circle, 3},
};

}  // namespace

OutlineReadResult ReadOutlines(std::string_view text) {
  OutlineReadResult result;
  auto fail = [&result](int line, std::string message) {
    result.outlines.clear();
    result.error = OutlineError{line, std::move(message)};
    return result;
  };
  if (text.size() > kMaxOutlineText) return fail(0, "the outline text is longer than 1 MB");
  std::set<std::string, std::less<>> names;
  Outline* open = nullptr;
  int lineNo = 0;
  int openedAt = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (char c : line) {
      if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && c != '\t'))
        return fail(lineNo, "a control character in the line");
    }
    const auto tokens = OutlineTokens(line);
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
      open = nullptr;
      continue;
    }
    const OutlineKindSpec* spec = nullptr;
    for (const auto& k : kOutlineKinds) {
      if (k.word == word) spec = &k;
    }
    if (!spec) return fail(lineNo, "unknown word '" + std::string(word.substr(0, 32)) + "'");
    if (!open) return fail(lineNo, "a primitive outside an outline");
    const std::size_t wanted = 2 + spec->numbers + (spec->kind == OutlineKind::Arc ? 1 : 0);
    if (tokens.size() != wanted)
      return fail(lineNo, std::string(word) + " takes a style and " + std::to_string(spec->numbers) + " numbers" +
                              (spec->kind == OutlineKind::Arc ? " and ccw or cw" : ""));
    OutlinePrimitive p;
    p.kind = spec->kind;
    if (tokens[1] != "1" && tokens[1] != "2" && tokens[1] != "3") return fail(lineNo, "the style is 1, 2 or 3");
    p.style = tokens[1][0] - '0';
    for (std::size_t i = 0; i < spec->numbers; ++i) {
      if (!OutlineNumber(tokens[2 + i], p.v[i]))
        return fail(lineNo, "'" + std::string(tokens[2 + i].substr(0, 32)) +
                                "' is no number of at most two decimals within 100000");
    }
    if ((p.kind == OutlineKind::Arc || p.kind == OutlineKind::Circle) && p.v[2] <= 0)
      return fail(lineNo, "the radius must be positive");
    if (p.kind == OutlineKind::Arc) {
      const std::string_view dir = tokens.back();
      if (dir != "ccw" && dir != "cw") return fail(lineNo, "an arc ends with ccw or cw");
      p.direction = dir == "ccw" ? 1 : -1;
    }
    if (open->primitives.size() >= kMaxOutlinePrimitives)
      return fail(lineNo, "outline " + open->name + " has more than 2000 primitives");
    open->primitives.push_back(p);
  }
  if (open) return fail(openedAt, "outline " + open->name + " has no end");
  return result;
}

namespace {

void Grow(OutlineExtent& e, double x, double y) {
  if (e.empty) {
    e = {x, y, x, y, false};
    return;
  }
  e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y);
  e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
}

// Whether the counter-clockwise sweep from a to b (degrees) passes the direction d.
bool Sweeps(double a, double b, double d) {
  auto norm = [](double v) {
    v = std::fmod(v, 360.0);
    return v < 0 ? v + 360 : v;
  };
  const double span = norm(b - a);
  return norm(d - a) <= span + 1e-9;
}

}  // namespace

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
      case OutlineKind::Arc: {
        const double a = p.direction > 0 ? p.v[3] : p.v[4];
        const double b = p.direction > 0 ? p.v[4] : p.v[3];
        for (double d : {a, b}) Grow(e, p.v[0] + p.v[2] * std::cos(d * kDeg), p.v[1] + p.v[2] * std::sin(d * kDeg));
        for (double d : {0.0, 90.0, 180.0, 270.0}) {
          if (Sweeps(a, b, d)) Grow(e, p.v[0] + p.v[2] * std::cos(d * kDeg), p.v[1] + p.v[2] * std::sin(d * kDeg));
        }
        break;
      }
    }
  }
  return e;
}

}  // namespace valvia
