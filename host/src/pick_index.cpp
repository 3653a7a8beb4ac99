#include "pick_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "api_model.h"
#include "hostapi/object_extent.h"

namespace host {

namespace {

constexpr long long kPickMaxCells = 4096;  // an object larger is looked at everywhere

// The box of what picking measures (api_object_picking.cpp's distances); false for an object measured
// everywhere (an auxiliary line, `everywhere`) or nowhere.
bool PickBox(const Object& o, double& x0, double& y0, double& x1, double& y1, bool& everywhere) {
  everywhere = false;
  x0 = y0 = std::numeric_limits<double>::infinity();
  x1 = y1 = -x0;
  const auto add = [&](Pt p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  if (const auto* s = std::get_if<SegmentData>(&o.data)) {
    add(s->a), add(s->b);
  } else if (const auto* c = std::get_if<CircleData>(&o.data)) {
    add({c->c.x - c->r, c->c.y - c->r}), add({c->c.x + c->r, c->c.y + c->r});
  } else if (const auto* a = std::get_if<ArcData>(&o.data)) {
    add({a->c.x - a->r, a->c.y - a->r}), add({a->c.x + a->r, a->c.y + a->r});  // the whole circle is measured
  } else if (const auto* pt = std::get_if<PointData>(&o.data)) {
    add(pt->p);
  } else if (std::get_if<AuxLineData>(&o.data)) {
    everywhere = true;
  } else if (const auto* k = std::get_if<CurveData>(&o.data)) {
    for (const Pt& p : k->points) add(p);
  } else if (const auto* l = std::get_if<LeaderData>(&o.data)) {
    add(l->origin);
    for (const Pt& p : l->points) add(p);
  } else if (const auto* d = std::get_if<DimensionData>(&o.data)) {
    add(d->p1), add(d->p2);
  }
  return !everywhere && x0 <= x1 && std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

std::uint64_t CellKey(long long ix, long long iy) {
  return (static_cast<std::uint64_t>(ix) << 32) ^ (static_cast<std::uint64_t>(iy) & 0xFFFFFFFFu);
}

}  // namespace

PickIndex& PickIndex::Get() {
  static PickIndex index;
  return index;
}

long long PickIndex::Cell(double v) const {
  // Far coordinates (a window of the whole plane) share the outermost cells; NaN goes with them.
  constexpr double kLimit = 1e15;
  const double c = std::floor(v / cell_);
  if (!(c >= -kLimit)) return static_cast<long long>(-kLimit);
  return static_cast<long long>(std::min(c, kLimit));
}

namespace {

bool TooManyCells(long long ix0, long long ix1, long long iy0, long long iy1) {
  const long long nx = ix1 - ix0 + 1, ny = iy1 - iy0 + 1;
  return nx > kPickMaxCells || ny > kPickMaxCells || nx * ny > kPickMaxCells;
}

}  // namespace

void PickIndex::Insert(Grid& grid, ObjectRef ref, double x0, double y0, double x1, double y1) {
  const long long ix0 = Cell(x0), ix1 = Cell(x1), iy0 = Cell(y0), iy1 = Cell(y1);
  if (TooManyCells(ix0, ix1, iy0, iy1)) {
    grid.everywhere.push_back(ref);
    ++entries_;
    return;
  }
  for (long long ix = ix0; ix <= ix1; ++ix)
    for (long long iy = iy0; iy <= iy1; ++iy) grid.cells[CellKey(ix, iy)].push_back(ref);
  entries_ += static_cast<std::size_t>((ix1 - ix0 + 1) * (iy1 - iy0 + 1));
}

void PickIndex::InsertObject(const Object& o) {
  double x0, y0, x1, y1;
  bool all;
  if (PickBox(o, x0, y0, x1, y1, all)) {
    Insert(parts_, o.ref, x0, y0, x1, y1);
  } else if (all) {
    parts_.everywhere.push_back(o.ref);
    ++entries_;
  }
}

void PickIndex::InsertTop(const Object& top) {
  double x0, y0, x1, y1;
  // An object without an extent meets no window.
  if (dt::GetObjGabaritRect(top.ref.value(), x0, y0, x1, y1)) Insert(tops_, top.ref, x0, y0, x1, y1);
}

void PickIndex::Prepare(const Document& doc) {
  Documents& docs = dt::api::Docs();
  docs.pickIndexLive = true;
  // Following the changes one by one costs more than making the index anew once they outnumber the
  // objects, or once the entries have doubled since it was made (the stale ones with them).
  if (built_ && doc_ == doc.ref && changes_ == docs.geometryChanges && docs.pickTouched.size() <= doc.objects.size() &&
      entries_ <= 2 * builtEntries_ + 4096) {
    // Objects added or changed since: their own boxes with their parts', and their top-level
    // object's extent; the entries they had stay, candidates that are measured anew anyway.
    std::unordered_set<ObjectRef> seen, tops;
    std::vector<ObjectRef> roots;
    for (const ObjectRef r : docs.pickTouched) {
      if (!seen.insert(r).second) continue;
      const ObjectPlace at = docs.Locate(r);
      if (!at.object || at.document != &doc || at.group) continue;
      roots.push_back(r);
    }
    docs.pickTouched.clear();
    for (const Object* o : docs.WithParts(roots)) {
      const ObjectPlace at = docs.Locate(o->ref);
      if (at.document != &doc || at.group) continue;
      InsertObject(*o);
      const Object* top = o;
      while (top->owner) {
        const Object* up = docs.FindObject(top->owner);
        if (!up) break;
        top = up;
      }
      if (tops.insert(top->ref).second) InsertTop(*top);
    }
    return;
  }
  entries_ = 0;
  parts_ = Grid();
  tops_ = Grid();
  doc_ = doc.ref;
  changes_ = docs.geometryChanges;
  docs.pickTouched.clear();
  // A cell of about the objects' mean size: few cells per object, few objects per cell.
  double sum = 0;
  std::size_t n = 0;
  for (const auto& o : doc.objects) {
    double x0, y0, x1, y1;
    bool all;
    if (PickBox(o, x0, y0, x1, y1, all)) sum += std::max(x1 - x0, y1 - y0), ++n;
  }
  cell_ = n > 0 && sum > 0 ? std::max(sum / static_cast<double>(n), 1e-3) : 1.0;
  for (const auto& o : doc.objects) {
    InsertObject(o);
    if (!o.owner) InsertTop(o);
  }
  builtEntries_ = entries_;
  built_ = true;
}

std::vector<ObjectRef> PickIndex::Collect(const Grid& grid, double x0, double y0, double x1, double y1) const {
  std::vector<ObjectRef> seen;
  const long long ix0 = Cell(x0), ix1 = Cell(x1), iy0 = Cell(y0), iy1 = Cell(y1);
  if (TooManyCells(ix0, ix1, iy0, iy1)) {
    // A window wider than the grid is worth: every cell.
    for (const auto& [key, refs] : grid.cells) seen.insert(seen.end(), refs.begin(), refs.end());
  } else {
    for (long long ix = ix0; ix <= ix1; ++ix) {
      for (long long iy = iy0; iy <= iy1; ++iy) {
        const auto it = grid.cells.find(CellKey(ix, iy));
        if (it != grid.cells.end()) seen.insert(seen.end(), it->second.begin(), it->second.end());
      }
    }
  }
  seen.insert(seen.end(), grid.everywhere.begin(), grid.everywhere.end());
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  return seen;
}

std::vector<ObjectRef> PickIndex::Near(double x, double y, double r) const {
  return Collect(parts_, x - r, y - r, x + r, y + r);
}

std::vector<ObjectRef> PickIndex::TopMeeting(double x0, double y0, double x1, double y1) const {
  return Collect(tops_, x0, y0, x1, y1);
}

}  // namespace host
