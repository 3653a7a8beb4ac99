#pragma once

#include <optional>
#include <vector>

#include "host/model/part3d.h"
#include "hostapi/export.h"

// The geometry of a part: where its planes lie, how a sketch's curves stand in space, a loft's profiles
// and the curves where a plane crosses the lofted surfaces.

namespace host::part_geometry {

// A plane: its origin and two unit axes; the normal is u × v.
struct PlaneFrame {
  Vec3 origin, u, v, n;
};

// The most profiles a loft takes.
inline constexpr std::size_t kMaxLoftProfiles = 50;
// Curve ends closer than this (mm) join.
inline constexpr double kJoinTolerance = 1e-6;

// The default planes: 1 XY (normal +Z), 2 XZ (axes X and -Z, normal +Y), 3 YZ (axes -Z and -Y, normal -X).
DT_API PlaneFrame DefaultPlane(int number);
// Where a plane entity lies now (an offset plane from its base, followed through); none for an entity
// that is no plane or a chain of offsets that does not end at a default plane.
DT_API std::optional<PlaneFrame> PlaneOf(const Part3D& part, int planeId);
// A sketch point in space, the sketch's axes turned by `angle` degrees in the plane.
DT_API Vec3 ToSpace(const PlaneFrame& plane, double angle, Pt p);
// A point of space projected on the plane, in a sketch's coordinates there.
DT_API Pt ToSketch(const PlaneFrame& plane, double angle, const Vec3& p);
// The sketch's curves chained end to end into one closed outline (its points once each, in the order
// of the first curve); none when they do not make exactly one closed outline.
DT_API std::optional<std::vector<Pt>> ClosedOutline(const std::vector<SketchCurve>& curves);
// The loft's profiles from its sketches; false (profiles emptied) when a sketch is missing, has no
// closed outline, lies on no plane, the outlines differ in their point counts, or there are fewer than
// two or more than kMaxLoftProfiles.
DT_API bool BuildLoftProfiles(const Part3D& part, PartLoft& loft);
// Where the plane crosses the loft's surface, linear between profiles and between profile points (a
// profile closes from its last point to its first): closed curves, and open ones that end on the first
// or the last profile. A cell whose corners alternate is split by its centre's side. Open curves come
// first, each in the order its first crossing is met.
DT_API std::vector<SpaceCurve> SectionCurves(const PartLoft& loft, const PlaneFrame& plane);
// Every curve where the section's plane crosses the part's created lofts.
DT_API std::vector<SpaceCurve> SectionOf(const Part3D& part, const PartSection& section);

}  // namespace host::part_geometry
