/*
 * Ties a member's parameter block, its marking line and its macro together, and redraws the macro
 * from them. The line and the macro find each other through the member id; the block's stored ends
 * are then compared with the line as it now runs, to tell whether the member was moved, turned or
 * mirrored. For a redraw the requests on the marking line and the extra lines become marks,
 * HoleLayout turns these into holes, cuts and working ends, and two groups of drawn objects are
 * passed to the macro. Requests must be read before the layout, and the layout done before the
 * drawing. The carried frame and its flags decide in which coordinates the block's ends stand, so
 * reading, drawing and saving all depend on them.
 */
#include "girdex/base/macro_frame.h"
#include "girdex/base/view_scope.h"
#include "girdex/base/records.h"
#include "girdex/members/member_attrs.h"
#include "girdex/joints/base/mark_rewrite.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/macro_edit.h"
#include "hostapi/macro_parts.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "hostapi/record_attributes.h"
#include "girdex/members/bent_outline.h"
#include "girdex/members/member_index.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kKeptEndsMoved = 0.01;  // mm: ends kept as f32 coincide within this
constexpr dt::AttrKeys kNoKeys{{0, 0, 0, 0}};
constexpr dt::AttrKeys kRequestKeys{{kRequestKey1, kRequestKey2, 0, 0}};


bool IsMarkingLineType(int type) { return type == dt::LINESEG_OBJ || type == dt::POLYLINE_OBJ; }

// Keep this list equal to the cases of RewritePart: a kind admitted here without a case there
// makes the rewrite fail and the macro's parts get drawn anew.
bool RewritableKind(int type) {
  return type == dt::LINESEG_OBJ || type == dt::CIRCLE_OBJ || type == dt::ARC_OBJ || type == dt::POINT_OBJ;
}

// Writes the record of `drawn` (of the part's kind) over `part`.
bool RewritePart(dt::reference part, dt::reference drawn) {
  const int type = dt::ObjectType(part);
  const auto rewrite = [&](auto record) {
    // The record is written over the part when the drawn object yields a record of the part's own
    // type; otherwise the part stays untouched.
    return dt::GetObjParam(drawn, &record, sizeof record, 0) == type && dt::SetObjParam(part, &record, sizeof record, 0);
  };
  switch (type) {
    case dt::LINESEG_OBJ: return rewrite(dt::LineSegParam{});
    case dt::CIRCLE_OBJ: return rewrite(dt::CircleParam{});
    case dt::ARC_OBJ: return rewrite(dt::ArcParam{});
    case dt::POINT_OBJ: return rewrite(dt::PointParam{});
    default: return false;
  }
}

// Calls `each` (owner, attribute) for every attribute of the type in the document while the owner
// exists; stops when `each` answers true.
template <typename Each>
void ForEachOwner(double key, Each each) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key));
  if (it == 0) return;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    if (owner == 0 || !dt::ExistObj(owner)) break;
    if (each(owner, a)) break;
  }
  dt::DeleteAttrIterator(it);
}

// The first attribute of the type the object carries; 0 when none.
dt::reference FirstAttr(dt::reference object, double key) {
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, kNoKeys, key);
  if (it == 0) return 0;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  dt::DeleteAttrIterator(it);
  return a;
}

}  // namespace

// Callers that make attributes give up on an empty path, so `tell` is how the user learns why
// nothing was written.
std::string AttrLibrary(bool tell) {
  std::string path;
  if (girdex1::GETFULLNAME(path, attr::kTypeFile)) return path;
  if (tell) dt::Error(Text(ids::kStrNoAttrLibrary));
  return {};
}

// A missing attribute, an unreadable row and a value that is not finite all give 0, which callers
// therefore take as "no id".
double GetAttrDouble(dt::reference object, double key) {
  const dt::reference a = FirstAttr(object, key);
  double v = 0;
  if (a == 0 || !dt::ReadAttrRow(a, 0, 0, &v, sizeof v) || !std::isfinite(v)) return 0;
  return v;
}

bool HasAttr(dt::reference object, double key) { return FirstAttr(object, key) != 0; }

namespace {

// Bounds the draws, so that UnusedId ends even when draw after draw is held.
constexpr int kUnusedIdTries = 1000;

bool IdHeld(double key, double id) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key));
  if (it == 0) return false;
  bool held = false;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0 && !held;
       a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    double value = 0;
    // The read is tested before the comparison, so a row that cannot be read counts as not held.
    held = dt::ReadAttrRow(a, 0, 0, &value, sizeof value) && value == id;
  }
  dt::DeleteAttrIterator(it);
  return held;
}

}  // namespace

double UnusedId(std::initializer_list<double> keys) {
  // The ids come from the clock: a clock that is fixed, or set back, gives a session the ids an
  // earlier one gave the document's elements. Each draw moves the stamp on, so a free one comes.
  double id = girdex1::RANDNUMBER();
  for (int i = 0; i < kUnusedIdTries; ++i) {
    bool held = false;
    // The id has to be free under all the given keys at once; after the first hit the remaining
    // document walks are skipped.
    for (const double key : keys) held = held || IdHeld(key, id);
    if (!held) break;
    id = girdex1::RANDNUMBER();
  }
  return id;
}

dt::reference WriteRealAttr(dt::reference object, double key, double value, const std::string& library) {
  return dt::CreateAttrWithRow(object, kNoKeys, key, library, &value, sizeof value, attr::kPassword);
}

dt::reference SetRealAttr(dt::reference object, double key, double value, const std::string& library) {
  // A copy carries its source's attribute: it is written over, so the copy never owns two.
  const dt::reference a = FirstAttr(object, key);
  if (a != 0 && dt::WriteAttrRow(a, 0, 0, &value, sizeof value, attr::kPassword) == 1) return a;
  // Reached when the object has no such attribute or the one it has could not be written over.
  return WriteRealAttr(object, key, value, library);
}

void DeleteWithAttrs(dt::reference object) {
  if (object == 0) return;
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, kNoKeys, 0);
  std::vector<dt::reference> all;
  if (it != 0) {
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      all.push_back(a);
    dt::DeleteAttrIterator(it);
  }
  // The attributes are gathered first and deleted after the iterator is gone, so the walk does not
  // run over a list that is shrinking. They go before the object, while it can still be named as
  // their owner.
  for (dt::reference a : all) dt::DeleteAttr(object, a, attr::kPassword);
  dt::DeleteObj(object);
}

Profile::Profile() {
  girdex1::CfgFile& cfg = *girdex1::_CFG();
  cfg.ReadCfgFile();
  cfg.GetProfileParam(block);
  MendFirstRunTableValues(block);
  linkId = dt::EditMacroMode() ? 0 : girdex1::RANDNUMBER();
  // Set after the configuration has been read into the block, so that a version coming from there
  // does not stay.
  block.version = 3;
}

// There are two ways in. A marking line leads through its member id to the macro, unless the macro
// is given; a given macro with some other object leads through the id in its block to the line. A
// line without an id gets no macro, even when one is given, and the member ends up invalid.
Profile::Profile(dt::reference object, bool rebuild, dt::reference givenMacro) {
  markingLine = object;
  block.version = 3;
  const int type = object != 0 ? dt::ObjectType(object) : 0;
  auto readBlock = [&](dt::reference m) {
    // The bytes are read into a copy of the block as filled so far, so a field that ReadBlockBytes
    // leaves alone keeps its configured value.
    ProfileStruct read = block;
    const int size = dt::GetMacroParamSize(m);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(size, 0)));
    if (size > 0 && dt::GetMacroParam(m, bytes.data(), size) > 0) ReadBlockBytes(bytes.data(), bytes.size(), read);
    block = read;
    if (BlockIsSound(block)) MendFirstRunTableValues(block);
  };
  bool sound = true;
  if (IsMarkingLineType(type)) {
    girdex1::_CFG()->ReadCfgFile();
    girdex1::_CFG()->GetProfileParam(block);
    // The line's id replaces the configured one before the search, because FindByMemberId looks
    // for block.id.
    block.id = GetAttrDouble(object, attr::kMemberId);
    if (block.id != 0) {
      macro = givenMacro != 0 ? givenMacro : FindByMemberId(dt::MACRO_OBJ, attr::kMemberId);
      if (macro != 0 && (givenMacro == 0 || dt::ObjectType(givenMacro) == dt::MACRO_OBJ)) {
        readBlock(macro);
        sound = BlockIsSound(block);
      }
      // Taken before ReadMarkingLineEnds writes the line's present ends over the block's: the two
      // pairs together show whether the member was moved since it was saved.
      const FramePt storedA{block.x1, block.y1}, storedB{block.x2, block.y2};
      if (sound) ReadMarkingLineEnds();
      if (sound) AdoptCarriedFrame(storedA, storedB);
      // Comes after the frame is adopted, since the redraw uses that frame and then saves the
      // block through it.
      if (rebuild && sound && macro != 0) RefreshHoles();
    }
  } else if (givenMacro != 0 && dt::ObjectType(givenMacro) == dt::MACRO_OBJ) {
    macro = givenMacro;
    girdex1::_CFG()->GetProfileParam(block);
    readBlock(macro);
    sound = BlockIsSound(block);
    // Needs the block already read, because the line is searched by the id in it.
    markingLine = FindMarkingLineById();
    const FramePt storedA{block.x1, block.y1}, storedB{block.x2, block.y2};
    if (sound) ReadMarkingLineEnds();
    if (sound) AdoptCarriedFrame(storedA, storedB);
  }
  linkId = macro != 0 ? GetAttrDouble(macro, attr::kLinkId) : girdex1::RANDNUMBER();
  // A block with a number that is no number is a member without its macro.
  invalid = !sound || macro == 0 || markingLine == 0;
}

dt::reference Profile::FindByMemberId(int type, double key) const { return FindOwnerById(key, block.id, {type}); }

dt::reference Profile::FindMarkingLineById() const {
  return FindOwnerById(attr::kMemberId, block.id, {dt::LINESEG_OBJ, dt::POLYLINE_OBJ});
}

bool Profile::FindMarkingLine() {
  markingLine = FindMarkingLineById();
  if (markingLine != 0) ReadMarkingLineEnds();
  return markingLine != 0;
}

// Empty for a member on a plain segment; DrawOutline and HoleLayout get the straight case that
// way. Otherwise the points are in the same coordinates as the block's ends: the kept ones, the
// line's points taken into the kept frame, or the line's points as they are.
std::vector<Pt> Profile::PolylinePoints() const {
  std::vector<Pt> out;
  if (markingLine == 0 || dt::ObjectType(markingLine) != dt::POLYLINE_OBJ) return out;
  if (storedEndsKept && !keptPoints.empty()) return keptPoints;
  std::vector<dt::MathPoint> points;
  if (!dt::ObjectPoints(markingLine, points)) return out;
  for (const auto& p : points) {
    const FramePt q = frameKept ? FrameLocal(carriedFrame, {p.x, p.y}) : FramePt{p.x, p.y};
    out.push_back({q.x, q.y});
  }
  return out;
}

void Profile::ReadMarkingLineEnds() {
  std::vector<dt::MathPoint> points;
  // Once the stored ends are kept this does nothing, so a later call cannot put the moved line's
  // ends back into the block.
  if (storedEndsKept || markingLine == 0 || !dt::ObjectPoints(markingLine, points) || points.empty()) return;
  // With a kept frame the block holds ends in the frame's own coordinates, so the line's points
  // are taken into it first.
  if (frameKept)
    for (dt::MathPoint& p : points) {
      const FramePt q = FrameLocal(carriedFrame, {p.x, p.y});
      p = {q.x, q.y};
    }
  block.x1 = static_cast<float>(points.front().x);
  block.y1 = static_cast<float>(points.front().y);
  block.x2 = static_cast<float>(points.back().x);
  block.y2 = static_cast<float>(points.back().y);
}

void Profile::WritePolylineSegments() {
  const std::vector<Pt> points = PolylinePoints();
  if (macro == 0 || points.size() < 2) return;
  const std::string lib = AttrLibrary(true);
  if (lib.empty()) return;
  // The rows are written over the attributes there are, in their order, so that a polyline that did
  // not change leaves them as they were; extra ones go, missing ones are made.
  std::vector<dt::reference> kept;
  if (const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(macro, kNoKeys, attr::kPolylineSegment); it != 0) {
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      kept.push_back(a);
    dt::DeleteAttrIterator(it);
  }
  std::size_t used = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Rows count from 1 and neighbours share a point: A, B, C give row 1 (A, B) and row 2 (B, C).
    // KeepStoredPolyline relies on this when it takes the first row's start and then just the row
    // ends.
    const PolylineSegmentRow row{static_cast<std::int32_t>(i + 1), static_cast<float>(points[i].x),
                                 static_cast<float>(points[i].y), static_cast<float>(points[i + 1].x),
                                 static_cast<float>(points[i + 1].y)};
    if (used < kept.size() && dt::WriteAttrRow(kept[used], 0, 0, &row, sizeof row, attr::kPassword) == 1) {
      ++used;
      continue;
    }
    // An attribute that could not be written over stays at `used`: it is tried again for the next
    // row and deleted after the loop if no row took it.
    dt::CreateAttrWithRow(macro, kNoKeys, attr::kPolylineSegment, lib, &row, sizeof row, attr::kPassword);
  }
  for (; used < kept.size(); ++used) dt::DeleteAttr(macro, kept[used], attr::kPassword);
}

// A value of 0 asks for a new id. The line and the macro get the same value, which is what lets
// one be found from the other; the result is 0, with nothing written, when the library is not
// found.
double Profile::WriteIdAttrs(double key, double value) {
  const std::string lib = AttrLibrary(true);
  if (lib.empty()) return 0;
  if (value == 0) value = girdex1::RANDNUMBER();
  if (markingLine != 0) WriteRealAttr(markingLine, key, value, lib);
  if (macro != 0) WriteRealAttr(macro, key, value, lib);
  return value;
}

// Undoes, in a copy, what AdoptCarriedFrame did to the block: the flange flag is turned back and
// the ends are taken into the frame's coordinates. The next reading then meets the stored state it
// expects and can adopt the frame again. The block in memory stays as it is drawn.
void Profile::SaveBlock() const {
  if (macro == 0) return;
  ProfileStruct stored = block;
  if (mirrorCarried) stored.flags = static_cast<std::uint8_t>(stored.flags ^ profile_flag::kFlangeUp);
  // With a kept frame the ends are already local, and a second conversion would shift them.
  if (carriedFrame.used && !frameKept) {
    const FramePt a = FrameLocal(carriedFrame, {block.x1, block.y1}), b = FrameLocal(carriedFrame, {block.x2, block.y2});
    stored.x1 = static_cast<float>(a.x);
    stored.y1 = static_cast<float>(a.y);
    stored.x2 = static_cast<float>(b.x);
    stored.y2 = static_cast<float>(b.y);
  }
  dt::SetMacroParam(macro, &stored, sizeof stored, kLibraryFile, FieldText(block.name), kMemberCommand);
}

// Must agree with the coordinates of the block's ends. A kept frame goes with local ends, so
// drawing runs in that frame; an adopted one goes with ends read from the line where it now lies,
// so no frame is added; otherwise the macro's own frame is used, which also serves the stored ends
// that KeepStoredEnds put back.
MacroFrame Profile::DrawingFrame() const {
  if (frameKept) return carriedFrame;
  if (carriedFrame.used) return {};
  return FrameOf(macro);
}

bool Profile::MirrorTurnsFlange(const MacroFrame& frame) const {
  // A member is drawn along its line, its flange on the side the flag gives: the mirror puts it on
  // the other side of the line as it now runs.
  const int kind = ProfileKind(block.gost);
  // I-beams and channels are left out, so AdoptCarriedFrame keeps their mirrored frame whole
  // instead of turning the flag.
  return frame.mirrored && kind != kKindIBeam && kind != kKindChannel;
}

// Expects the block to hold the line's present ends and the arguments the saved ones. If the line
// did not follow the frame, the stored ends may be kept; if a mirror cannot be expressed by the
// flange flag, the whole frame is kept; otherwise the line's ends stand and a mirror turns the
// flag. A frame already adopted ends the call at once, so the flag is not turned twice.
void Profile::AdoptCarriedFrame(FramePt storedA, FramePt storedB) {
  if (carriedFrame.used || macro == 0 || markingLine == 0) return;
  const MacroFrame frame = FrameOf(macro);
  if (!LinesCarryFrame(frame, storedA, storedB, {block.x1, block.y1}, {block.x2, block.y2})) {
    KeepStoredEnds(frame, storedA, storedB);
    return;
  }
  if (frame.mirrored && !MirrorTurnsFlange(frame)) {
    KeepCarriedFrame(frame, storedA, storedB);
    return;
  }
  carriedFrame = frame;
  if (!MirrorTurnsFlange(frame)) return;
  block.flags = static_cast<std::uint8_t>(block.flags ^ profile_flag::kFlangeUp);
  mirrorCarried = true;
}

// The flags are cleared before the ends are read again, because ReadMarkingLineEnds would
// otherwise skip the reading or convert the points. The flange flag stays as it was turned, and
// with mirrorCarried off SaveBlock stores it that way.
void Profile::DropCarriedFrame() {
  const bool kept = frameKept || storedEndsKept;
  carriedFrame = {};
  mirrorCarried = false;
  frameKept = false;
  storedEndsKept = false;
  keptPoints.clear();
  if (kept) ReadMarkingLineEnds();
}

void Profile::KeepStoredEnds(const MacroFrame& frame, FramePt storedA, FramePt storedB) {
  if (!frame.used) return;
  if (dt::ObjectType(markingLine) == dt::POLYLINE_OBJ) {
    KeepStoredPolyline();
    return;
  }
  if (dt::ObjectType(markingLine) != dt::LINESEG_OBJ) return;
  const double stored = std::hypot(storedB.x - storedA.x, storedB.y - storedA.y);
  const double now = std::hypot(block.x2 - block.x1, block.y2 - block.y1);
  const bool moved = std::hypot(block.x1 - storedA.x, block.y1 - storedA.y) > kKeptEndsMoved ||
                     std::hypot(block.x2 - storedB.x, block.y2 - storedB.y) > kKeptEndsMoved;
  // The stored ends win when the line lies elsewhere at the same length. Stored (0,0)-(100,0) and
  // now (50,20)-(150,20): moved by about 54, both 100 long, so they are kept. Now (0,0)-(120,0):
  // the length differs by 20, the line was edited and its own ends stand.
  if (!moved || std::fabs(stored - now) > kKeptEndsMoved) return;
  block.x1 = static_cast<float>(storedA.x);
  block.y1 = static_cast<float>(storedA.y);
  block.x2 = static_cast<float>(storedB.x);
  block.y2 = static_cast<float>(storedB.y);
  storedEndsKept = true;
}

void Profile::KeepStoredPolyline() {
  const std::vector<PolylineSegmentRow> rows = StoredSegmentRows(macro);
  std::vector<dt::MathPoint> now;
  // n rows describe n + 1 points; with another count the polyline was edited and cannot be matched
  // point by point.
  if (rows.empty() || !dt::ObjectPoints(markingLine, now) || now.size() != rows.size() + 1) return;
  std::vector<Pt> stored{{rows.front().x1, rows.front().y1}};
  for (const PolylineSegmentRow& r : rows) stored.push_back({r.x2, r.y2});
  // Moved as a whole: some point elsewhere, every segment and every pair of segments as long as
  // kept (so the same bend, either way round).
  bool moved = false, same = true;
  for (std::size_t i = 0; i < now.size(); ++i) {
    moved = moved || std::hypot(now[i].x - stored[i].x, now[i].y - stored[i].y) > kKeptEndsMoved;
    // j takes the next point and the one after it: the first distance checks a segment's length,
    // the second the angle between two neighbouring segments.
    for (std::size_t j = i + 1; j < std::min(now.size(), i + 3); ++j) {
      const double was = std::hypot(stored[j].x - stored[i].x, stored[j].y - stored[i].y);
      const double is = std::hypot(now[j].x - now[i].x, now[j].y - now[i].y);
      same = same && std::fabs(was - is) <= kKeptEndsMoved;
    }
  }
  if (!moved || !same) return;
  keptPoints = stored;
  block.x1 = static_cast<float>(stored.front().x);
  block.y1 = static_cast<float>(stored.front().y);
  block.x2 = static_cast<float>(stored.back().x);
  block.y2 = static_cast<float>(stored.back().y);
  storedEndsKept = true;
}

// Puts the block back to its stored ends, which are in the frame's coordinates. From here on
// PolylinePoints and ReadMarkingLineEnds convert the line's points to match, and DrawingFrame
// gives this frame for the drawing.
void Profile::KeepCarriedFrame(const MacroFrame& frame, FramePt storedA, FramePt storedB) {
  carriedFrame = frame;
  frameKept = true;
  block.x1 = static_cast<float>(storedA.x);
  block.y1 = static_cast<float>(storedA.y);
  block.x2 = static_cast<float>(storedB.x);
  block.y2 = static_cast<float>(storedB.y);
}

void Profile::CollectExtraLines() {
  extraLines.clear();
  const double id = block.id;
  ForEachOwner(attr::kExtraLine, [&](dt::reference owner, dt::reference a) {
    ExtraLineRow row{};
    if (IsMarkingLineType(dt::ObjectType(owner)) && dt::ReadAttrRow(a, 0, 0, &row, sizeof row) && row.memberId == id &&
        std::isfinite(row.offset))
      extraLines.push_back({owner, row.offset});
    // Answering false lets the walk go on, as a member may have several extra lines.
    return false;
  });
}

// Rebuilds the marks from nothing: the requests are read line by line, the marking line first with
// offset 0, then the extra lines with theirs, and OrderMarks merges them. The holes are cleared
// too, since they belong to the former marks and a new layout has to fill them.
void Profile::CollectAttrMarks(bool resetLength) {
  if (resetLength) length = static_cast<float>(std::hypot(block.x2 - block.x1, block.y2 - block.y1));
  marks.clear();
  holes.clear();
  std::vector<LineRequests> lines;
  auto read = [&](dt::reference line, float offset) {
    LineRequests l{offset, {}};
    const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(line, kRequestKeys, 0);
    if (it == 0) return;
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
      dt::AttrKeys keys{};
      double type = 0;
      if (MarkSetAside(a) || !dt::GetAttrKeysInfo(a, keys, type)) continue;
      const int size = RequestRowSize(keys.key[2]);
      unsigned char row[kRequestRowMax] = {};
      // A request kind without a known row size is passed over. The buffer takes `size` bytes, so
      // kRequestRowMax has to cover the largest size RequestRowSize answers.
      if (size == 0 || !dt::ReadAttrRow(a, 0, 0, row, size)) continue;
      l.requests.push_back(MakeMark(keys.key[2], offset, row, size));
    }
    dt::DeleteAttrIterator(it);
    lines.push_back(std::move(l));
  };
  if (markingLine != 0) read(markingLine, 0);
  for (const AddMarkStruct& e : extraLines) read(e.line, e.offset);
  marks = OrderMarks(lines, length);
}

std::vector<float> Profile::JointHolePositions() const {
  std::vector<float> out;
  for (const AttrMark& m : marks) {
    // Marks from extra lines off the marking line are left out; those at offset 0 count.
    if (m.lineOffset != 0) continue;
    // The kind decides where in its row the position lies; kinds without a case give no position.
    switch (m.kind) {
      case 1: case 7: case 8: out.push_back(m.F(8)); break;
      case 5: out.push_back(m.F(16)); break;
      case 13: out.push_back(m.F(36)); break;
      default: break;
    }
  }
  return out;
}

void Profile::DeleteGroups(bool deleteOnly) {
  // deleteOnly: the group goes with its contents; otherwise only the group goes (its contents stay,
  // in the macro they were put into).
  for (dt::reference* g : {&holeGroup, &outlineGroup}) {
    // The handles are set to 0 as the groups go, so a second call finds nothing to do.
    if (*g == 0) continue;
    if (deleteOnly)
      dt::DeleteGroup(*g);
    else
      dt::ClearGroup(*g);
    *g = 0;
  }
}

void Profile::DrawHoles() {
  // Without marks no group is opened and the handle stays 0, which the callers test before handing
  // the group on.
  holeGroup = marks.empty() ? 0 : dt::NewGroup(0);
  const bool uniform = state & 0x10;
  for (const SizeCircle& h : holes) {
    double d = h.diameter + 1.0;
    // The uniform state bit raises small holes to the block's diameter but leaves larger ones. A
    // hole of 20 is drawn as 21; a block diameter of 23 makes it 23, one of 18 leaves it at 21.
    if (uniform && std::fabs(block.holeDiameter) > 0.001 && d < block.holeDiameter) d = block.holeDiameter;
    dt::Circle(h.x, h.y, d / 2, kStyleMain);
  }
  if (holeGroup != 0) holeGroup = dt::EndGroup();
}

void Profile::DrawOutline() {
  outlineGroup = dt::NewGroup(0);
  const std::vector<Pt> poly = PolylinePoints();
  if (poly.size() >= 2) {
    std::vector<Pt> points = poly;
    // The line is drawn between the working ends the layout found, while the bends between them
    // stay where the polyline has them.
    points.front() = workStart;
    points.back() = workEnd;
    // On the assembly sheet a bent member narrows across as a straight one does.
    // The layout gives a bent member's stretches already along the drawn line.
    DrawBentOutline(block, points, factors.pitchScale, cuts);
  } else {
    const double D = std::hypot(workEnd.x - workStart.x, workEnd.y - workStart.y);
    const double angle = std::atan2(workEnd.y - workStart.y, workEnd.x - workStart.x) * 180.0 / 3.14159265358979323846;
    // StraightOutline gives its lines in this frame, so origin and angle must follow
    // FlangeUpFrame: for a member running at 30 degrees either the start at 30 or the far end at
    // -150.
    if (FlangeUpFrame(block))
      dt::Mtr(workEnd.x, workEnd.y, angle - 180.0, 1.0);
    else
      dt::Mtr(workStart.x, workStart.y, angle, 1.0);
    for (const OutlineLine& l : StraightOutline(block, D, state, cuts, factors))
      dt::LineSeg(l.x1, l.y1, l.x2, l.y2, l.style);
    dt::DeleteMtr();
  }
  outlineGroup = dt::EndGroup();
}

float ProfileLength(Profile& profile) {
  // A length near 0 means the requests were not read yet. Reading them sets the length, and the
  // layout is brought up to date along with it.
  if (std::fabs(profile.length) < 0.001f) {
    profile.ReadAllRequests();
    profile.LayOut();
  }
  return profile.length;
}

// Computes holes, cuts and working ends at the layout's default scales and draws nothing;
// BuildHoles is the variant for drawing, with the member's factors.
void Profile::LayOut() {
  HoleLayout layout(block, PolylinePoints());
  layout.Layout(marks);
  holes = layout.Holes();
  cuts = layout.Cuts();
  workStart = layout.WorkStart();
  workEnd = layout.WorkEnd();
  // The two cut bits alone are taken out and set anew, so other bits, such as the one DrawHoles
  // reads, outlive a layout.
  state = static_cast<std::uint8_t>((state & ~(kStateCutAtStart | kStateCutAtEnd)) | layout.State());
}

void Profile::BuildHoles(bool skipCircles) {
  HoleLayout layout(block, PolylinePoints());
  // The scales have to be set before Layout runs, as the holes and cuts are read from its result.
  layout.alongScale = static_cast<float>(factors.alongScale);
  layout.pitchScale = static_cast<float>(factors.pitchScale);
  layout.Layout(marks);
  // Old groups are released before the drawing, which writes new handles over theirs.
  DeleteGroups(false);
  holes = layout.Holes();
  cuts = layout.Cuts();
  workStart = layout.WorkStart();
  workEnd = layout.WorkEnd();
  state = static_cast<std::uint8_t>((state & ~(kStateCutAtStart | kStateCutAtEnd)) | layout.State());
  if (!skipCircles) DrawHoles();
  DrawOutline();
}

bool Profile::PartsKeepPlaces() const {
  const std::vector<dt::reference> parts = macro != 0 ? dt::MacroParts(macro) : std::vector<dt::reference>{};
  // True for a macro without parts as well; the caller's comparison of counts then decides.
  return std::all_of(parts.begin(), parts.end(), [](dt::reference p) { return RewritableKind(dt::ObjectType(p)); });
}

void Profile::RefreshHoles(bool keepPlaces) {
  if (macro == 0) return;
  // Drawn again in its own view, whichever view the command runs in.
  const ViewScope inItsView(macro);
  // A member redrawn by a joint keeps its parts where they stand in the drawing's order: drawn as
  // they were (one kind for each, segments, circles, arcs and points), each is written over the one
  // in its place, so an unchanged redraw moves nothing. Otherwise the parts are drawn anew.
  const MacroFrame drawingFrame = DrawingFrame();
  // Listed before anything is drawn or deleted, so the list holds the former parts in their order.
  const std::vector<dt::reference> old = dt::MacroParts(macro);
  const bool rewritable = keepPlaces && PartsKeepPlaces();
  if (!rewritable)
    for (dt::reference part : old) dt::DeleteObj(part);
  ReadAllRequests();
  {
    // The frame is in force for the drawing alone and ends with this block, before the new objects
    // are compared and copied.
    const FrameScope frame(macro, drawingFrame);
    BuildHoles(false);
  }
  std::vector<dt::reference> drawn;
  for (const dt::reference g : {holeGroup, outlineGroup})
    if (g != 0)
      for (const dt::reference o : dt::GroupObjects(g)) drawn.push_back(o);
  bool same = rewritable && drawn.size() == old.size();
  // All the kinds are compared before the first record is written, so a mismatch is found while
  // the old parts are still unchanged.
  for (std::size_t i = 0; same && i < old.size(); ++i) same = dt::ObjectType(old[i]) == dt::ObjectType(drawn[i]);
  for (std::size_t i = 0; same && i < old.size(); ++i) same = RewritePart(old[i], drawn[i]);
  if (same) {
    // The old parts now carry the new records, so the drawn objects were just a source and go.
    for (const dt::reference o : drawn) dt::DeleteObj(o);
  } else {
    // Here the old parts were spared at first, but the count, a kind or a write did not fit. They
    // are removed now, even those already written over, and the new groups take their place.
    if (rewritable)
      for (dt::reference part : old)
        if (dt::ExistObj(part)) dt::DeleteObj(part);
    if (holeGroup != 0) dt::AddObjectToMacro(macro, holeGroup);
    dt::AddObjectToMacro(macro, outlineGroup);
  }
  DeleteGroups(false);
  if (dt::ObjectType(markingLine) == dt::POLYLINE_OBJ) WritePolylineSegments();
  // Saved at the end, so the macro holds the block as it was used for this drawing.
  SaveBlock();
}

// The extra lines come first, because CollectAttrMarks reads its requests from that list as well
// as from the marking line.
void Profile::ReadAllRequests() {
  CollectExtraLines();
  CollectAttrMarks(true);
}

// Draws the member into a new macro and points `macro` at it, leaving a former macro in place. The
// block and the ids are not written here; SaveBlock and WriteIdAttrs act on `macro`, so to reach
// the new one they have to come after this call.
dt::reference Profile::RebuildMacro(bool withCircles) {
  ReadAllRequests();
  BuildHoles(!withCircles);
  dt::Macro(0);
  const dt::reference made = dt::EndObj();
  if (holeGroup) dt::AddObjectToMacro(made, holeGroup);
  if (outlineGroup) dt::AddObjectToMacro(made, outlineGroup);
  // The objects are in the macro by now, so the groups are dissolved and their contents stay.
  DeleteGroups(false);
  macro = made;
  return made;
}

dt::reference Profile::RebuildIntoGroup() {
  ReadAllRequests();
  BuildHoles(false);
  if (holeGroup != 0 && outlineGroup != 0) {
    // The circles move over to the outline's group, so that the caller gets one group with
    // everything in it.
    for (dt::reference o : dt::GroupObjects(holeGroup)) dt::AddObjGroup(outlineGroup, o);
    dt::ClearGroup(holeGroup);
  }
  const dt::reference group = outlineGroup != 0 ? outlineGroup : holeGroup;
  // The group passes to the caller: with the handles at 0 a later DeleteGroups or BuildHoles
  // cannot dissolve it.
  holeGroup = outlineGroup = 0;
  return group;
}

}  // namespace girdex
