#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"
#include "host/model/model.h"

// The host's spatial index of a document's drawn objects, one per document: a uniform grid of the
// boxes of what picking measures (every object, parts too) and of the whole extents of the top-level
// objects (what window selections test). Made at the document's first look, it refiles the objects
// noted since (Documents::GeometryChanged: added, moved, changed, re-owned, deleted) at the next look,
// so a look costs what changed and what lies near. Callers test every candidate exactly: an entry
// left by an object gone unnoted (a part deleted with its macro) is passed over, never trusted.

namespace host {

class PickIndex {
 public:
  // The document's index, up to date with every change noted since the last look.
  static PickIndex& For(const Document& doc);
  // Objects whose picking box lies within r of (x, y), and those measured everywhere; each once.
  // `all` tells that the square reached past what the grid is worth: every object filed came.
  std::vector<ObjectRef> Near(double x, double y, double r, bool* all = nullptr) const;
  // Top-level objects whose extent may meet the box; each once, in no order; `all` as above.
  std::vector<ObjectRef> TopMeeting(double x0, double y0, double x1, double y1, bool* all = nullptr) const;
  // The side of the grid's cells: about the mean size of the objects filed.
  double CellSize() const { return cell_; }

 private:
  // The cells an entry was filed in; `everywhere` for one in the grid's list of objects met anywhere.
  struct Span {
    long long ix0 = 0, iy0 = 0, ix1 = -1, iy1 = -1;
    bool everywhere = false;
    bool filed() const { return everywhere || ix0 <= ix1; }
  };
  struct Filed {
    Span part, top;
    double size = -1;  // the picking box's larger side; negative for none
  };
  struct Grid {
    std::unordered_map<std::uint64_t, std::vector<ObjectRef>> cells;
    std::vector<ObjectRef> everywhere;
  };

  void Prepare(const Document& doc);
  void Build(const Document& doc);
  void Refile(const Document& doc);
  long long Cell(double v) const;
  Span Insert(Grid& grid, ObjectRef ref, double x0, double y0, double x1, double y1);
  void Remove(Grid& grid, ObjectRef ref, Span& span);
  void FileObject(const Object& o, Filed& f);
  void FileTop(const Object& top, Filed& f);
  void Unfile(ObjectRef ref);
  std::vector<ObjectRef> Collect(const Grid& grid, double x0, double y0, double x1, double y1, bool* all) const;

  bool built_ = false;
  std::uint64_t changes_ = 0;
  std::vector<ObjectRef> pending_;  // noted since the last look, not yet refiled
  std::size_t entries_ = 0;    // cell entries
  std::size_t builtEntries_ = 0;
  double sizeSum_ = 0;         // of the filed picking boxes, to tell when the cell no longer fits
  std::size_t sized_ = 0, builtSized_ = 0;
  double cell_ = 1;
  Grid parts_, tops_;
  std::unordered_map<ObjectRef, Filed> filed_;
};

// What FindObjectNear answers from a scan of every object, the index left aside: the answer the
// index must give.
DT_API dt::reference FindObjectNearByScan(double x, double y, double distance);

}  // namespace host
