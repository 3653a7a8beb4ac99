#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "valvia/outlines/outline.h"
#include "valvia/outlines/outline_draw.h"

namespace valvia {

// Looking into an outline's primitives from the tests.

// The first line from (x1, y1) to (x2, y2), to the hundredth; null when there is none.
inline const OutlinePrimitive* FindLine(const Outline& o, double x1, double y1, double x2, double y2) {
  for (const auto& p : o.primitives) {
    if (p.kind == OutlineKind::Line && std::fabs(p.v[0] - x1) < 0.011 && std::fabs(p.v[1] - y1) < 0.011 &&
        std::fabs(p.v[2] - x2) < 0.011 && std::fabs(p.v[3] - y2) < 0.011)
      return &p;
  }
  return nullptr;
}

// The end points of `count` primitives from `from`, one a line, to compare runs of lines.
inline std::string LineListing(const Outline& o, std::size_t from, std::size_t count) {
  std::string out;
  for (std::size_t i = from; i < from + count && i < o.primitives.size(); ++i) {
    const auto& p = o.primitives[i];
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g, %g)-(%g, %g)\n", p.v[0], p.v[1], p.v[2], p.v[3]);
    out += buf;
  }
  return out;
}

// An outline's primitives by kind and style: lines (stretched ones and contour and macro lines among
// them), arcs, circles, contours, nested macros, and the details it calls with what they draw.
struct OutlineCounts {
  int lines[5] = {};
  int arcs[4] = {};
  int circles = 0, records = 0, contours = 0, macros = 0;
  std::string details;  // in call order, ' '-separated
};

inline OutlineCounts CountOf(const Outline& o) {
  OutlineCounts c;
  for (const auto& p : o.primitives) {
    switch (p.kind) {
      case OutlineKind::Line:
      case OutlineKind::Stretch:
        ++c.lines[p.style];
        break;
      case OutlineKind::Arc:
        ++c.arcs[p.style];
        break;
      case OutlineKind::Circle:
        ++c.circles;
        break;
      case OutlineKind::Contour:
        ++c.contours;
        break;
      case OutlineKind::Macro:
        ++c.macros;
        break;
      case OutlineKind::Detail:
        c.details += (c.details.empty() ? "" : " ") + p.detail;
        if (const Outline* d = FindOutline(p.detail)) c.records += static_cast<int>(d->primitives.size());
        break;
      default:
        break;
    }
  }
  return c;
}

}  // namespace valvia
