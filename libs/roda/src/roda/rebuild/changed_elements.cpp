// What a rebuild after placing or editing an element has to redraw: the walls, columns and openings
// that meet an element new, changed or gone since the last rebuild of the drawing. A wall's drawing
// depends only on the elements whose boxes meet its own, so the rest stands as it was drawn.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "roda/app/context.h"
#include "roda/browser/browser.h"
#include "libkit/archive.h"
#include "roda/rebuild/wall_network.h"
#include "roda/styles/style_document.h"
#include "roda/styles/style_lookup.h"

namespace roda {
namespace {

// Past this share of changed elements the whole network is redrawn: marking would cost more.
constexpr std::size_t kMostChangesPerWall = 4;

using Box = WallGrid::Box;

// The comparisons are strict, so boxes that only touch count as meeting.
bool Meet(const Box& a, const Box& b) { return !(a.x0 > b.x1 || a.x1 < b.x0 || a.y0 > b.y1 || a.y1 < b.y0); }

Box Padded(Box b, double pad) { return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad}; }

Box BoxOf(const std::vector<PlanPoint>& points, const PlanPoint& centre, double reach) {
  if (points.empty()) return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
  Box b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const PlanPoint& p : points) {
    b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y), b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// A wall's base line lengthened at both ends, widened by its body on either side.
Box WallReach(const NetWall& w, double extension) {
  const CWallData& d = w.data;
  const double c = std::cos(d.angle * kDegree), s = std::sin(d.angle * kDegree);
  const PlanPoint from{d.x - extension * c, d.y - extension * s};
  const PlanPoint to{d.x + (d.value + extension) * c, d.y + (d.value + extension) * s};
  double side = w.thickness;
  // The larger of the thickness and the farthest boundary offset is allowed for on both sides: a
  // wall 30 thick with its boundaries from 0 to 30 still gets 30 on either side of its base line.
  for (const double b : w.bounds) side = std::max(side, std::fabs(b));
  const Box line{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
  return Padded(line, side + 2 * kTolerance);
}

// FNV-1a over bytes: a key of what a drawing follows.
class KeyHash {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Value(T v) {
    // Hashes the bytes as they lie in memory, so T should have no padding: unset padding bytes
    // could give equal values different keys.
    Bytes(&v, sizeof v);
  }
  std::uint64_t Done() const { return h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

// The record as it is stored, with its placement and time stamp.
template <class Data>
std::uint64_t RecordKey(Data data) {
  libkit::ArchiveWriter out;
  data.Serialize(out);
  KeyHash h;
  h.Bytes(out.Data().data(), out.Data().size());
  h.Value(data.x);
  h.Value(data.y);
  h.Value(data.angle);
  h.Value(data.stamp);
  return h.Done();
}

// The record's key, made once for a record the collection kept from an earlier one.
template <class Data, class Records>
std::uint64_t KeyOf(const Data& data, Records& read) {
  const auto it = read.find(data.objectRef);
  if (it == read.end()) return RecordKey(data);
  // Each cached record is serialised once. When a record changes, its cached entry must go, as
  // NoteRedrawn sees to for refitted openings; otherwise the old key comes back and the change
  // goes unseen.
  if (!it->second.keyMade) it->second.key = RecordKey(data), it->second.keyMade = true;
  return it->second.key;
}

}  // namespace

// These values bear on the network as a whole and not on one element, so MarkChanged compares them
// before any key and gives up on a difference.
std::vector<std::uint8_t> WallNetwork::ContextKey() const {
  const LibrarySettings& app = browser_.Context().settings;
  libkit::ArchiveWriter out;
  out.Real(app.viewScale);
  out.Int(view_);
  out.Real(app.wallExtension);
  out.Real(app.joinTolerance);
  return out.Data();
}

WallNetwork::Standing WallNetwork::WallStanding(std::size_t a) {
  const NetWall& w = walls[a];
  KeyHash h;
  h.Value(KeyOf(w.data, wallsRead_));
  // A style can change while the wall's record stays as it is, so the layers' values go into the
  // key as well.
  for (const CWallLayer& l : w.layers) {
    h.Value(l.hatch);
    h.Value(l.thickness);
    h.Value(l.hatchStep);
    h.Value(l.hatchAngle);
  }
  return {w.data.objectRef, h.Done(), WallReach(w, browser_.Context().settings.wallExtension)};
}

WallNetwork::Standing WallNetwork::ColumnStanding(std::size_t j) {
  const Footprint& f = columnFootprints[j];
  CPoleStyle style;
  KeyHash h;
  h.Value(KeyOf(columns[j].data, columnsRead_));
  // The lookup's result is hashed beside the style's fields, so that a column whose style is not
  // found differs from one whose style happens to hold the same values.
  h.Value(FindStyle(browser_.columnStyles, columns[j].data.styleName, style));
  h.Value(style.hatch);
  h.Value(style.hatchStep);
  h.Value(style.hatchAngle);
  h.Value(style.depth);
  h.Value(style.width);
  return {columns[j].data.objectRef, h.Done(), BoxOf(f.polygon, f.centre, f.reach)};
}

WallNetwork::Standing WallNetwork::WindowStanding(std::size_t k) {
  const Footprint& f = windowFootprints[k];
  return {windows[k].data.objectRef, KeyOf(windows[k].data, windowsRead_), BoxOf(f.polygon, f.centre, f.reach)};
}

WallNetwork::Standing WallNetwork::DoorStanding(std::size_t k) {
  const Footprint& f = doorFootprints[k];
  return {doors[k].data.objectRef, KeyOf(doors[k].data, doorsRead_), BoxOf(f.polygon, f.centre, f.reach)};
}

// The order is relied on: MarkChanged reads wall a at index a and column j at walls.size() + j,
// and NoteStanding takes the leading entries as the walls' boxes.
std::vector<WallNetwork::Standing> WallNetwork::Elements() {
  std::vector<Standing> out;
  out.reserve(walls.size() + columns.size() + windows.size() + doors.size());
  for (std::size_t a = 0; a < walls.size(); ++a) out.push_back(WallStanding(a));
  for (std::size_t j = 0; j < columns.size(); ++j) out.push_back(ColumnStanding(j));
  for (std::size_t k = 0; k < windows.size(); ++k) out.push_back(WindowStanding(k));
  for (std::size_t k = 0; k < doors.size(); ++k) out.push_back(DoorStanding(k));
  return out;
}

// A false result asks for the whole network and leaves the three mark lists untouched. It comes
// when nothing has been noted, when the drawing or the context differs, or when too much has
// changed.
bool WallNetwork::MarkChanged(std::vector<char>& cut, std::vector<char>& draw, std::vector<char>& columnsToDraw) {
  if (standing_.empty() || standingDrawing_ != ActiveDrawing() || standingContext_ != ContextKey()) return false;
  const std::vector<Standing> now = Elements();
  std::vector<Box> changed;
  std::unordered_set<dt::reference> seen;
  for (const Standing& s : now) {
    seen.insert(s.ref);
    const auto it = standing_.find(s.ref);
    if (it == standing_.end()) {
      changed.push_back(s.box);
    } else if (it->second.key != s.key) {
      changed.push_back(s.box);
      // The old box counts as well as the new: walls joined to the element where it stood before
      // must be redrawn without it.
      changed.push_back(it->second.box);
    }
  }
  for (const auto& [ref, was] : standing_) {
    if (!seen.count(ref)) changed.push_back(was.box);
  }
  // Boxes are counted, so a changed element weighs two. With 40 elements now standing the limit is
  // 44: 11 boxes (44) are still marked singly, 12 (48) are not. The added term lets a single box
  // through in even the smallest drawing.
  if (changed.size() * kMostChangesPerWall > now.size() + kMostChangesPerWall) return false;
  const auto meetsAny = [](const Box& box, const std::vector<Box>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return Meet(box, b); });
  };
  draw.assign(walls.size(), 0);
  std::vector<Box> drawn;
  for (std::size_t a = 0; a < walls.size(); ++a) {
    if (meetsAny(now[a].box, changed)) draw[a] = 1, drawn.push_back(now[a].box);
  }
  // A column is cut by the walls over it: one near a change or a redrawn wall is drawn again, and
  // every wall over it is cut again for it.
  columnsToDraw.assign(columns.size(), 0);
  std::vector<Box> redrawnColumns;
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const Box& box = now[walls.size() + j].box;
    if (meetsAny(box, changed) || meetsAny(box, drawn)) {
      columnsToDraw[j] = 1;
      redrawnColumns.push_back(box);
    }
  }
  cut = draw;
  for (std::size_t a = 0; a < walls.size(); ++a) {
    // Such a wall is cut only to serve the column above or below it in the plan and is not marked
    // for drawing, so cut holds at least the walls in draw.
    if (!cut[a] && meetsAny(now[a].box, redrawnColumns)) cut[a] = 1;
  }
  return true;
}

// The short way for one wall added at the end of the list, recognised by reachGrid_ being exactly
// one wall behind. No keys are compared here, so other changes since the last note are not
// noticed.
bool WallNetwork::MarkPlaced(std::vector<char>& cut, std::vector<char>& draw, std::vector<char>& columnsToDraw) {
  if (walls.empty() || reachGrid_.Size() + 1 != walls.size()) return false;
  const std::size_t placed = walls.size() - 1;
  const Box changed = WallStanding(placed).box;
  draw.assign(walls.size(), 0);
  std::vector<Box> drawn{changed};
  draw[placed] = 1;
  for (const int a : reachGrid_.Meeting(changed)) {
    draw[static_cast<std::size_t>(a)] = 1;
    drawn.push_back(reachGrid_.BoxAt(a));
  }
  columnsToDraw.assign(columns.size(), 0);
  cut = draw;
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const Standing s = ColumnStanding(j);
    if (!std::any_of(drawn.begin(), drawn.end(), [&](const Box& b) { return Meet(s.box, b); })) continue;
    columnsToDraw[j] = 1;
    for (const int a : reachGrid_.Meeting(s.box)) cut[static_cast<std::size_t>(a)] = 1;
    // The grid does not hold the placed wall until NoteRedrawn adds it, so Meeting cannot return
    // it and it is tested by hand.
    if (Meet(s.box, changed)) cut[placed] = 1;
  }
  return true;
}

void WallNetwork::NoteRedrawn(const Redrawn& was, const std::vector<char>& draw,
                              const std::vector<char>& columnsToDraw) {
  const auto renote = [&](dt::reference old, Standing now) {
    // Drawing an element again may give it a new reference. The entry under the old one must go,
    // or the next MarkChanged would take it for an element that has vanished.
    if (old != now.ref) standing_.erase(old);
    standing_[now.ref] = std::move(now);
  };
  for (std::size_t a = 0; a < walls.size() && a < draw.size(); ++a)
    if (draw[a]) renote(was.walls[a], WallStanding(a));
  // The last wall's reach joins the grid only after MarkPlaced has relied on its absence. From one
  // wall behind, the grid is now level with the list, ready for the next placed wall; the list
  // must not be empty here.
  reachGrid_.Add(WallStanding(walls.size() - 1).box);
  for (std::size_t j = 0; j < columns.size() && j < columnsToDraw.size(); ++j)
    if (columnsToDraw[j]) renote(was.columns[j], ColumnStanding(j));
  // An opening fitted again is drawn anew, or moved onto its wall's face: its key is made afresh.
  const auto refit = [&](auto& openings, auto& read, const std::vector<Placed>& before, auto standing) {
    for (std::size_t k = 0; k < openings.size() && k < before.size(); ++k) {
      const auto& o = openings[k].data;
      if (o.objectRef == before[k].ref && o.x == before[k].x && o.y == before[k].y && o.angle == before[k].angle)
        continue;
      // Both entries are erased before the standing is made, because KeyOf would otherwise return
      // the key of the record as it was first read.
      read.erase(before[k].ref);
      read.erase(o.objectRef);
      renote(before[k].ref, (this->*standing)(k));
    }
  };
  refit(windows, windowsRead_, was.windows, &WallNetwork::WindowStanding);
  refit(doors, doorsRead_, was.doors, &WallNetwork::DoorStanding);
}

void WallNetwork::NoteStanding() {
  standing_.clear();
  standingDrawing_ = ActiveDrawing();
  standingContext_ = ContextKey();
  std::vector<Box> reaches;
  reaches.reserve(walls.size());
  for (Standing& s : Elements()) {
    // Elements lists the walls first, so this collects just their boxes, in wall order. The box is
    // read before the entry is moved into standing_.
    if (reaches.size() < walls.size()) reaches.push_back(s.box);
    standing_[s.ref] = std::move(s);
  }
  reachGrid_.Build(reaches);
}

}  // namespace roda
