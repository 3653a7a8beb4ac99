#include "host/pick_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>

#include "host/api_model.h"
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

void DropOne(std::vector<ObjectRef>& refs, ObjectRef ref) {
  const auto it = std::find(refs.begin(), refs.end(), ref);
  if (it == refs.end()) return;
  *it = refs.back();
  refs.pop_back();
}

}  // namespace

PickIndex::Span PickIndex::Insert(Grid& grid, ObjectRef ref, double x0, double y0, double x1, double y1) {
  Span span{Cell(x0), Cell(y0), Cell(x1), Cell(y1)};
  if (TooManyCells(span.ix0, span.ix1, span.iy0, span.iy1)) {
    grid.everywhere.push_back(ref);
    ++entries_;
    return Span{.everywhere = true};
  }
  for (long long ix = span.ix0; ix <= span.ix1; ++ix)
    for (long long iy = span.iy0; iy <= span.iy1; ++iy) grid.cells[CellKey(ix, iy)].push_back(ref);
  entries_ += static_cast<std::size_t>((span.ix1 - span.ix0 + 1) * (span.iy1 - span.iy0 + 1));
  return span;
}

void PickIndex::Remove(Grid& grid, ObjectRef ref, Span& span) {
  if (span.everywhere) {
    DropOne(grid.everywhere, ref);
    --entries_;
  } else {
    for (long long ix = span.ix0; ix <= span.ix1; ++ix) {
      for (long long iy = span.iy0; iy <= span.iy1; ++iy) {
        const auto it = grid.cells.find(CellKey(ix, iy));
        if (it == grid.cells.end()) continue;
        DropOne(it->second, ref);
        --entries_;
        // Empty cells would cost every window wider than the grid is worth.
        if (it->second.empty()) grid.cells.erase(it);
      }
    }
  }
  span = Span{};
}

void PickIndex::FileObject(const Object& o, Filed& f) {
  Remove(parts_, o.ref, f.part);
  if (f.size >= 0) sizeSum_ -= f.size, --sized_;
  f.size = -1;
  double x0, y0, x1, y1;
  bool all;
  if (PickBox(o, x0, y0, x1, y1, all)) {
    f.part = Insert(parts_, o.ref, x0, y0, x1, y1);
    f.size = std::max(x1 - x0, y1 - y0);
    sizeSum_ += f.size, ++sized_;
  } else if (all) {
    parts_.everywhere.push_back(o.ref);
    ++entries_;
    f.part = Span{.everywhere = true};
  }
}

void PickIndex::FileTop(const Object& top, Filed& f) {
  Remove(tops_, top.ref, f.top);
  double x0, y0, x1, y1;
  // An object without an extent meets no window.
  if (dt::GetObjGabaritRect(top.ref.value(), x0, y0, x1, y1)) f.top = Insert(tops_, top.ref, x0, y0, x1, y1);
}

void PickIndex::Unfile(ObjectRef ref) {
  const auto it = filed_.find(ref);
  if (it == filed_.end()) return;
  Remove(parts_, ref, it->second.part);
  Remove(tops_, ref, it->second.top);
  if (it->second.size >= 0) sizeSum_ -= it->second.size, --sized_;
  filed_.erase(it);
}

PickIndex& PickIndex::For(const Document& doc) {
  static std::unordered_map<DocumentRef, std::unique_ptr<PickIndex>> indexes;
  Documents& docs = dt::api::Docs();
  docs.pickIndexLive = true;
  std::erase_if(indexes, [&](const auto& entry) { return docs.Find(entry.first) == nullptr; });
  // Each index reads the notes at its own document's next look; one never looked at again stops
  // collecting once making it anew costs less.
  if (!docs.pickTouched.empty()) {
    for (auto& [ref, index] : indexes) {
      if (!index->built_) continue;
      index->pending_.insert(index->pending_.end(), docs.pickTouched.begin(), docs.pickTouched.end());
      if (index->pending_.size() > docs.Find(ref)->objects.size() + 4096) {
        index->built_ = false;
        index->pending_.clear();
      }
    }
    docs.pickTouched.clear();
  }
  auto& slot = indexes[doc.ref];
  if (!slot) slot = std::make_unique<PickIndex>();
  slot->Prepare(doc);
  return *slot;
}

void PickIndex::Prepare(const Document& doc) {
  const Documents& docs = dt::api::Docs();
  // Made anew after the changes it does not follow, once the entries have doubled since it was made
  // (those of objects gone unnoted with them), and once the objects' mean size has left the cell.
  bool remake = !built_ || changes_ != docs.geometryChanges || pending_.size() > doc.objects.size() ||
                entries_ > 2 * builtEntries_ + 4096;
  if (!remake && sized_ >= 2 * builtSized_ + 64) {
    const double mean = std::max(sizeSum_ / static_cast<double>(sized_), 1e-3);
    remake = mean > 2 * cell_ || mean < cell_ / 2;
  }
  if (remake) {
    Build(doc);
  } else if (!pending_.empty()) {
    Refile(doc);
  }
}

void PickIndex::Refile(const Document& doc) {
  const Documents& docs = dt::api::Docs();
  // A noted object stands for its parts; one no longer in the document's own list leaves the index.
  std::unordered_set<ObjectRef> seen, tops;
  std::vector<ObjectRef> roots;
  for (const ObjectRef r : pending_) {
    if (!seen.insert(r).second) continue;
    const ObjectPlace at = docs.Locate(r);
    if (!at.object || at.document != &doc || at.group) {
      Unfile(r);
      continue;
    }
    roots.push_back(r);
  }
  pending_.clear();
  for (const Object* o : docs.WithParts(roots)) {
    const ObjectPlace at = docs.Locate(o->ref);
    if (at.document != &doc || at.group) {
      Unfile(o->ref);
      continue;
    }
    FileObject(*o, filed_[o->ref]);
    // A part is measured by its top-level object's extent in windows, not by its own.
    if (o->owner) Remove(tops_, o->ref, filed_[o->ref].top);
    const Object* top = o;
    while (top->owner) {
      const Object* up = docs.FindObject(top->owner);
      if (!up) break;
      top = up;
    }
    if (!top->owner && tops.insert(top->ref).second) FileTop(*top, filed_[top->ref]);
  }
}

void PickIndex::Build(const Document& doc) {
  const Documents& docs = dt::api::Docs();
  entries_ = 0;
  parts_ = Grid();
  tops_ = Grid();
  filed_.clear();
  pending_.clear();
  sizeSum_ = 0;
  sized_ = 0;
  changes_ = docs.geometryChanges;
  // A cell of about the objects' mean size: few cells per object, few objects per cell.
  double sum = 0;
  std::size_t n = 0;
  for (const auto& o : doc.objects) {
    double x0, y0, x1, y1;
    bool all;
    if (PickBox(o, x0, y0, x1, y1, all)) sum += std::max(x1 - x0, y1 - y0), ++n;
  }
  cell_ = n > 0 && sum > 0 ? std::max(sum / static_cast<double>(n), 1e-3) : 1.0;
  filed_.reserve(doc.objects.size());
  for (const auto& o : doc.objects) {
    Filed& f = filed_[o.ref];
    FileObject(o, f);
    if (!o.owner) FileTop(o, f);
  }
  builtEntries_ = entries_;
  builtSized_ = sized_;
  built_ = true;
}

std::vector<ObjectRef> PickIndex::Collect(const Grid& grid, double x0, double y0, double x1, double y1,
                                          bool* all) const {
  std::vector<ObjectRef> seen;
  const long long ix0 = Cell(x0), ix1 = Cell(x1), iy0 = Cell(y0), iy1 = Cell(y1);
  const bool everything = TooManyCells(ix0, ix1, iy0, iy1);
  if (all) *all = everything;
  if (everything) {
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

std::vector<ObjectRef> PickIndex::Near(double x, double y, double r, bool* all) const {
  return Collect(parts_, x - r, y - r, x + r, y + r, all);
}

std::vector<ObjectRef> PickIndex::TopMeeting(double x0, double y0, double x1, double y1, bool* all) const {
  return Collect(tops_, x0, y0, x1, y1, all);
}

}  // namespace host
