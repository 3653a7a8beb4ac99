/*
 * Builds an area from closed outlines and cuts drawn objects against it. Outline pieces become
 * chord lines, which GEOS nodes, polygonizes and unites into one geometry, prepared once for
 * repeated tests. A cut first compares boxes, then overlays the object's own chords with that
 * geometry and turns the remaining pieces back into model data. Results carry three meanings
 * throughout: nullopt for an object to leave alone, an empty list for one with nothing left, and
 * otherwise its replacements. GEOS geometries are owned by hand, so each path has to release what
 * it made.
 */
#include "host/region/region_clip.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>

#include "geometry/spline.h"

namespace host::region {

// An axis-aligned box, to pass over objects far from the region.
struct RegionBox {
  // Starts inside out, so the first Add sets all four sides, and a box nothing was added to meets
  // no other.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Add(const Pt& p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  void Add(const Pt& c, double r) {
    Add(Pt{c.x - r, c.y - r});
    Add(Pt{c.x + r, c.y + r});
  }
  bool Meets(const RegionBox& b) const { return x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1; }
};

namespace {

constexpr double kRegionPi = 3.14159265358979323846;
constexpr double kGrid = 1e-7;        // coordinates snap to this grid before noding
constexpr double kSameLength = 1e-9;  // what is left of an untouched object
constexpr int kMaxChords = 4096;


// Signed sweep in degrees, positive for dir > 0 and negative for dir < 0. From 350 to 10 with dir
// 1, fmod gives -340 and the correction makes it 20; from 10 to 350 with dir -1 it comes to -20.
// Equal angles mean a full turn, not an empty arc.
double ArcSweep(const ArcData& a) {
  double sweep = a.dir > 0 ? std::fmod(a.a2 - a.a1, 360.0) : -std::fmod(a.a1 - a.a2, 360.0);
  if (a.dir > 0 && sweep <= 0) sweep += 360.0;
  if (a.dir < 0 && sweep >= 0) sweep -= 360.0;
  return sweep;
}

int Chords(double r, double sweepDeg) {
  // A chord spanning this angle strays from the arc by kArcTolerance at its middle. For r = 100
  // the step is about 0.512 degrees, so a full circle takes 703 chords. At radii up to the
  // tolerance acos could leave its domain, so the step is 360 and the minimum of 8 chords applies.
  const double step = r > kArcTolerance ? 2 * std::acos(1 - kArcTolerance / r) * 180 / kRegionPi : 360.0;
  // The floor of 1e-3 keeps the division finite when the radius is so large that the step rounds
  // to 0.
  return std::clamp(static_cast<int>(std::ceil(std::abs(sweepDeg) / std::max(step, 1e-3))), 8, kMaxChords);
}

// Gives n + 1 points for n chords, running from `from` in the direction of the sweep; Cut later
// reads a piece's first and last points as its start and end.
std::vector<Pt> ArcPoints(const Pt& c, double r, double from, double sweep) {
  const int n = Chords(r, sweep);
  std::vector<Pt> pts;
  pts.reserve(static_cast<std::size_t>(n + 1));
  for (int i = 0; i <= n; ++i) {
    const double a = (from + sweep * i / n) * kRegionPi / 180;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  if (std::abs(sweep) >= 360.0) pts.back() = pts.front();  // a closed ring, so its ends join
  return pts;
}

double AngleOf(const Pt& c, const Pt& p) {
  // atan2 gives negative angles below the centre; a point straight below it becomes 270 instead of
  // -90.
  double a = std::atan2(p.y - c.y, p.x - c.x) * 180 / kRegionPi;
  if (a < 0) a += 360;
  return a;
}

std::vector<Pt> CurvePoints(const CurveData& c) {
  if (!c.smooth) {
    std::vector<Pt> pts = c.points;
    // The first point is repeated so that the closing side exists as a line; without it the
    // polygonizer would find no ring.
    if (c.closed && !pts.empty()) pts.push_back(pts.front());
    return pts;
  }
  std::vector<geom::Point> in;
  for (const Pt& p : c.points) in.push_back({p.x, p.y});
  std::vector<Pt> pts;
  // If no spline can be made the list stays empty, Line returns null for it, and Cut leaves such a
  // curve as it is.
  if (auto spline = geom::Spline::Through(in, c.closed)) {
    for (const geom::Point& p : spline->Flatten(kArcTolerance)) pts.push_back({p.x, p.y});
  }
  return pts;
}

}  // namespace

struct Region::Impl {
  // Every GEOS call for this region goes through its own context. No message handler is set, so
  // failures show only in return values such as null.
  GEOSContextHandle_t ctx = GEOS_init_r();
  GEOSGeometry* region = nullptr;
  const GEOSPreparedGeometry* prepared = nullptr;
  RegionBox box;

  ~Impl() {
    // The prepared geometry refers to the region and both belong to the context, so they are
    // released in this order.
    if (prepared) GEOSPreparedGeom_destroy_r(ctx, prepared);
    if (region) GEOSGeom_destroy_r(ctx, region);
    GEOS_finish_r(ctx);
  }

  GEOSGeometry* Line(const std::vector<Pt>& pts) const {
    if (pts.size() < 2) return nullptr;
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(ctx, static_cast<unsigned>(pts.size()), 2);
    for (unsigned i = 0; i < pts.size(); ++i) GEOSCoordSeq_setXY_r(ctx, seq, i, pts[i].x, pts[i].y);
    return GEOSGeom_createLineString_r(ctx, seq);
  }

  // The collection takes ownership of the parts: after this call the pointers in the vector must
  // not be destroyed one by one.
  GEOSGeometry* Collection(int type, std::vector<GEOSGeometry*>& parts) const {
    return GEOSGeom_createCollection_r(ctx, type, parts.data(), static_cast<unsigned>(parts.size()));
  }

  // The areas a set of lines encloses: noded on the grid, then polygonized and united.
  GEOSGeometry* Faces(std::vector<GEOSGeometry*>& lines) const {
    if (lines.empty()) return nullptr;
    GEOSGeometry* all = Collection(GEOS_MULTILINESTRING, lines);
    // Ends that nearly meet fall on the same grid point: 10.00000002 and 9.99999998 both become
    // 10, so the ring closes.
    GEOSGeometry* snapped = GEOSGeom_setPrecision_r(ctx, all, kGrid, 0);
    GEOSGeom_destroy_r(ctx, all);
    if (!snapped) return nullptr;
    // The union splits lines where they cross. The polygonizer joins lines only at shared ends, so
    // unsplit crossings would enclose nothing.
    GEOSGeometry* noded = GEOSUnaryUnion_r(ctx, snapped);
    GEOSGeom_destroy_r(ctx, snapped);
    if (!noded) return nullptr;
    const GEOSGeometry* input[] = {noded};
    GEOSGeometry* faces = GEOSPolygonize_r(ctx, input, 1);
    GEOSGeom_destroy_r(ctx, noded);
    if (!faces) return nullptr;
    // Uniting the faces removes inner borders: a circle inside a circle gives a ring and a disc,
    // which unite into the whole outer disc, not an area with a hole.
    GEOSGeometry* united = GEOSUnaryUnion_r(ctx, faces);
    GEOSGeom_destroy_r(ctx, faces);
    return united;
  }

  // Pieces of line left outside the region; nullopt when the line is not cut.
  std::optional<std::vector<std::vector<Pt>>> LeftOf(const std::vector<Pt>& pts, bool keepInside) const {
    GEOSGeometry* line = Line(pts);
    if (!line) return std::nullopt;
    // The prepared test is cheap and spares most of the overlay work for lines that miss the
    // region.
    if (!GEOSPreparedIntersects_r(ctx, prepared, line)) {
      GEOSGeom_destroy_r(ctx, line);
      // Wholly outside: nothing of it is kept when the inside is.
      if (keepInside) return std::vector<std::vector<Pt>>{};
      return std::nullopt;
    }
    double before = 0, after = 0;
    GEOSLength_r(ctx, line, &before);
    GEOSGeometry* left = keepInside ? GEOSIntersection_r(ctx, line, region) : GEOSDifference_r(ctx, line, region);
    GEOSGeom_destroy_r(ctx, line);
    if (!left) return std::nullopt;
    GEOSLength_r(ctx, left, &after);
    std::optional<std::vector<std::vector<Pt>>> out;
    // The overlay may split a line without removing any of it, so lengths decide. For a line of 10
    // with 4 inside the region, 6 is left outside or 4 inside, and both count as cut. A line
    // wholly inside stays uncut with keepInside, and otherwise yields an empty list.
    if (std::abs(before - after) > kSameLength) {
      out.emplace();
      // Joins pieces only end to start, so their direction survives; an arc's angles would be
      // swapped if a piece were reversed. If merging fails, the unmerged pieces are used.
      GEOSGeometry* merged = GEOSLineMergeDirected_r(ctx, left);
      const GEOSGeometry* pieces = merged ? merged : left;
      const int n = GEOSGetNumGeometries_r(ctx, pieces);
      for (int i = 0; i < n; ++i) {
        // Pieces and their coordinates are borrowed from the collection, so the points are copied
        // out before it is destroyed.
        const GEOSGeometry* piece = GEOSGetGeometryN_r(ctx, pieces, i);
        const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(ctx, piece);
        unsigned size = 0;
        if (!seq || !GEOSCoordSeq_getSize_r(ctx, seq, &size) || size < 2) continue;
        std::vector<Pt> kept(size);
        for (unsigned k = 0; k < size; ++k) GEOSCoordSeq_getXY_r(ctx, seq, k, &kept[k].x, &kept[k].y);
        out->push_back(std::move(kept));
      }
      if (merged) GEOSGeom_destroy_r(ctx, merged);
    }
    GEOSGeom_destroy_r(ctx, left);
    return out;
  }
};

Region::Region(const std::vector<const Object*>& outline) : impl_(new Impl) {
  Impl& m = *impl_;
  std::vector<GEOSGeometry*> lines;
  std::vector<GEOSGeometry*> areas;
  for (const Object* o : outline) {
    if (const auto* s = std::get_if<SegmentData>(&o->data)) {
      lines.push_back(m.Line({s->a, s->b}));
    } else if (const auto* a = std::get_if<ArcData>(&o->data)) {
      lines.push_back(m.Line(ArcPoints(a->c, a->r, a->a1, ArcSweep(*a))));
    } else if (const auto* c = std::get_if<CircleData>(&o->data)) {
      lines.push_back(m.Line(ArcPoints(c->c, c->r, 0, 360)));
    } else if (const auto* k = std::get_if<CurveData>(&o->data)) {
      lines.push_back(m.Line(CurvePoints(*k)));
    }
  }
  // Line gives null for fewer than two points, and the collection must not receive null parts.
  std::erase(lines, nullptr);
  if (GEOSGeometry* faces = m.Faces(lines)) areas.push_back(faces);
  if (areas.empty()) return;
  m.region = areas.front();
  // An outline that encloses nothing ends here with `prepared` still null, which is what Empty
  // tests; the destructor still frees the geometry.
  if (GEOSisEmpty_r(m.ctx, m.region)) return;
  m.prepared = GEOSPrepare_r(m.ctx, m.region);
  GEOSGeom_getXMin_r(m.ctx, m.region, &m.box.x0);
  GEOSGeom_getYMin_r(m.ctx, m.region, &m.box.y0);
  GEOSGeom_getXMax_r(m.ctx, m.region, &m.box.x1);
  GEOSGeom_getYMax_r(m.ctx, m.region, &m.box.y1);
}

Region::~Region() { delete impl_; }

bool Region::Empty() const { return impl_->prepared == nullptr; }

namespace {

// An object's box as the cut sees it; none (an empty box) for kinds that are not cut.
RegionBox ObjectBox(const Object& object) {
  RegionBox box;
  std::visit(
      [&](const auto& d) {
        using T = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<T, SegmentData>) {
          box.Add(d.a), box.Add(d.b);
        } else if constexpr (std::is_same_v<T, ArcData> || std::is_same_v<T, CircleData>) {
          // An arc counts with its full circle's box. Too large a box costs only an exact test
          // later, while too small a one would skip a needed cut.
          box.Add(d.c, d.r);
        } else if constexpr (std::is_same_v<T, CurveData>) {
          for (const Pt& p : d.points) box.Add(p);
        } else if constexpr (std::is_same_v<T, HatchData>) {
          for (const BoundaryPiece& p : d.boundary) {
            if (p.kind == BoundaryPiece::kSegment) box.Add(p.segment.a), box.Add(p.segment.b);
            if (p.kind == BoundaryPiece::kArc) box.Add(p.arc.c, p.arc.r);
            if (p.kind == BoundaryPiece::kCircle) box.Add(p.circle.c, p.circle.r);
          }
        }
      },
      object.data);
  return box;
}

}  // namespace

// True means only that the boxes meet; Cut may still find the object untouched.
bool Region::MayCut(const Object& object) const {
  if (Empty()) return false;
  return ObjectBox(object).Meets(impl_->box);
}

OutlineBox::OutlineBox(const std::vector<const Object*>& outline) {
  RegionBox box;
  for (const Object* o : outline) {
    if (const auto* s = std::get_if<SegmentData>(&o->data)) {
      box.Add(s->a), box.Add(s->b);
    } else if (const auto* a = std::get_if<ArcData>(&o->data)) {
      box.Add(a->c, a->r);
    } else if (const auto* c = std::get_if<CircleData>(&o->data)) {
      box.Add(c->c, c->r);
    } else if (const auto* k = std::get_if<CurveData>(&o->data)) {
      // Uses the same chord points that Region would build its lines from.
      for (const Pt& p : CurvePoints(*k)) box.Add(p);
    }
  }
  x0_ = box.x0, y0_ = box.y0, x1_ = box.x1, y1_ = box.y1;
}

bool OutlineBox::Meets(const Object& object) const {
  return ObjectBox(object).Meets(RegionBox{x0_, y0_, x1_, y1_});
}

std::optional<std::vector<Payload>> Region::Cut(const Object& object, bool keepInside) const {
  const Impl& m = *impl_;
  if (Empty()) return std::nullopt;
  // An object clear of the box has nothing inside the region, so keepInside gives an empty list;
  // otherwise it stays as it is.
  if (!MayCut(object)) return keepInside ? std::optional<std::vector<Payload>>(std::vector<Payload>{}) : std::nullopt;

  std::vector<Payload> out;
  if (const auto* s = std::get_if<SegmentData>(&object.data)) {
    auto left = m.LeftOf({s->a, s->b}, keepInside);
    if (!left) return std::nullopt;
    // The ends are enough for a straight piece: a segment from 0 to 10 cut by a region from 4 to 6
    // gives 0 to 4 and 6 to 10.
    for (const auto& piece : *left) out.push_back(SegmentData{piece.front(), piece.back()});
    return out;
  }
  if (const auto* a = std::get_if<ArcData>(&object.data)) {
    auto left = m.LeftOf(ArcPoints(a->c, a->r, a->a1, ArcSweep(*a)), keepInside);
    if (!left) return std::nullopt;
    // Only the angles come from the cut points; centre, radius and direction are taken from the
    // original, so the result is a true arc, not chords.
    for (const auto& piece : *left) out.push_back(ArcData{a->c, a->r, AngleOf(a->c, piece.front()), AngleOf(a->c, piece.back()), a->dir});
    return out;
  }
  if (const auto* c = std::get_if<CircleData>(&object.data)) {
    auto left = m.LeftOf(ArcPoints(c->c, c->r, 0, 360), keepInside);
    if (!left) return std::nullopt;
    // Circle points run from angle 0 with growing angles, hence direction 1. A region taking 60 to
    // 120 leaves 120 to 360 and 0 to 60, which the merge joins into one arc from 120 to 60.
    for (const auto& piece : *left) out.push_back(ArcData{c->c, c->r, AngleOf(c->c, piece.front()), AngleOf(c->c, piece.back()), 1});
    return out;
  }
  if (const auto* k = std::get_if<CurveData>(&object.data)) {
    auto left = m.LeftOf(CurvePoints(*k), keepInside);
    if (!left) return std::nullopt;
    // A smooth curve comes back as its chord points; no spline is fitted through them again.
    for (auto& piece : *left) out.push_back(CurveData{std::move(piece), false, false});
    return out;
  }
  if (const auto* h = std::get_if<HatchData>(&object.data)) {
    std::vector<GEOSGeometry*> lines;
    for (const BoundaryPiece& p : h->boundary) {
      if (p.kind == BoundaryPiece::kSegment) lines.push_back(m.Line({p.segment.a, p.segment.b}));
      if (p.kind == BoundaryPiece::kArc) lines.push_back(m.Line(ArcPoints(p.arc.c, p.arc.r, p.arc.a1, ArcSweep(p.arc))));
      if (p.kind == BoundaryPiece::kCircle) lines.push_back(m.Line(ArcPoints(p.circle.c, p.circle.r, 0, 360)));
    }
    std::erase(lines, nullptr);
    // The hatch's area is found as the region's own is, so nested boundary rings are united here
    // too. Faces takes over the lines.
    GEOSGeometry* area = m.Faces(lines);
    if (!area) return std::nullopt;
    std::optional<std::vector<Payload>> result;
    if (!GEOSPreparedIntersects_r(m.ctx, m.prepared, area) && keepInside) result.emplace();
    if (GEOSPreparedIntersects_r(m.ctx, m.prepared, area)) {
      double before = 0, after = 0;
      GEOSArea_r(m.ctx, area, &before);
      GEOSGeometry* left =
          keepInside ? GEOSIntersection_r(m.ctx, area, m.region) : GEOSDifference_r(m.ctx, area, m.region);
      if (left) {
        GEOSArea_r(m.ctx, left, &after);
        // Areas are compared here, with the same threshold as lengths. If 30 of 100 is removed,
        // one hatch of 70 remains; if all is removed, the result is set but empty, meaning nothing
        // is left.
        if (std::abs(before - after) > kSameLength) {
          result.emplace();
          if (after > kSameLength) {
            // The copy carries over the hatch's other data; only its boundary is replaced.
            HatchData kept = *h;
            kept.boundary.clear();
            // Gives one closed line per ring, holes included, and all of them go into the same
            // hatch, even when the cut leaves separate areas.
            GEOSGeometry* rings = GEOSBoundary_r(m.ctx, left);
            const int n = rings ? GEOSGetNumGeometries_r(m.ctx, rings) : 0;
            for (int i = 0; i < n; ++i) {
              const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(m.ctx, GEOSGetGeometryN_r(m.ctx, rings, i));
              unsigned size = 0;
              if (!seq || !GEOSCoordSeq_getSize_r(m.ctx, seq, &size)) continue;
              Pt prev;
              for (unsigned k = 0; k < size; ++k) {
                Pt p;
                GEOSCoordSeq_getXY_r(m.ctx, seq, k, &p.x, &p.y);
                // The first point only starts the chain: a square ring of 5 points, the last equal
                // to the first, gives 4 segments. Former arcs and circles therefore come back as
                // short segments.
                if (k > 0) {
                  BoundaryPiece piece;
                  piece.segment = {prev, p};
                  kept.boundary.push_back(piece);
                }
                prev = p;
              }
            }
            if (rings) GEOSGeom_destroy_r(m.ctx, rings);
            result->push_back(std::move(kept));
          }
        }
        GEOSGeom_destroy_r(m.ctx, left);
      }
    }
    GEOSGeom_destroy_r(m.ctx, area);
    return result;
  }
  return std::nullopt;
}

}  // namespace host::region
