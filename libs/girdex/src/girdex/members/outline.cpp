/*
 * Turns one straight member and its end cuts into flat line segments, seen from the side or the
 * top, and into dimensions when a list for them is given. StraightOutline has OutlinePath draw the
 * contour first, then appends the inner lines the profile kind calls for and marks them by their
 * position in the list. Only kinds other than I-beam and channel go through CutEdge, so cut-outs
 * leave those two unchanged.
 */
#include "girdex/members/outline.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "girdex/base/records.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr double kEndCutDimOffset = 15;
constexpr int kEndCutArrow = 2;
constexpr int kCutDimArrow = 3;
constexpr double kCutDimOffset = 15;

std::string OlWhole(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%0.0f", v);
  return text;
}

// Draws the contour as a pen moving from corner to corner, with x already scaled and y scaled only
// on output. It refers to the caller's block and lists and must not outlive them.
struct OutlinePath {
  const ProfileStruct& b;
  EndCutStruct end1, end2;
  double D, H, m, s, c;
  std::uint8_t state;
  bool topView;
  std::vector<OutlineLine>& out;
  std::vector<OutlineDim>* dims;
  double v;

  // The notch's or bevel's two legs, between its two corner points.
  void DimensionEndCut(int corner, double l1, double l2, std::pair<double, double> p1, std::pair<double, double> p2) {
    if (dims == nullptr || v == 0) return;
    const double n = corner == 1 || corner == 4 ? kEndCutDimOffset : -kEndCutDimOffset;
    const double n2 = corner == 1 || corner == 3 ? n : -n;
    dims->push_back({p2.first, p2.second * s, p1.first, p1.second * s, OlWhole(l1 / v), n, kEndCutArrow, 0, false});
    dims->push_back({p2.first, p2.second * s, p1.first, p1.second * s, OlWhole(l2), n2, kEndCutArrow, 1, true});
  }

  void Line(double x1, double y1, double x2, double y2, int style = kStyleMain) {
    out.push_back({x1, y1 * s, x2, y2 * s, style});
  }

  bool Channel() const { return b.gost == kGost8240 || b.gost == kGost8278; }

  // Draws from the pen position (x, y) to the corner (X, Y), cuts it and leaves the pen on the far
  // side of the cut for the next call. l1 runs along the member and l2 across it; when l1 is zero
  // or l2 is not positive the corner stays square.
  void Corner(int corner, const EndCutStruct& end, bool bevel, double X, double Y, double& x, double& y) {
    const double l1 = (bevel ? end.bevelL1 : end.notchL1) * c;
    const double l2 = bevel ? end.bevelL2 : end.notchL2;
    if (l1 == 0 || l2 <= 0) {
      Line(x, y, X, Y);
      x = X, y = Y;
      return;
    }
    const double sigma = Y >= 0 ? 1 : -1;
    const double yc = Y - sigma * l2;
    const double xc = X != 0 ? X - l1 : l1;
    std::pair<double, double> p1, p2;
    // Odd corners are reached along the member and left across it, even ones the other way round,
    // so p1 is the point the pen meets first.
    if (corner == 1 || corner == 3)
      p1 = {xc, Y}, p2 = {X, yc};
    else
      p1 = {X, yc}, p2 = {xc, Y};
    if (corner == 4 && (state & kStateCutAtStart)) p1 = p2 = {xc, b.thickness - m};
    DimensionEndCut(corner, l1, l2, p1, p2);
    Line(x, y, p1.first, p1.second);
    if (!(corner == 1 && (state & kStateCutAtEnd))) {
      const bool flangeUp = b.flags & profile_flag::kFlangeUp;
      const bool bevelCorner = corner == 1 || corner == 4;
      const bool diagonalCorner = Channel() && topView && flangeUp ? !bevelCorner : bevelCorner;
      if ((b.gost == kGost8239 && topView) || diagonalCorner) {
        Line(p1.first, p1.second, p2.first, p2.second);
      } else {
        const double t = Channel() && topView ? b.webThickness : b.thickness;
        // The cut goes straight across the flange to its inner face, then slopes to the other
        // point. Corner 3 with m 30, t 8, l1 50, l2 40 and scales of 1 gives (50, -30), (50, -22),
        // (0, 10).
        const double yq = corner == 2 || corner == 3 ? t - m : H - t - m;
        const double qx = corner == 1 || corner == 3 ? p1.first : p2.first;
        Line(p1.first, p1.second, qx, yq);
        Line(qx, yq, p2.first, p2.second);
      }
    }
    x = p2.first, y = p2.second;
  }

  // The order is top edge, end at D, bottom edge, end at 0; each corner starts where the one
  // before left the pen.
  void Path() {
    double x = end1.bevelL1 * c, y = H - m;
    Corner(1, end2, true, D, H - m, x, y);
    // Corner 1 draws no edge across its cut in this state, so the pen is lowered to the thickness
    // level before the end at D is drawn.
    if (state & kStateCutAtEnd) y = b.thickness - m;
    Corner(2, end2, false, D, -m, x, y);
    Corner(3, end1, false, 0, -m, x, y);
    Corner(4, end1, true, 0, (state & kStateCutAtStart) ? b.thickness - m : H - m, x, y);
  }
};

// A line at y (already scaled) from xa to xb, broken at the cut-out stretches with ticks to yTick.
void CutEdge(std::vector<OutlineLine>& out, double xa, double xb, double y, double yTick, double x0, double D,
             int style, const std::vector<Cut>& cuts, bool flangeUp, const OutlineFactors& f,
             std::vector<OutlineDim>* dims, double m) {
  if (cuts.empty()) {
    out.push_back({xa, y, xb, y, style});
    return;
  }
  // Stretches are measured from D when the flange is up, else from 0: with D 1000 and k 1, q 200
  // lands at 800 or at 200.
  const double base = flangeUp ? D : 0, delta = flangeUp ? 1 : -1, k = f.alongScale * f.lengthRatio;
  auto at = [&](double q) { return base - delta * q * k; };
  // The chain of the stretches' starts and ends, each from the point dimensioned before.
  double dimX = base, dimQ = 0;
  const double dimOffset = std::trunc(-m - kCutDimOffset);
  auto chain = [&](double q) {
    if (dims == nullptr) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", q - dimQ);
    dims->push_back({dimX, y, at(q), y, text, dimOffset, kCutDimArrow, 0, false});
    dimX = at(q);
    dimQ = q;
  };
  double x = x0;
  bool reachedEnd = false;
  for (const Cut& cut : cuts) {
    if (std::fabs(cut.from) > 0.0001 && cut.from * k < D) {
      out.push_back({x, y, at(cut.from), y, style});
      out.push_back({at(cut.from), y, at(cut.from), yTick, style});
      chain(cut.from);
    }
    if (cut.to * k < D) {
      out.push_back({at(cut.to), y, at(cut.to), yTick, style});
      chain(cut.to);
    } else {
      // The stretch runs to the far end or past it, so no closing piece is drawn and later
      // stretches are skipped; the walk relies on cuts in rising order.
      reachedEnd = true;
      break;
    }
    x = at(cut.to);
  }
  if (!reachedEnd) out.push_back({x, y, flangeUp ? xa : xb, y, style});
}

void MarkInnerLines(std::vector<OutlineLine>& lines, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i) lines[i].inner = true;
}

}  // namespace

// For these kinds the flag reverses the direction along the member: StraightOutline swaps the end
// cuts to match.
bool FlangeUpFrame(const ProfileStruct& block) {
  return ProfileKind(block.gost) != kKindIBeam && ProfileKind(block.gost) != kKindChannel &&
         (block.flags & profile_flag::kFlangeUp);
}

std::vector<OutlineLine> StraightOutline(const ProfileStruct& b, double D, std::uint8_t state,
                                         const std::vector<Cut>& cuts, const OutlineFactors& f,
                                         std::vector<OutlineDim>* dims) {
  std::vector<OutlineLine> out;
  const bool topView = b.flags & profile_flag::kTopView;
  const bool swap = FlangeUpFrame(b);
  const double m = b.markOffset, s = f.pitchScale, c = f.cutScale;
  const double H = topView ? b.width : b.height;
  OutlinePath path{b, swap ? b.end2 : b.end1, swap ? b.end1 : b.end2, D, H, m, s, c, state, topView, out, dims,
                   f.acrossScale};
  path.Path();
  const std::size_t pathLines = out.size();  // the lines after them are inner ones

  // Cut limits of the inner lines.
  const EndCutStruct e1 = path.end1, e2 = path.end2;
  // Notches trim the lower inner line and bevels the upper one. With D 1000, scale 1 and notches
  // 50 long at both ends it runs from 50 to 950; a cut without depth trims nothing.
  const double a1 = std::fabs(e1.notchL2) > 0.001 ? e1.notchL1 * c : 0;
  const double b1 = std::fabs(e2.notchL2) > 0.001 ? D - e2.notchL1 * c : D;
  const double a2 = std::fabs(e1.bevelL2) > 0.001 ? e1.bevelL1 * c : 0;
  const double b2 = std::fabs(e2.bevelL2) > 0.001 ? D - e2.bevelL1 * c : D;
  const bool invisible = b.flags & profile_flag::kInvisible;
  const int thicknessStyle = invisible ? kStyleHidden : kStyleMain;
  const bool flangeUp = b.flags & profile_flag::kFlangeUp;
  const int kind = ProfileKind(b.gost);
  if (kind == kKindIBeam || kind == kKindChannel) {
    if (!topView) {
      const int style = kind == kKindIBeam ? kStyleMain : thicknessStyle;
      out.push_back({a1, (b.thickness - m) * s, b1, (b.thickness - m) * s, style});
      out.push_back({a2, (H - b.thickness - m) * s, b2, (H - b.thickness - m) * s, style});
    } else if (kind == kKindIBeam) {
      const double mid = (b.width / 2 - m) * s, half = b.webThickness / 2 * s;
      out.push_back({0, mid + half, D, mid + half, kStyleHidden});
      out.push_back({0, mid - half, D, mid - half, kStyleHidden});
    } else if (flangeUp) {
      out.push_back({a2, (b.width - b.webThickness - m) * s, b2, (b.width - b.webThickness - m) * s, kStyleHidden});
    } else {
      out.push_back({a1, (b.webThickness - m) * s, b1, (b.webThickness - m) * s, kStyleHidden});
    }
    MarkInnerLines(out, pathLines);
    return out;
  }
  double y = (b.thickness - m) * s;
  if (std::fabs(f.minFlangeLine) > 0.001 && y < f.minFlangeLine) y = f.minFlangeLine - m * s;
  // Ticks reach the outer edge at -m * s; with the flange up the walk starts at b1, since
  // stretches then count from D.
  CutEdge(out, a1, b1, y, -m * s, flangeUp ? b1 : a1, D, thicknessStyle, cuts, flangeUp, f, dims, m * s);
  MarkInnerLines(out, pathLines);
  return out;
}

}  // namespace girdex
