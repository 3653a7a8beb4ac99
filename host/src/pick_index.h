#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/model.h"

// The host's spatial index of the active document's drawn objects: a uniform grid of the boxes of what
// picking measures (every object, parts too) and of the whole extents of the top-level objects (what
// window selections test). Made at the first look, it takes in the objects added or changed since
// (Documents::GeometryChanged) and is made anew after the changes it does not follow; callers test
// every candidate exactly, so the index only spares them the objects far away.

namespace host {

class PickIndex {
 public:
  static PickIndex& Get();

  // Ready for the document: made anew when it changed otherwise than by additions.
  void Prepare(const Document& doc);
  void Forget() { built_ = false; }
  // Objects whose picking box lies within r of (x, y), and those measured everywhere; each once.
  std::vector<ObjectRef> Near(double x, double y, double r) const;
  // Top-level objects whose extent may meet the box; each once, in no order.
  std::vector<ObjectRef> TopMeeting(double x0, double y0, double x1, double y1) const;

 private:
  struct Grid {
    std::unordered_map<std::uint64_t, std::vector<ObjectRef>> cells;
    std::vector<ObjectRef> everywhere;
  };
  long long Cell(double v) const;
  void Insert(Grid& grid, ObjectRef ref, double x0, double y0, double x1, double y1);
  void InsertObject(const Object& o);
  void InsertTop(const Object& top);
  std::vector<ObjectRef> Collect(const Grid& grid, double x0, double y0, double x1, double y1) const;

  bool built_ = false;
  DocumentRef doc_;
  std::uint64_t changes_ = 0;
  std::size_t entries_ = 0;  // cell entries, stale ones too
  std::size_t builtEntries_ = 0;
  double cell_ = 1;
  Grid parts_, tops_;
};

}  // namespace host
