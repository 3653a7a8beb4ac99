/*
 * Holds a chain of straight pipe pieces by their end points and derives the rest from these.
 * Recompute turns a piece's two ends into its plan direction, slope and lengths; RecomputeJoints
 * then sets the cut at the joints from the turn between neighbours and rebuilds the outlines that
 * the drawing calls read. Edits move points first and derive afterwards. A piece with no plan
 * length counts as a riser: it has no plan direction, so edits and joints treat it apart. Storing
 * and loading share one routine, and a loaded block replaces the object only once it has been read
 * and checked in full.
 */
#include "utilnet/items/segment_par.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace utilnet {
namespace {

constexpr double kDefaultDiameter = 50.0;
constexpr double kMaxDiameter = 1e5;  // mm: no pipe is wider; a larger stored value is damage
// The ratio of a mitre's length (axis to outer tip) to the pipe's width beyond which a joint is
// drawn square, as drawings limit mitres: a turn nearly back would send the tip out without bound.
constexpr double kMitreLimit = 4;

// The tangent of an end's cut; 0 (a square end) for a cut beyond the mitre limit.
double MitreTan(double cutAngle) {
  const double cut = std::remainder(cutAngle, 180.0);  // a cut repeats every half turn
  // The tip lies width / (2 cos(cut)) from the axis, so a limit of 4 widths means cos(cut) >=
  // 0.125, a cut of up to about 82.8 degrees. The negated test also sends a NaN cut to the square
  // end.
  if (!(CosDeg(cut) >= 1 / (2 * kMitreLimit))) return 0;
  return TanDeg(cut);
}

StoredCoord ToStoredCoord(const coord& c) { return {c.x, c.y}; }
coord FromStoredCoord(const StoredCoord& s) { return {s.x, s.y}; }

bool Finite(const StoredCoord& c) { return std::isfinite(c.x) && std::isfinite(c.y); }
bool Finite(const StoredSegPt& p) {
  return Finite(p.point.pos) && std::isfinite(p.point.z) && std::isfinite(p.cutAngle);
}

// A stored piece whose numbers can be drawn and computed with.
bool Sound(const StoredPiece& s) {
  // The derived numbers are checked along with the points, because FromStored takes them over as
  // they are and does not recompute them.
  if (!Finite(s.start) || !Finite(s.end)) return false;
  for (const auto& c : s.corners) {
    if (!Finite(c)) return false;
  }
  return std::isfinite(s.angle) && std::isfinite(s.slope) && std::isfinite(s.planLength) &&
         std::isfinite(s.length) && s.state >= kDesigned && s.state <= kDismantled;
}

}  // namespace

StoredSegPt SegPt::ToStored() const { return {{ToStoredCoord(pos), z, id, link}, cutAngle}; }

void SegPt::FromStored(const StoredSegPt& s) {
  pos = FromStoredCoord(s.point.pos);
  z = s.point.z;
  id = s.point.id;
  link = s.point.link;
  cutAngle = s.cutAngle;
}

void CElementLine::Init() {
  id = NewGuid();
  angle = slope = planLength = length = 0;
  start.ResetPoint();
  end.ResetPoint();
  state = kDesigned;
}

// Must run after any change to an end's position or height. For a riser it returns before setting
// the angle, which keeps its last value, and the slope is 90 whether the riser goes up or down.
void CElementLine::Recompute() {
  const double dx = end.pos.x - start.pos.x, dy = end.pos.y - start.pos.y, dz = end.z - start.z;
  planLength = std::sqrt(dx * dx + dy * dy);
  // Ends closer than the tolerance in plan become exactly 0, since the riser tests elsewhere
  // compare planLength with 0.
  if (std::fabs(planLength) < kTolerance) planLength = 0;
  length = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (std::fabs(length) < kTolerance) length = 0;
  if (planLength == 0) {
    slope = 90;
    return;
  }
  angle = AtanDeg(dy / dx);
  // The arctangent alone cannot tell left from right. From (0,0) to (-100,100) it gives -45, and
  // taking off 180 gives -225, the same direction as 135. Angles may thus lie below -180, and
  // users of differences have to allow for a full turn.
  if (end.pos.x < start.pos.x) angle -= 180;
  slope = AtanDeg(dz / planLength);
}

// Needs current cut angles, planLength and angle. A riser has no outline in plan and keeps the
// corners it had.
void CElementLine::BuildOutline(double width) {
  if (IsVertical()) return;
  const double h = width / 2, L = planLength;
  const double t1 = MitreTan(start.cutAngle), t2 = MitreTan(end.cutAngle);
  // Local axes: x runs from start to end, y to the left. With width 100, length 1000, a square
  // start and an end cut of 45, the corners are (0,50), (0,-50), (950,50) and (1050,-50): the
  // inner side shortens and the outer one grows.
  const coord local[4] = {{h * t1, h}, {-h * t1, -h}, {L - h * t2, h}, {L + h * t2, -h}};
  for (std::size_t i = 0; i < 4; ++i) corners[i] = local[i].LocalToGlobal(start.pos, angle);
}

void CElementLine::SetStart(const coord& p) {
  start.pos = p;
  Recompute();
}

void CElementLine::SetEnd(const coord& p) {
  end.pos = p;
  Recompute();
}

void CElementLine::MovePoint(bool atStart, const coord& p) {
  // A piece with no length at all is not taken for a riser here, so moving one of its ends
  // stretches it in plan.
  if (planLength == 0 && length != 0) {
    // A riser stays vertical: its other end goes along.
    if (atStart) {
      end.pos = p;
    } else {
      start.pos = p;
    }
  }
  if (atStart) {
    SetStart(p);
  } else {
    SetEnd(p);
  }
}

// Measures to the endless line through the piece, so a point beyond either end still counts;
// IsOnPiece stops at the ends.
bool CElementLine::IsOnAxisLine(const coord& p) const { return DistanceToLine(p, start.pos, angle) <= kTolerance; }

bool CElementLine::IsOnPiece(const coord& p) const { return DistanceToSegment(p, start.pos, end.pos) <= kTolerance; }

// A point equally far from both ends counts as nearer the end.
bool CElementLine::IsNearerStart(const coord& p) const { return Distance(end.pos, p) > Distance(start.pos, p); }

bool CElementLine::MoveNearerEndTo(const coord& p, bool& atStart) {
  // On failure atStart keeps whatever the caller put in it.
  if (!IsOnAxisLine(p)) return false;
  atStart = IsNearerStart(p);
  if (atStart) {
    SetStart(p);
  } else {
    SetEnd(p);
  }
  return true;
}

void CElementLine::KeepLengthTowards(double len, bool fromEnd, const coord& cursor) {
  SegPt& fixed = fromEnd ? end : start;
  SegPt& free = fromEnd ? start : end;
  if (planLength != 0) {
    planLength = len;
    if (cursor != fixed.pos) {
      angle = AtanDeg((cursor.y - fixed.pos.y) / (cursor.x - fixed.pos.x));
      // Here the angle points from the cursor's side back to the fixed end, as the subtraction
      // below expects. With the fixed end at (0,0), the cursor at (100,0) and len 50, the angle is
      // -180 and the free end lands at (50,0). Recompute then restores the start-to-end meaning.
      if (fixed.pos.x <= cursor.x) angle -= 180;
    }
    free.pos = fixed.pos - coord(len * CosDeg(angle), len * SinDeg(angle));
  }
  Recompute();
}

void CElementLine::SetAngleTowards(double a, bool fromEnd, const coord& cursor) {
  angle = a;
  const SegPt& fixed = fromEnd ? end : start;
  SegPt& free = fromEnd ? start : end;
  coord at;
  // The free end goes to the foot of the perpendicular from the cursor onto the line at angle a
  // through the fixed end. The foot may fall on either side of the fixed end, so Recompute can
  // give the opposite direction to a.
  if (IntersectLines(fixed.pos, a, cursor, a + 90, at)) {
    free.pos = at;
    Recompute();
  }
}

// len is measured in plan; the heights of both ends stay, so the spatial length can come out
// larger.
void CElementLine::SetByAngleAndLength(double len, bool fromEnd) {
  const coord step(len * CosDeg(angle), len * SinDeg(angle));
  if (fromEnd) {
    start.pos = end.pos - step;
  } else {
    end.pos = start.pos + step;
  }
  Recompute();
}

// dz is counted from the opposite end in both cases: with atEnd false the start comes to lie dz
// above the end.
void CElementLine::SetRise(double dz, bool atEnd) {
  if (atEnd) {
    end.z = start.z + dz;
  } else {
    start.z = end.z + dz;
  }
  Recompute();
}

coord CElementLine::Midpoint() const { return {(start.pos.x + end.pos.x) / 2, (start.pos.y + end.pos.y) / 2}; }

// Whole points change places, each taking its identity, link and cut angle along. The corners are
// not rebuilt here.
void CElementLine::SwapEnds() {
  std::swap(start, end);
  Recompute();
}

void CElementLine::ContinueFromEnd() {
  // Position and height are saved before Init resets both points. The result is a new piece of no
  // length at the old end, ready to be stretched.
  const coord at = end.pos;
  const double z = end.z;
  Init();
  start.pos = end.pos = at;
  start.z = end.z = z;
}

// The pointer leads into this piece, so it lasts no longer than the piece stays in place; growing
// the vector that holds it can invalidate it.
SegPt* CElementLine::FindPoint(const Guid& g) {
  if (start.id == g) return &start;
  if (end.id == g) return &end;
  return nullptr;
}

dt::reference CElementLine::DrawGeneratrices(int style) const {
  if (planLength == 0) return 0;
  // Corners 0 and 2 are the left side, 1 and 3 the right. Only the first line's reference is
  // returned.
  const dt::reference first = dt::LineSeg(corners[0].x, corners[0].y, corners[2].x, corners[2].y, style);
  dt::LineSeg(corners[1].x, corners[1].y, corners[3].x, corners[3].y, style);
  return first;
}

dt::reference CElementLine::DrawFillOutline() const {
  if (!dt::ColourFill(dt::kPaperColour)) return 0;
  // The corners are stored as a start pair and an end pair, so going round in the order 0, 1, 2, 3
  // would cross the area. The first is repeated to close the ring.
  const std::array<const coord*, 5> ring{&corners[0], &corners[1], &corners[3], &corners[2], &corners[0]};
  for (std::size_t i = 0; i + 1 < ring.size(); ++i)
    dt::LineSeg(ring[i]->x, ring[i]->y, ring[i + 1]->x, ring[i + 1]->y, dt::kStyleThin);
  return dt::EndObj();
}

StoredPiece CElementLine::ToStored() const {
  StoredPiece s{};
  s.start = start.ToStored();
  s.end = end.ToStored();
  for (std::size_t i = 0; i < 4; ++i) s.corners[i] = ToStoredCoord(corners[i]);
  s.id = id;
  s.angle = angle;
  s.slope = slope;
  s.planLength = planLength;
  s.length = length;
  s.state = state;
  return s;
}

void CElementLine::FromStored(const StoredPiece& s) {
  start.FromStored(s.start);
  end.FromStored(s.end);
  for (std::size_t i = 0; i < 4; ++i) corners[i] = FromStoredCoord(s.corners[i]);
  id = s.id;
  angle = s.angle;
  slope = s.slope;
  planLength = s.planLength;
  length = s.length;
  state = s.state;
}

void CSegmentPar::SetDefaults() {
  ResetFromSettings();
  displayMode = kGeneratricesWithAxis;
  manualSpecLength = false;
  specLength = 0;
  diameter = kDefaultDiameter;
}

void CSegmentPar::CopyParameters(const CSegmentPar& source) {
  Assign(source);
  displayMode = source.displayMode;
  libraryStyle = source.libraryStyle;
  documentStyle = source.documentStyle;
  manualSpecLength = source.manualSpecLength;
  specLength = source.specLength;
  diameter = source.diameter;
}

CSegmentPar& CSegmentPar::CopyFrom(const CSegmentPar& source) {
  // Copying onto itself is skipped; otherwise the pieces are replaced as a whole.
  if (this != &source) {
    CopyParameters(source);
    pieces = source.pieces;
  }
  return *this;
}

// The order of calls is the layout of the stored block, for writing and reading alike: a field
// added, dropped or moved here changes what older blocks mean. Pieces go in as raw records, so the
// layout of StoredPiece is part of the format too.
void CSegmentPar::Serialize(Archive& ar) {
  CBasePar::Serialize(ar);
  const std::size_t n = ar.Count(pieces.size(), sizeof(StoredPiece));
  if (ar.IsLoading()) pieces.assign(n, CElementLine());
  for (auto& piece : pieces) {
    StoredPiece s = ar.IsStoring() ? piece.ToStored() : StoredPiece{};
    ar.RawBytes(&s, sizeof s);
    if (ar.IsLoading()) {
      // Checked before the record reaches the piece; Load catches the exception.
      if (!Sound(s)) throw ArchiveError("a piece holds numbers that cannot be drawn");
      piece.FromStored(s);
    }
  }
  libraryStyle.Serialize(ar);
  ar.Int(displayMode);
  ar.Flag(manualSpecLength);
  ar.Real(specLength);
  ar.Real(diameter);
  // Written as !(diameter > 0) so that NaN fails as well; the upper limit catches infinity.
  if (ar.IsLoading() && (displayMode < kSingleLine || displayMode > kGeneratricesWithAxis || !(diameter > 0) ||
                         diameter > kMaxDiameter || !std::isfinite(specLength) || !std::isfinite(angle) ||
                         !std::isfinite(basePoint.pos.x) || !std::isfinite(basePoint.pos.y) ||
                         !std::isfinite(basePoint.z)))
    throw ArchiveError("the block holds values out of their range");
}

std::vector<std::uint8_t> CSegmentPar::Store() {
  Archive ar;
  Serialize(ar);
  ResolveStyles();
  return ar.Bytes();
}

bool CSegmentPar::Load(const std::vector<std::uint8_t>& block) {
  // Reading into a separate object keeps a block that fails halfway from leaving this one partly
  // overwritten. The id is handed over first because the move below replaces the whole object.
  CSegmentPar read;
  read.id = id;
  try {
    Archive ar(block);
    read.Serialize(ar);
  } catch (const ArchiveError&) {
    SetDefaults();
    return false;
  }
  *this = std::move(read);
  ResolveStyles();
  return true;
}

void CSegmentPar::ReadDisplayName() {
  CBasePar::ReadDisplayName();
  // Set before the lookup, so that the default holds when the parameter is absent.
  diameter = kDefaultDiameter;
  const auto it = paramMap.params.find(LoadStr(ids::kParamDn1));
  if (it != paramMap.params.end()) it->second.GetRealIf(diameter);
}

bool CSegmentPar::TakeCurrentSystem() {
  if (!CBasePar::TakeCurrentSystem()) return false;
  // Read only after the base class has reported success.
  displayMode = Settings().CurrentSystem()->displayMode;
  return true;
}

void CSegmentPar::NewId() {
  CBasePar::NewId();
  for (auto& piece : pieces) {
    piece.start.NewId();
    piece.end.NewId();
  }
  // The chain's own joints stay connected under their new identities.
  for (std::size_t i = 1; i < pieces.size(); ++i) pieces[i - 1].end.Connect(pieces[i].start);
}

// Like the other transforms below, this changes plan positions only: heights and stored corners
// keep their old values.
void CSegmentPar::MoveBy(const coord& offset) {
  for (auto& p : pieces) {
    p.start.pos.Move(offset);
    p.end.pos.Move(offset);
  }
}

void CSegmentPar::RotateAbout(const coord& center, double by) {
  for (auto& p : pieces) {
    p.start.pos.Rotate(center, by);
    p.end.pos.Rotate(center, by);
  }
}

void CSegmentPar::ScaleAbout(const coord& center, const coord& factors) {
  for (auto& p : pieces) {
    p.start.pos.Scale(center, factors);
    p.end.pos.Scale(center, factors);
  }
}

void CSegmentPar::TransformBy(const coord& offset, const coord& center, const coord& factors, double by) {
  for (auto& p : pieces) {
    p.start.pos.Transform(offset, center, factors, by);
    p.end.pos.Transform(offset, center, factors, by);
  }
}

void CSegmentPar::MirrorAbout(const coord& a, const coord& b) {
  // A mirror turns every turn the other way: the cuts a connection set at an end too.
  for (auto& p : pieces) {
    p.start.pos.Mirror(a, b);
    p.end.pos.Mirror(a, b);
    // Inner cuts are derived again by RecomputeJoints, but a connected outer end keeps its cut
    // there, so its sign has to be turned here.
    p.start.cutAngle = -p.start.cutAngle;
    p.end.cutAngle = -p.end.cutAngle;
  }
}

// 180 means straight on; directions 0 and then 90 give 270. Half of it less 90 is the cut, here
// 45. The result is not brought into one turn: a surplus of 360 shifts the cut by 180, which
// MitreTan folds away.
double CSegmentPar::TurnAngle(const CElementLine& a, const CElementLine& b) { return 180 - a.angle + b.angle; }

bool CSegmentPar::TurnsBack(const CElementLine& a, const CElementLine& b) {
  if (a.planLength == 0 || b.planLength == 0) return false;
  // Folding into -180 to 180 makes directions such as 90 and -90, or 0 and -180, come out as a
  // half turn.
  const double turn = std::remainder(b.angle - a.angle, 360.0);
  return std::fabs(std::fabs(turn) - 180) < kTolerance;
}

void CSegmentPar::RecomputeJoints() {
  const std::size_t n = pieces.size();
  for (std::size_t i = 0; i < n; ++i) {
    CElementLine& piece = pieces[i];
    piece.Recompute();
    if (piece.IsVertical()) {
      // Recompute leaves a riser's angle alone, so an old direction would otherwise linger here.
      piece.start.cutAngle = piece.end.cutAngle = piece.angle = 0;
    } else {
      if (i == 0) {
        if (piece.start.IsFree()) piece.start.cutAngle = 0;  // a connection keeps the cut it set
      } else {
        // The previous piece has already been recomputed in this loop. Directions 0 and 90 give
        // (180 - 0 + 90) / 2 - 90 = 45, a straight run gives 0, and a joint with a riser is
        // square.
        piece.start.cutAngle = pieces[i - 1].IsVertical() ? 0 : TurnAngle(pieces[i - 1], piece) / 2 - 90;
      }
      if (i + 1 < n) {
        piece.end.cutAngle = pieces[i + 1].IsVertical() ? 0 : TurnAngle(piece, pieces[i + 1]) / 2 - 90;
      } else if (piece.end.IsFree()) {
        piece.end.cutAngle = 0;
      }
    }
    // Comes last, as the outline depends on both cuts and the plan length set above.
    piece.BuildOutline(diameter);
  }
}

void CSegmentPar::Reverse() {
  if (pieces.empty()) return;
  // Seen from the other direction left and right change places, so a cut kept at a connected outer
  // end needs the opposite sign. It must be turned here because RecomputeJoints only renews the
  // other cuts.
  pieces.front().start.cutAngle = -pieces.front().start.cutAngle;
  pieces.back().end.cutAngle = -pieces.back().end.cutAngle;
  std::reverse(pieces.begin(), pieces.end());
  for (auto& piece : pieces) {
    piece.SwapEnds();
    piece.BuildOutline(diameter);
  }
  RecomputeJoints();
}

// atEnd tells which end farEnd is: true for the chain's last point, false for its first. Only the
// C2DPoint part is copied out, without the cut angle.
bool CSegmentPar::OppositeEnd(const C2DPoint& point, C2DPoint& farEnd, bool& atEnd) const {
  if (pieces.empty()) return false;
  const SegPt& first = pieces.front().start;
  const SegPt& last = pieces.back().end;
  if (first.pos == last.pos) {
    // A closed chain: the link tells which end the point is at.
    atEnd = point.link == first.id;
    farEnd = atEnd ? static_cast<const C2DPoint&>(last) : static_cast<const C2DPoint&>(first);
    return true;
  }
  if (point.pos == first.pos) {
    farEnd = last;
    atEnd = true;
    return true;
  }
  if (point.pos == last.pos) {
    farEnd = first;
    atEnd = false;
    return true;
  }
  return false;
}

// Sums the spatial lengths, so risers count: a 1500 mm run and a 500 mm riser make 2 m. An empty
// chain gives 0.
double CSegmentPar::ActualLength() const {
  double sum = 0;
  for (const auto& p : pieces) sum += p.length;
  return sum / 1000;
}

bool CSegmentPar::HasCollinearNeighbour(int i) const {
  const int n = static_cast<int>(pieces.size());
  if (i < 0 || i >= n) return false;
  const auto at = [&](int k) { return pieces[static_cast<std::size_t>(k)].angle; };
  return (i + 1 < n && std::fabs(at(i) - at(i + 1)) < kTolerance) ||
         (i >= 1 && std::fabs(at(i - 1) - at(i)) < kTolerance);
}

// Handles are numbered with the joints first, 0 to n, then the middles of the pieces, n + 1 to 2n.
// With 3 pieces, 0 and 3 are the chain's ends and 4 to 6 the middles. Holding Ctrl turns the
// length handle off.
bool CSegmentPar::IsLengthPoint(int k) const {
  const int n = static_cast<int>(pieces.size());
  if (n == 0 || (k != 0 && k != n)) return false;
  const CElementLine& piece = k == 0 ? pieces.front() : pieces.back();
  return !piece.IsVertical() && !IsCtrlDown();
}

bool CSegmentPar::MoveJoint(const coord& p, int k) {
  const int n = static_cast<int>(pieces.size());
  if (n == 0 || k < 0 || k > n) return false;
  const auto piece = [&](int i) -> CElementLine& { return pieces[static_cast<std::size_t>(i)]; };
  if (k == n) {
    piece(n - 1).MovePoint(false, p);
    RecomputeJoints();
    return true;
  }
  // A riser takes its other end along, so the next piece must follow, up to the first one that is
  // not a riser. In a chain of flat, riser, flat, moving joint 2 shifts the last piece's start
  // here; the loop below then shifts the riser and the first piece's end.
  for (int i = k; i < n; ++i) {
    piece(i).MovePoint(true, p);
    if (!piece(i).IsVertical() || i + 1 >= n) break;
  }
  for (int j = k - 1; j >= 0; --j) {
    piece(j).MovePoint(false, p);
    if (!piece(j).IsVertical()) break;
  }
  RecomputeJoints();
  return true;
}

bool CSegmentPar::SlideEnd(const coord& p, int k) {
  const int n = static_cast<int>(pieces.size());
  if (n == 0 || (k != 0 && k != n)) return false;
  CElementLine& piece = k == 0 ? pieces.front() : pieces.back();
  SegPt& moving = k == 0 ? piece.start : piece.end;
  coord at;
  // Projects p onto the piece's axis, so the end slides along it and the direction is kept.
  const bool found = IntersectLines(moving.pos, piece.angle, p, piece.angle - 90, at);
  if (found) moving.pos = at;
  RecomputeJoints();
  return found;
}

bool CSegmentPar::MoveMiddle(const coord& p, int k) {
  const int n = static_cast<int>(pieces.size());
  const int i = k - n - 1;
  if (n == 0 || i < 0 || i >= n) return false;
  // A neighbour along the same line has no single crossing with the shifted axis, so such a piece
  // is refused.
  if (HasCollinearNeighbour(i)) return false;
  const CElementLine& moved = pieces[static_cast<std::size_t>(i)];
  const coord d = p - moved.Midpoint();
  const coord a2 = moved.start.pos + d, b2 = moved.end.pos + d;
  const double theta = AngleOf(a2, b2);
  // Copies are needed: moved is a reference, and the MoveJoint calls below change its ends.
  const coord oldStart = moved.start.pos, oldEnd = moved.end.pos;
  const auto neighbourMeet = [&](int from, int step, const coord& fallback) {
    for (int j = from; j >= 0 && j < n; j += step) {
      const CElementLine& other = pieces[static_cast<std::size_t>(j)];
      // Risers have no direction in plan; the search goes on to the next piece that has one.
      if (other.IsVertical()) continue;
      coord x;
      return IntersectLines(a2, theta, other.start.pos, AngleOf(other.start.pos, other.end.pos), x) ? x : fallback;
    }
    return fallback;
  };
  coord x = a2, y = b2;
  if (i > 0) {
    // The joint slides along the neighbour's axis, which keeps its direction. For
    // (0,0)-(1000,0)-(1000,500)-(2000,500), dragging the middle piece from (1000,250) to
    // (1200,300) puts its joints at (1200,0) and (1200,500): only the sideways part of the drag
    // counts.
    x = neighbourMeet(i - 1, -1, a2);
    MoveJoint(x, i);
  }
  if (i < n - 1) {
    y = neighbourMeet(i + 1, 1, b2);
    MoveJoint(y, i + 1);
  }
  // An outer end has no neighbour to meet, so it shifts by as much as the opposite joint did,
  // which keeps length and direction. With a single piece both lines run, and the whole piece
  // moves by d.
  if (i == 0) MoveJoint(oldStart + (y - oldEnd), 0);
  if (i == n - 1) MoveJoint(oldEnd + (x - oldStart), n);
  RecomputeJoints();
  return true;
}

}  // namespace utilnet
