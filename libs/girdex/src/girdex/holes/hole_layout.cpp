/*
 * Turns the requests left on a profile into hole positions and cuts along it. OrderMarks puts the
 * requests that move an end of the profile before the rest, and Layout applies them in that order,
 * because later holes are measured from the moved ends. Apply chooses the geometry by request
 * kind, the Place methods work out distances along and across, and AddHole turns these into
 * drawing coordinates. The work ends, the start shift, the axis angle and the mark offset are
 * shared by all these steps and are put back by Reset at the start of each run.
 */
#include "girdex/holes/hole_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "girdex/base/records.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

// Angles are kept in degrees here and multiplied by this only when passed to a sine or cosine.
constexpr double kDeg = std::numbers::pi / 180.0;

// Gives the direction from a to b, with negative results of atan2 raised by a full turn: straight
// down is -90 and becomes 270.
double AngleOf(Pt a, Pt b) {
  double deg = std::atan2(b.y - a.y, b.x - a.x) / kDeg;
  if (deg < 0) deg += 360.0;
  return deg;
}

double Distance(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Rotates (x, y) by the angle and adds the frame point: at 90 degrees, x = 100 and y = 10 land 10
// to the left of the frame and 100 above it.
Pt Local(Pt frame, double angle, double x, double y) {
  const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
  return {frame.x + x * c - y * s, frame.y + x * s + y * c};
}

}  // namespace

// Collects the end-bound requests of end 1, then those of end 2, then all others. The length is
// adjusted, not set, so the caller must pass a starting value: from 1000, a kind 2 request with 50
// in F(16) gives 1050, and a kind 3 request with 10 in F(20) gives 995. Each mark is a copy, so
// writing the line's offset into it leaves the input as it was.
std::vector<AttrMark> OrderMarks(const std::vector<LineRequests>& lines, float& length) {
  std::vector<AttrMark> out;
  for (int end = 1; end <= 2; ++end) {
    for (const LineRequests& line : lines) {
      for (AttrMark m : line.requests) {
        m.lineOffset = line.offset;
        // An end-bound request whose end is neither 1 nor 2 matches neither pass, and the last
        // loop skips its kind, so it is dropped. Unsound requests are dropped in both loops.
        if (!RequestEndFiltered(m.kind) || !RequestIsSound(m) || m.I(8) != end) continue;
        switch (m.kind) {
          case 2: case 6: case 9: length += m.F(16); break;
          case 3: length -= m.F(20) * 0.5f; break;
          default: length -= m.F(20); break;  // 4, 10, 11, 12
        }
        out.push_back(m);
      }
    }
  }
  for (const LineRequests& line : lines) {
    for (AttrMark m : line.requests) {
      m.lineOffset = line.offset;
      if (!RequestEndFiltered(m.kind) && RequestIsSound(m)) out.push_back(m);
    }
  }
  return out;
}

HoleLayout::HoleLayout(const ProfileStruct& block, std::vector<Pt> polyline)
    : block_(block), polyline_(std::move(polyline)) {
  Reset();
}

// Returns to the block's own ends and empties the results. The scales and state_ are not touched,
// so Layout clears its own two state bits.
void HoleLayout::Reset() {
  startShift_ = 0;
  workStart_ = {block_.x1, block_.y1};
  workEnd_ = {block_.x2, block_.y2};
  holes_.clear();
  cuts_.clear();
  axisAngle_ = AngleOf(workStart_, workEnd_);
  markOffset_ = block_.markOffset;
}

double HoleLayout::WorkLength() const { return Distance(workStart_, workEnd_); }

double HoleLayout::FlangeSign() const { return (block_.flags & profile_flag::kFlangeUp) ? 1.0 : -1.0; }

// Positive only for an angle with its flange up; another kind of profile gets -1 even when the
// flag is set, unlike in FlangeSign.
double HoleLayout::RowSign() const {
  return (block_.flags & profile_flag::kFlangeUp) && ProfileKind(block_.gost) == kKindAngle ? 1.0 : -1.0;
}

// An offset within 0.001 of zero counts as "on the axis" and gives 0, not minus the mark offset.
// Otherwise, with scale 1, a line offset of 40 and a mark offset of 25 give 15.
double HoleLayout::LineOffset(const AttrMark& m) const {
  return std::fabs(m.lineOffset) > 0.001 ? m.lineOffset * acrossScale - block_.markOffset : 0.0;
}

double HoleLayout::LengthTotal() const {
  return polyline_.size() >= 2 ? PolylineLength(polyline_, -1, 0) : WorkLength();
}

// Runs all requests first and cleans the cuts afterwards, because the end tests below rely on
// sorted cuts and on the final work length.
void HoleLayout::Layout(const std::vector<AttrMark>& marks) {
  Reset();
  for (std::size_t i = 0; i < marks.size(); ++i) Apply(marks[i], static_cast<int>(i), false);
  CleanCuts(cuts_);
  const double w = WorkLength();
  state_ &= static_cast<std::uint8_t>(~(kStateCutAtStart | kStateCutAtEnd));
  if (!cuts_.empty()) {
    if (std::fabs(cuts_.front().from) < 0.0001) state_ |= kStateCutAtStart;
    if (std::fabs(cuts_.back().to - w) < 0.0001) state_ |= kStateCutAtEnd;
  }
  const bool across = std::fabs(acrossScale) > 0.001;
  // A notch of the block becomes a cut only when no request has already cut that end, notchL2 is
  // below the thickness and notchL1 exceeds 0.1. With scale 1 and notchL1 of 30, the cut runs from
  // 0 to 30. The across flag keeps a near-zero scale out of the division.
  if (!(state_ & kStateCutAtStart) && block_.end1.notchL2 < block_.thickness && std::fabs(block_.end1.notchL1) > 0.1) {
    cuts_.insert(cuts_.begin(), Cut{0, across ? block_.end1.notchL1 / acrossScale : 0.0f});
    state_ |= kStateCutAtStart;
  }
  if (!(state_ & kStateCutAtEnd) && block_.end2.notchL2 < block_.thickness && std::fabs(block_.end2.notchL1) > 0.1) {
    // Appended last to keep the cuts in order along the profile. At work length 1000, scale 1 and
    // notchL1 of 30, it runs from 970 to 1001, one unit past the end.
    cuts_.push_back(Cut{across ? static_cast<float>(w - block_.end2.notchL1 / acrossScale) : 0.0f,
                        static_cast<float>(w + 1)});
    state_ |= kStateCutAtEnd;
  }
}

// Requests of other joints are applied for length only: they add no holes, yet the ends they move
// still shift the holes of this joint. The run replaces the holes and cuts of an earlier Layout.
std::vector<SizeCircle> HoleLayout::HolesOfJoint(const std::vector<AttrMark>& marks, double jointId) {
  Reset();
  for (std::size_t i = 0; i < marks.size(); ++i) Apply(marks[i], static_cast<int>(i), marks[i].JointId() != jointId);
  startShift_ = 0;
  return holes_;
}

// Counts from the original end, not from the current work end, so of several requests at one end
// the last one decides. With a horizontal axis and the far end at 1000, 20 inward gives 980 and 50
// outward gives 1050. For a polyline, the axis angle also becomes that of the segment at this end,
// which later holes then use.
void HoleLayout::MoveWorkEnd(bool inward, double distance, bool atStart) {
  const double delta = inward ? -distance : distance;
  Pt p;
  if (!polyline_.empty()) {
    const std::size_t n = polyline_.size();
    if (n < 2) return;
    axisAngle_ = atStart ? AngleOf(polyline_[0], polyline_[1]) : AngleOf(polyline_[n - 2], polyline_[n - 1]);
    p = atStart ? polyline_[0] : polyline_[n - 1];
  } else {
    p = atStart ? Pt{block_.x1, block_.y1} : Pt{block_.x2, block_.y2};
  }
  const double c = std::cos(axisAngle_ * kDeg), s = std::sin(axisAngle_ * kDeg);
  if (atStart)
    workStart_ = {p.x - delta * c, p.y - delta * s};
  else
    workEnd_ = {p.x + delta * c, p.y + delta * s};
}

void HoleLayout::AddHole(Pt frame, double angle, double x, double y, SizeCircle c) {
  const Pt at = Local(frame, angle, x, y);
  c.x = at.x;
  c.y = at.y;
  holes_.push_back(c);
}

// With lengthOnly set, only the kinds that move an end have an effect, and they return before
// placing anything.
void HoleLayout::Apply(const AttrMark& m, int index, bool lengthOnly) {
  const double as = alongScale, ps = pitchScale;
  const Pt first{block_.x1, block_.y1};
  const int end = m.I(8);
  SizeCircle c;
  c.markIndex = index;
  switch (m.kind) {
    case 8:
      if (lengthOnly) return;
      // Kind 8 adds this cut and then falls through, so it gets a hole as kinds 1 and 7 do.
      cuts_.push_back(Cut{static_cast<float>(m.F(16) + startShift_), static_cast<float>(m.F(20) + startShift_)});
      [[fallthrough]];
    case 1:
    case 7: {
      if (lengthOnly) return;
      // The recorded distance counts from the work start, while the point is placed from the
      // block's first end. At scale 1, if the start was moved out by 50, a hole at 200 is recorded
      // at 250.
      c.along = static_cast<float>(m.F(8) + startShift_);
      c.across = static_cast<float>(-FlangeSign() * LineOffset(m));
      c.diameter = m.F(12);
      AddHole(first, axisAngle_, m.F(8) * as, c.across, c);
      return;
    }
    case 2:
    case 6:
    case 9: {
      if (end == 1) startShift_ = m.F(16) * as;
      // The work end moves outward by F(16), but the hole is placed at the block's own end. A 1000
      // long straight block extended by 50 at end 2 has its hole recorded at 1050 - 50 = 1000.
      MoveWorkEnd(false, m.F(16) * as, end == 1);
      if (lengthOnly) return;
      const double l0 = Distance(first, {block_.x2, block_.y2});
      c.along = static_cast<float>(end == 1 ? m.F(16) : LengthTotal() - m.F(16));
      c.across = static_cast<float>(FlangeSign() * LineOffset(m));
      c.diameter = m.F(12);
      c.endRef = m.kind == 2 ? 1 : end;
      AddHole(first, axisAngle_, end == 1 ? 0.0 : l0, c.across, c);
      return;
    }
    case 3:
    case 10:
    case 11:
    case 12: {
      const double shift = m.F(20) * (m.kind == 3 ? 0.5 : 1.0) * as;
      if (end == 1) startShift_ = -shift;
      // The end must move before the rows are placed, since they are measured from the moved end
      // and use the new work length.
      MoveWorkEnd(true, shift, end == 1);
      if (lengthOnly) return;
      // Kind 3 moves the end by half of F(20) and places half of the count here, rounded down: 8
      // gives 4 and 5 gives 2. Kinds 10 to 12 use both values in full.
      if (m.kind == 3)
        PlaceRowsFromEnd(m, m.I(16) / 2, m.I(44) == 1, index);
      else
        PlaceRowsFromEnd(m, m.I(16), true, index);
      return;
    }
    case 4: {
      const double shift = m.F(20) * as;
      if (end == 1) startShift_ = -shift;
      MoveWorkEnd(true, shift, end == 1);
      if (lengthOnly) return;
      PlaceHoleRow(m.I(16), m.F(24) * ps, m.F(28) * ps, m.F(12), WorkLength(), end, 0.0, index);
      return;
    }
    case 5: {
      if (lengthOnly) return;
      const int n = m.I(20);
      // The group is centred on this point, and the start shift is added because the holes are
      // placed from the work start. With no shift, 3 holes at pitch 60 around 500 stand at 440,
      // 500 and 560.
      const double p = m.F(12) * ps, centre = m.F(16) * as + startShift_;
      for (int i = 0; i < n; ++i) {
        const double x = centre - p * (n - 1) / 2.0 + i * p;
        c.along = static_cast<float>(x);
        c.diameter = m.F(8);
        AddHole(workStart_, axisAngle_, x, 0, c);
      }
      return;
    }
    case 13:
      if (!lengthOnly) PlaceHoleField(m, index);
      return;
    case 14:
    case 15:
    case 16:
      if (!lengthOnly) PlacePolylineHole(m, index);
      return;
    default:
      return;
  }
}

void HoleLayout::PlaceHoleRow(int n, double f, double p, double d, double w, int e, double y, int index) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    // The first step is the edge distance f and the later ones are the pitch. For f = 40, p = 60
    // and w = 1000, end 2 gives 960, 900 and 840.
    s += i == 0 ? f : p;
    const double x = e == 1 ? s : w - s;
    SizeCircle c;
    c.along = static_cast<float>(x);
    c.across = static_cast<float>(y);
    c.diameter = static_cast<float>(d);
    c.endRef = e;
    c.markIndex = index;
    AddHole(workStart_, axisAngle_, x, y, c);
  }
}

void HoleLayout::PlaceHoleRows(int n, double f, double g1, double g2, double p, double d, double w, int e,
                               bool firstOnA, bool staggered, bool swap, int index) {
  const double xs = acrossScale;
  // The nearer gauge is g1 and the farther one g1 + g2; swap exchanges which of them row A gets.
  // With scale 1, mark offset 25, g1 = 40, g2 = 30 and sign -1, A is at 15 and B at 45.
  const double ya = RowSign() * (markOffset_ - (g1 + (swap ? g2 : 0.0)) * xs);
  const double yb = RowSign() * (markOffset_ - (g1 + (swap ? 0.0 : g2)) * xs);
  // A staggered second row is moved half a pitch further from its end, hence the opposite signs
  // for the two ends.
  const double shift = staggered ? (e == 1 ? p / 2 : -p / 2) : 0.0;
  double s = 0;
  // Each pass places one hole in each row. With an odd n the last pass fills only the first row: 5
  // holes make 3 and 2.
  for (int j = 0; j < n / 2.0; ++j) {
    s += j == 0 ? f : p;
    const double x = e == 1 ? s : w - s;
    SizeCircle c;
    c.diameter = static_cast<float>(d);
    c.endRef = e;
    c.rowMark = 1;
    c.rowKind = staggered ? 2 : 1;
    c.gauge1 = static_cast<float>(g1);
    c.gauge2 = static_cast<float>(g2);
    c.markIndex = index;
    const double y1 = firstOnA ? ya : yb, y2 = firstOnA ? yb : ya;
    c.along = static_cast<float>(x);
    c.across = static_cast<float>(y1);
    AddHole(workStart_, axisAngle_, x, y1, c);
    if (2 * j + 1 < n) {
      c.along = static_cast<float>(x + shift);
      c.across = static_cast<float>(y2);
      AddHole(workStart_, axisAngle_, x + shift, y2, c);
    }
  }
}

void HoleLayout::PlaceRowsFromEnd(const AttrMark& m, int count, bool firstOnA, int index) {
  const double ps = pitchScale;
  // The offset is scaled only while these rows are placed, and PlaceHoleRows reads it from the
  // field. Every path must reach the restoring line at the end, so a case must not return early.
  markOffset_ = block_.markOffset * ps;
  const double w = WorkLength();
  const double f = m.F(28) * ps, g1 = m.F(32) * ps, g2 = m.F(36) * ps, p = m.F(40) * ps, d = m.F(12);
  const int e = m.I(8);
  // Form 1 is a single row, form 2 two rows with holes side by side, and forms 3 and 4 are
  // staggered, 4 with the gauges swapped. Another value places no holes, and firstOnA matters only
  // to the staggered forms.
  switch (m.I(24)) {
    case 1:
      PlaceHoleRow(count, f, p, d, w, e, RowSign() * (markOffset_ - g1 * acrossScale), index);
      break;
    case 2:
      PlaceHoleRows(count, f, g1, g2, p, d, w, e, true, false, false, index);
      break;
    case 3:
    case 4:
      PlaceHoleRows(count, f, g1, g2, p, d, w, e, firstOnA, true, m.I(24) == 4, index);
      break;
    default:
      break;
  }
  markOffset_ = block_.markOffset;
}

// Places from the block's first end, so the start shift goes only into the recorded distance, not
// into the point.
void HoleLayout::PlaceHoleLine(int n, double first, double pitch, double y, double d, std::uint8_t rowMark,
                               int rowKind, double g1, double g2, int index) {
  for (int k = 0; k < n; ++k) {
    const double x = first + k * pitch;
    SizeCircle c;
    c.along = static_cast<float>(x + startShift_);
    c.across = static_cast<float>(y);
    c.diameter = static_cast<float>(d);
    c.rowMark = rowMark;
    c.rowKind = rowKind;
    c.gauge1 = static_cast<float>(g1);
    c.gauge2 = static_cast<float>(g2);
    c.markIndex = index;
    AddHole({block_.x1, block_.y1}, axisAngle_, x, y, c);
  }
}

void HoleLayout::PlaceHoleField(const AttrMark& m, int index) {
  const double xs = acrossScale;
  const double mo = block_.markOffset * pitchScale;
  const int n = m.I(12);
  const double d = m.F(8), pitch = m.F(32) * alongScale, centre = m.F(36) * alongScale;
  const double gauge = m.F(24) * pitchScale, spacing = m.F(28) * pitchScale;
  const int a = m.I(16);
  if (a == 1) {
    // A negative gauge puts the single row on the axis.
    const double y = gauge >= 0 ? RowSign() * (mo - gauge * xs) : 0.0;
    PlaceHoleLine(n, centre - pitch * (n - 1) / 2.0, pitch, y, d, 0, 0, 0, 0, index);
    return;
  }
  if (a < 2 || a > 4) return;
  const int half = n / 2;
  const int odd = n % 2;
  // Centres a row of half the holes. For 6 holes side by side, pitch 60 and centre 500, both rows
  // stand at 440, 500 and 560.
  const double first = centre - pitch * (half - 1) / 2.0;
  const double y1 = gauge * xs - mo;
  const double y2 = y1 + spacing * xs;
  const int rowKind = a == 2 ? 1 : 2;
  if (a == 2) {
    PlaceHoleLine(half + odd, first, pitch, y1, d, 2, rowKind, gauge, spacing, index);
    PlaceHoleLine(half, first, pitch, y2, d, 2, rowKind, gauge, spacing, index);
  } else {
    // The second row starts half a pitch earlier and takes the odd hole. For 5 holes, pitch 60 and
    // centre 500, the rows are 470, 530 and 440, 500, 560. Form 4 exchanges the two gauges.
    PlaceHoleLine(half, first, pitch, a == 4 ? y2 : y1, d, 2, rowKind, gauge, spacing, index);
    PlaceHoleLine(half + odd, first - pitch / 2, pitch, a == 4 ? y1 : y2, d, 2, rowKind, gauge, spacing, index);
  }
}

void HoleLayout::PlacePolylineHole(const AttrMark& m, int index) {
  const int segment = m.I(8);
  const double ox = LineOffset(m);
  const int segments = static_cast<int>(polyline_.size()) - 1;
  // The segment index counts from 0; outside the polyline no hole is added. The hole lies on the
  // shifted segment, but its recorded distance uses the unshifted lengths: 50 into segment 2,
  // after segments of 300 and 200, gives 550.
  if (segment >= 0 && segment < segments) {
    const std::vector<Pt> shifted = OffsetPolyline(polyline_, -FlangeSign() * ox);
    const Pt a = shifted[static_cast<std::size_t>(segment)], b = shifted[static_cast<std::size_t>(segment) + 1];
    SizeCircle c;
    c.along = static_cast<float>(m.F(12) + PolylineLength(polyline_, segment, 0));
    c.across = static_cast<float>(ox);
    c.diameter = m.F(16);
    c.markIndex = index;
    AddHole(a, AngleOf(a, b), m.F(12) * alongScale, 0, c);
  }
  if (m.kind == 16) {
    const bool up = block_.flags & profile_flag::kFlangeUp;
    const double shift = up ? block_.markOffset - block_.thickness : block_.thickness - block_.markOffset;
    // The earlier segments are measured on a polyline shifted by the difference of mark offset and
    // thickness, since a shift changes the lengths at the bends.
    const double g = segments > 0 && segment >= 0 ? PolylineLength(polyline_, segment, shift) : 0.0;
    cuts_.push_back(Cut{static_cast<float>((m.F(20) + startShift_) * alongScale + g),
                        static_cast<float>((m.F(24) + startShift_) * alongScale + g)});
  }
}

// Adds up the first k segments after an optional shift. For segments of 300 and 200, k = 1 gives
// 300, while a negative or too large k gives the whole 500.
double HoleLayout::PolylineLength(const std::vector<Pt>& points, int k, double offset) {
  const int segments = static_cast<int>(points.size()) - 1;
  if (segments <= 0 || k == 0) return 0;
  if (k < 0 || k > segments) k = segments;
  const std::vector<Pt> pts = std::fabs(offset) > 0.001 ? OffsetPolyline(points, offset) : points;
  double sum = 0;
  for (int i = 0; i < k; ++i) sum += Distance(pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>(i) + 1]);
  return sum;
}

// A positive d shifts to the left of the direction of travel. Inner points are where neighbouring
// shifted lines meet, so segments stay parallel to their sources and the point count and indices
// stay the same, which PlacePolylineHole needs. For (0,0), (100,0), (100,100) and d = 10 the
// result is (0,10), (90,10), (90,100).
std::vector<Pt> HoleLayout::OffsetPolyline(const std::vector<Pt>& points, double d) {
  if (std::fabs(d) <= 0.0001 || points.size() < 2) return points;
  auto normal = [&](std::size_t i) {
    const double a = AngleOf(points[i], points[i + 1]) * kDeg;
    return Pt{-std::sin(a) * d, std::cos(a) * d};
  };
  std::vector<Pt> out(points.size());
  Pt n0 = normal(0);
  out[0] = {points[0].x + n0.x, points[0].y + n0.y};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const Pt np = normal(i - 1), nn = normal(i);
    const Pt a{points[i - 1].x + np.x, points[i - 1].y + np.y};  // on the previous segment's shifted line
    const Pt b{points[i].x + nn.x, points[i].y + nn.y};          // this segment's moved start
    const double ux = points[i].x - points[i - 1].x, uy = points[i].y - points[i - 1].y;
    const double vx = points[i + 1].x - points[i].x, vy = points[i + 1].y - points[i].y;
    const double cross = ux * vy - uy * vx;
    // The first bound grows with the segment lengths and is 0 for a segment of no length; the
    // second one catches that case before the division by cross.
    if (std::fabs(cross) < 1e-12 * std::hypot(ux, uy) * std::hypot(vx, vy) || std::fabs(cross) < 1e-300) {
      out[i] = b;  // parallel: the previous segment ends at this one's moved start
      continue;
    }
    // Gives the meeting point as a fraction of the previous segment; in the example above t is
    // 0.9, which leads to x = 90.
    const double t = ((b.x - a.x) * vy - (b.y - a.y) * vx) / cross;
    out[i] = {a.x + t * ux, a.y + t * uy};
  }
  const std::size_t last = points.size() - 1;
  const Pt nl = normal(last - 1);
  out[last] = {points[last].x + nl.x, points[last].y + nl.y};
  return out;
}

// Drops empty cuts at zero, sorts by start and merges overlaps. Both loops run backwards so that
// an erase does not move the entries still to be visited.
void HoleLayout::CleanCuts(std::vector<Cut>& cuts) {
  for (std::size_t i = cuts.size(); i-- > 0;) {
    if (std::fabs(cuts[i].from) <= 0.001 && std::fabs(cuts[i].to) <= 0.001) cuts.erase(cuts.begin() + static_cast<long>(i));
  }
  std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.from < b.from; });
  // Merging from the end lets a widened cut meet its predecessor next: 10..60, 40..90 and 80..120
  // become 10..60 and 40..120, then 10..120. Cuts that only touch, such as 0..50 and 50..80, stay
  // apart.
  for (std::size_t j = cuts.size(); j-- > 1;) {
    Cut& s = cuts[j - 1];
    const Cut p = cuts[j];
    if (s.from > p.from && s.from < p.to) {
      s = {p.from, std::max(s.to, p.to)};
    } else if (s.from < p.from && p.from < s.to) {
      s.to = std::max(s.to, p.to);
    } else if (std::fabs(s.from - p.from) < 0.001 && std::fabs(s.to - p.to) < 0.001) {
    } else {
      continue;
    }
    // Reached after a merge and also for two equal cuts, where the empty branch changes nothing
    // and only the duplicate is removed.
    cuts.erase(cuts.begin() + static_cast<long>(j));
  }
}

}  // namespace girdex
