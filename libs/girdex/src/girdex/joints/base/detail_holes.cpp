/*
 * Gathers the holes one joint made in its members and draws their symbols on detail documents.
 * Load must come first: it rebuilds the profiles and diameters that the drawing methods read. A
 * drawing index is a position in the loaded profiles, which differs from the position in the
 * caller's lines once a member was filtered out or invalid. The label flag is handed to a
 * HoleSymbol and copied back after each drawing call, so successive calls share it until the next
 * Load or NewDrawing.
 */
#include "girdex/joints/base/detail_holes.h"

#include <cmath>
#include <utility>

#include "girdex1/services.h"
#include "girdex/holes/hole_symbol.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace {

constexpr double kDhSameDiameter = 0.0001;
constexpr double kDhDegree = M_PI / 180;

}  // namespace

void DetailHoles::Load(const std::vector<dt::reference>& lines, double jointId, int i, int j, double* lengths) {
  profiles.clear();
  diameters.clear();
  labelDone_ = false;
  girdex1::GETFULLNAME(fragmentLibrary, kHoleSymbolFile);
  const bool all = i == -1 && j == -1;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int n = static_cast<int>(k);
    if (!all && n != i && n != j) continue;
    Profile p(ResolveMarkingLine(lines[k]), false, 0);
    if (p.invalid) continue;
    p.ReadAllRequests();
    std::vector<Pt> polyline;
    // Only a polyline marking line passes its points to the layout; for a plain segment the vector
    // stays empty.
    if (dt::ObjectType(p.markingLine) == dt::POLYLINE_OBJ) polyline = LinePoints(p.markingLine);
    HoleLayout layout(p.block, polyline);
    DetailProfile d;
    d.block = p.block;
    d.markingLine = p.markingLine;
    d.holes = layout.HolesOfJoint(p.marks, jointId);
    d.length = layout.WorkLength();
    if (!d.holes.empty()) {
      // One entry per member at most: its first hole stands for all of them. A hole record of 20
      // gives 21, and is dropped if a value within 0.0001 is already listed.
      const float dia = d.holes.front().diameter + 1;
      bool known = false;
      for (float v : diameters) known = known || std::fabs(v - dia) <= kDhSameDiameter;
      if (!known) diameters.push_back(dia);
    }
    // A slot is written only when its member is loaded, so a skipped or invalid one keeps the
    // caller's value. In load-all mode i and j are -1 and match no index, which leaves both slots
    // untouched.
    if (lengths != nullptr && n == i) lengths[0] = d.length;
    if (lengths != nullptr && n == j) lengths[1] = d.length;
    profiles.push_back(std::move(d));
  }
}

void DetailHoles::DrawLocal(std::size_t index) {
  if (index >= profiles.size()) return;
  const std::vector<SizeCircle>& holes = profiles[index].holes;
  HoleSymbol symbol{fragmentLibrary, 1, labelDone_};
  for (std::size_t k = 0; k < holes.size(); ++k) {
    // Staggered rows alternate between the first two holes' offsets.
    const std::size_t row = (k % 2 == 0 || holes.size() < 2) ? 0 : 1;
    DrawHoleSymbol(holes[k].along, -holes[row].across, holes[k].diameter, symbol, 0);
  }
  labelDone_ = symbol.labelDone;
}

void DetailHoles::Draw(std::size_t index, double attachX, double attachY, double angle) {
  if (index >= profiles.size()) return;
  // The attach point is subtracted before turning, so it becomes the drawing's origin. At 90
  // degrees a hole 10 to the right of it lands at (0, 10).
  const double c = std::cos(angle * kDhDegree), s = std::sin(angle * kDhDegree);
  HoleSymbol symbol{fragmentLibrary, 1, labelDone_};
  for (const SizeCircle& h : profiles[index].holes) {
    const double dx = h.x - attachX, dy = h.y - attachY;
    DrawHoleSymbol(dx * c - dy * s, dx * s + dy * c, h.diameter, symbol, 0);
  }
  labelDone_ = symbol.labelDone;
}

void DetailHoles::DrawAll(double attachX, double attachY, double angle) {
  for (std::size_t k = 0; k < profiles.size(); ++k) Draw(k, attachX, attachY, angle);
  // Drawing order does not depend on the diameters; they are put in ascending order here for
  // whoever reads them afterwards.
  SortDiameters();
}

void DetailHoles::SortDiameters() {
  // Pairwise exchange, as few values as a joint has.
  for (std::size_t a = 0; a < diameters.size(); ++a)
    for (std::size_t b = a + 1; b < diameters.size(); ++b)
      if (diameters[b] < diameters[a]) std::swap(diameters[a], diameters[b]);
}

}  // namespace girdex
