// Putting an element into a straight duct already drawn: the duct under the cursor, the snap onto
// it, and the break that replaces it by the pieces on both sides of the element.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/codepage.h"
#include "vediruvavor/base/database_paths.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/documents.h"
#include "hostapi/geometry.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/object_attr.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {
namespace {

constexpr int kErrNotBreakable = 712;
constexpr int kErrNoRectDuct = 714;
constexpr int kErrNoRoundDuct = 715;
constexpr int kErrNotStraight = 716;
constexpr int kAskSection1 = 6041;
constexpr int kAskSection2 = 6042;
// Slack added to half the duct's width when testing whether a point is on it: a duct 400 wide
// accepts up to 203.1 from its axis.
constexpr double kAxisReach = 3.1;
constexpr double kEndsTolerance = 2.1;  // also the shortest piece kept
constexpr double kSameSection = 0.1 + 1e-9;  // a difference of 0.1 as typed is the same section
constexpr int kBreakCursorFree = 4000;
constexpr int kBreakCursorAnchor1 = 4002;

// The material block: from the material index to the end of the record.
constexpr std::size_t kMaterialOffset = offsetof(CElemData, materialIndex);

std::string BreakText(int id) {
  Frame& f = Frame::Instance();
  // The dictionary is one of the frame's objects, so they must be loaded before the text is asked
  // for.
  f.EnsureObjects();
  return f.Dic().GetString(id);
}

// Shows the error with the object highlighted meanwhile.
void ErrorOn(std::int32_t object, int id) {
  // Object 0 shows the message without any highlighting.
  if (object) dt::LightObj(object, 1);
  ErrorMsg(id);
  if (object) dt::LightObj(object, 0);
}

}  // namespace

void CElement::SetRequestCursor(bool found) {
  if (!found) {
    cursorId = kBreakCursorFree;
    return;
  }
  // Anchors 1, 2 and 3 give the cursors 4002, 4003 and 4004; with another anchor the cursor stays
  // as it was.
  if (data.anchor >= 1 && data.anchor <= 3) cursorId = kBreakCursorAnchor1 + data.anchor - 1;
}

std::int32_t CElement::FindDuctAt(double x, double y, bool either) {
  // A section of height 0.1 counts as rectangular here.
  const int expected = data.conn1.height >= kRoundBelow ? types::kRectDuct : types::kRoundDuct;
  // The duct found last is answered again while the point stays on it and the object exists, which
  // saves a search at each cursor move. Its kind is not compared with the expected one here, so
  // callers test the type themselves.
  if (ductUnderCursor != 0) {
    const double a = dt::AngleOf(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]);
    const double len = dt::DistancePntPnt(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]) + 0.1;
    const dt::MathPoint f = dt::PerpendicularFoot(x, y, ductStart[0], ductStart[1], a);
    const double off = dt::DistancePntPnt(x, y, f.x, f.y);
    // A foot lies between the ends when it is no further from either end than the duct is long. On
    // a duct of 1000, a foot 200 past one end is 1200 from the other and fails.
    if (len > 0.05 && ductWidth > 0.05 && off <= 0.5 * ductWidth + kAxisReach && off <= len &&
        dt::DistancePntPnt(ductStart[0], ductStart[1], f.x, f.y) <= len &&
        dt::DistancePntPnt(ductEnd[0], ductEnd[1], f.x, f.y) <= len && dt::ExistObj(ductUnderCursor))
      return ductUnderCursor;
  }
  // The earlier duct is forgotten before the search, so a miss leaves no duct set. ductWidth
  // stays, as the search radius below still uses it.
  ductTailCopied = 0;
  ductStart[0] = ductStart[1] = ductStart[2] = 0;
  ductEnd[0] = ductEnd[1] = 0.1, ductEnd[2] = 0;
  ductUnderCursor = 0;
  const double radius = std::max(0.75 * data.conn1.width, 0.75 * ductWidth);
  const std::int32_t o = dt::FindObjectNear(x, y, radius);
  const int t = o ? ElementTypeOfObject(o) : 0;
  if (o && (t == expected || (either && (t == types::kRectDuct || t == types::kRoundDuct)))) {
    CElemData h = EmptyElemData();
    // A duct whose parameters cannot be read counts as not found.
    if (ElementParamsOfObject(t, o, h, 0) != 0) {
      const dt::MathPoint f = dt::PerpendicularFoot(x, y, h.conn1.x, h.conn1.y, h.angle);
      const double off = dt::DistancePntPnt(x, y, f.x, f.y);
      // Ducts with almost no length in plan and those whose ends differ in level by more than 0.1
      // are passed over, so vertical and sloping ducts are not snapped to.
      if (dt::DistancePntPnt(h.conn1.x, h.conn1.y, h.conn2.x, h.conn2.y) >= 0.1 &&
          std::fabs(h.conn1.z - h.conn2.z) <= 0.1 && off <= 0.5 * h.conn1.width + kAxisReach &&
          dt::DistancePntPnt(h.conn1.x, h.conn1.y, f.x, f.y) <= h.length &&
          dt::DistancePntPnt(h.conn2.x, h.conn2.y, f.x, f.y) <= h.length) {
        ductWidth = h.conn1.width, ductHeight = h.conn1.height;
        ductStart[0] = h.conn1.x, ductStart[1] = h.conn1.y, ductStart[2] = h.conn1.z;
        ductEnd[0] = h.conn2.x, ductEnd[1] = h.conn2.y, ductEnd[2] = h.conn2.z;
        ductUnderCursor = o;
        ductBaseName.assign(h.baseName, strnlen(h.baseName, sizeof h.baseName));
        if (copyDuctTail && !ductTailCopied) {
          ductTailCopied = 1;
          // Copies everything from the material index to the end of the record, so a field added
          // to CElemData behind that index is taken from the duct too.
          std::memcpy(reinterpret_cast<std::uint8_t*>(&data) + kMaterialOffset,
                      reinterpret_cast<const std::uint8_t*>(&h) + kMaterialOffset, sizeof(CElemData) - kMaterialOffset);
        }
      }
    }
  }
  SetRequestCursor(ductUnderCursor != 0);
  return ductUnderCursor;
}

bool CElement::SnapToDuct(double x, double y, int) {
  // The duct dictates the direction, so a typed angle or a vertical axis is dropped, and the menu
  // is set up before the two values are cleared.
  if (data.angleInput || data.axis) {
    SetRequestMenu();
    data.angleInput = 0;
    data.axis = 0;
  }
  const std::int32_t d = FindDuctAt(x, y);
  if (!d) {
    SetRequestCursor(false);
    return false;
  }
  const int t = ElementTypeOfObject(d);
  // The kind is tested again because the duct kept from an earlier move may be of the other one.
  const bool round = data.conn1.height < kRoundBelow;
  if ((round && t != types::kRoundDuct) || (!round && t != types::kRectDuct)) {
    SetRequestCursor(false);
    return false;
  }
  CElemData h = EmptyElemData();
  ElementParamsOfObject(t, d, h, 1);
  // The element must fit within the duct's length, and a vertical duct has no direction in plan to
  // follow.
  if (h.length < data.length || h.axis == 1) {
    SetRequestCursor(false);
    return false;
  }
  SetRequestCursor(true);
  const dt::MathPoint f = dt::PerpendicularFoot(x, y, h.x, h.y, h.angle);
  // Allows a little more than half the width: on a duct 400 wide the cursor may be 220 from the
  // axis.
  if (dt::DistancePntPnt(x, y, f.x, f.y) > 0.55 * h.conn1.width) {
    SetRequestCursor(false);
    return false;
  }
  // Saved before the duct's section is taken over, because the comparison further down needs the
  // element's earlier size.
  backup = data;
  if (takeDuctSize) data.conn1.width = h.conn1.width, data.conn1.height = h.conn1.height;
  data.angle = reverseOnDuct ? h.angle + 180 : h.angle;
  data.z = h.z;
  // Equal sides and round ducts leave the orientation alone. Otherwise 400 x 200 gives 0 and 200 x
  // 400 gives 1, except that a 2 or a 3 already set for that case is kept.
  if (std::fabs(h.conn1.width - h.conn1.height) > kSameSection && h.conn1.height > kRoundBelow) {
    if (h.conn1.width + 0.1 > h.conn1.height) {
      if (data.orientation != 2) data.orientation = 0;
    } else if (data.orientation != 3) {
      data.orientation = 1;
    }
  }
  // The element had the duct's section already, so its catalogue row still holds and no new fit is
  // needed.
  if (std::fabs(backup.conn1.width - h.conn1.width) <= kSameSection &&
      std::fabs(backup.conn1.height - h.conn1.height) <= kSameSection) {
    OnParamChange(2);
    return true;
  }
  needsDialog = 1;
  if (FitCatalogRow(-1) == 0) {
    SetRequestCursor(false);
    // Without a catalogue row the element gets its old section back but keeps the duct's direction
    // and level. The snap still answers true.
    data.conn1.width = backup.conn1.width, data.conn1.height = backup.conn1.height;
    backup = data;
  } else {
    SetRequestCursor(true);
  }
  OnParamChange(2);
  return true;
}

bool CElement::BreakDuctForInsert(double x, double y, int farEnd, int nearEnd, double length, double offset,
                                  double branchOffset) {
  // An element that is not to be inserted into a duct has nothing to break, and true lets its
  // placement go on.
  if (!data.insertIntoDuct) return true;
  if (data.axis == 1) return false;
  if (SnapToElement(x, y, false)) BackupIfChanged();
  double px = cursorX, py = cursorY;
  const double probe = data.anchor == farEnd ? data.angle - 180 : data.angle;
  // With the pick not at the near end, the duct is looked for one element length away, at the
  // opposite end: backwards for the far anchor, forwards otherwise. Far end 3 measures along the
  // branch with Length13.
  if (data.anchor != nearEnd) {
    const double reach = farEnd == 3 ? Length13() : Length12();
    const dt::MathPoint p = dt::MovePoint(px, py, probe, reach);
    px = p.x, py = p.y;
  }
  const std::int32_t d = FindDuctAt(px, py);
  if (d) {
    const int t = ElementTypeOfObject(d);
    const int expected = data.conn1.height >= kRoundBelow ? types::kRectDuct : types::kRoundDuct;
    if (t == expected) return BreakDuct(farEnd, nearEnd, length, offset, branchOffset);
    // A straight duct of the other kind and an object that is no straight duct get different
    // messages.
    ErrorOn(d, t == types::kRectDuct || t == types::kRoundDuct ? kErrNotBreakable : kErrNotStraight);
    return false;
  }
  ErrorMsg(data.conn1.height >= kRoundBelow ? kErrNoRectDuct : kErrNoRoundDuct);
  return false;
}

void CElement::SeatOnDuct(double ductAngle, double) {
  // The second argument is not used here: the insertion point simply moves to its foot on the
  // duct's axis.
  const dt::MathPoint f = dt::PerpendicularFoot(cursorX, cursorY, ductStart[0], ductStart[1], ductAngle);
  cursorX = f.x, cursorY = f.y;
}

bool CElement::BreakDuct(int farEnd, int nearEnd, double length, double offset, double branchOffset) {
  // Relies on the duct, its ends and its section as FindDuctAt left them. The handle is copied
  // because the member is cleared once the duct is deleted.
  const std::int32_t d = ductUnderCursor;
  backup = data;
  if (std::fabs(ductWidth - data.conn1.width) > kSameSection ||
      std::fabs(ductHeight - data.conn1.height) > kSameSection) {
    // With takeDuctSize the duct's section is taken without a question; otherwise the user
    // decides, and a refusal leaves the duct and the element unchanged.
    if (takeDuctSize) {
      data.conn1.width = ductWidth, data.conn1.height = ductHeight;
    } else if (!Ask(BreakText(kAskSection1) + "\n" + BreakText(kAskSection2))) {
      return false;
    }
    // If no catalogue row fits the duct's section, the old section returns and the break is given
    // up before anything is drawn or deleted.
    if (FitCatalogRow(1) == 0) {
      data.conn1.width = backup.conn1.width, data.conn1.height = backup.conn1.height;
      return false;
    }
  }
  const double l = dt::DistancePntPnt(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]);
  if (l < length) {
    ErrorOn(d, kErrNotBreakable);
    return false;
  }
  const double a = dt::AngleOf(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]);
  const dt::MathPoint f = dt::PerpendicularFoot(cursorX, cursorY, ductStart[0], ductStart[1], a);
  dt::MathPoint e0, e1;
  // e0 and e1 bound the gap. With the foot at 500, length 200, offset 0 and the element pointing
  // along the duct, the near anchor gives 300 to 500, as does the far one; another anchor gives
  // 500 to 700.
  if (data.anchor == nearEnd) {
    e1 = dt::MovePoint(f.x, f.y, data.angle, offset);
    e0 = dt::MovePoint(e1.x, e1.y, data.angle + 180, length);
  } else {
    e0 = f;
    e1 = dt::MovePoint(f.x, f.y, data.anchor == farEnd ? data.angle + 180 : data.angle, length);
  }
  const auto from = [](const double* p, dt::MathPoint q) { return dt::DistancePntPnt(p[0], p[1], q.x, q.y); };
  // Neither end of the gap may be further from a duct end than the duct's length plus 2.1, so the
  // gap may overrun the duct by that much.
  for (double dist : {from(ductStart, e0), from(ductStart, e1), from(ductEnd, e0), from(ductEnd, e1)}) {
    if (dist > l + kEndsTolerance) {
      ErrorOn(d, kErrNotBreakable);
      return false;
    }
  }
  // Rectangular from a height of 0.1, as when the duct was looked for: the pieces are of its kind.
  std::unique_ptr<CElement> piece(data.conn1.height >= kRoundBelow ? static_cast<CElement*>(new CConstRect())
                                                                  : new CConstCir());
  CElemData h = EmptyElemData();
  // The duct's record must be read while the object still exists; both pieces inherit it, apart
  // from position and length.
  ElementParamsOfObject(piece->type, d, h, 0);
  h.anchor = 1;
  h.angle = a;
  h.conn1.width = h.conn2.width = ductWidth;
  h.conn1.height = h.conn2.height = ductHeight;
  // The element may point against the duct, so the gap's ends are sorted by distance from the
  // duct's start. In a duct of 1000 with a gap from 300 to 500, the pieces are l1 = 300 and l2 =
  // 500.
  const bool nearFirst = from(ductStart, e1) > from(ductStart, e0);
  const dt::MathPoint n = nearFirst ? e0 : e1, m = nearFirst ? e1 : e0;
  const double l1 = from(ductStart, n), l2 = from(ductEnd, m);
  // The duct's catalogue database is the current one while its pieces are drawn.
  Frame* frame = LoadedFrame();
  std::string keptDatabase;
  if (frame && frame->HasObjects()) {
    auto& db = frame->Config().record.project.database;
    // The project's database name is kept for the restore at the end. A return added between the
    // two would leave the project on the duct's database.
    keptDatabase.assign(db, strnlen(db, sizeof db));
    std::string path;
    if (!ductBaseName.empty() && GetBasePath(frame->Config(), ductBaseName, path)) {
      platform::PutFixedUtf8(db, sizeof db, path);
    }
  }
  platform::PutFixedUtf8(h.baseName, sizeof h.baseName, ductBaseName);
  CAttr attr;
  // The attribute has to be read before the duct is deleted, so that it can pass to the pieces.
  const double v = attr.GetValue(d);
  dt::DeleteObj(d);
  // The handle no longer names an object, but the stored end points stay valid and are used below.
  ductUnderCursor = 0;
  // The pieces stand where the duct stood: the level rule of a picked height is not theirs.
  const std::uint8_t keptSnap = frame ? frame->snap : 1;
  if (frame) frame->snap = 1;
  const auto build = [&](double x, double y, double len) {
    // A remainder of 2.1 or less is dropped, so an element placed at the end of a duct leaves one
    // piece instead of two.
    if (len <= kEndsTolerance) return;
    CElemData r = h;
    // Both pieces take the level of the duct's start; the search admitted just ducts whose ends
    // are within 0.1 in level.
    r.x = x, r.y = y, r.z = ductStart[2];
    r.length = len;
    const std::int32_t o = piece->DrawFromRecord(r);
    if (o && v > 1) attr.SetValue(o, v);
  };
  build(ductStart[0], ductStart[1], l1);
  build(m.x, m.y, l2);
  if (frame) frame->snap = keptSnap;
  // Only a near-end anchor with a branch offset of at least 1 goes through SeatOnDuct; other cases
  // put the insertion point on the duct's axis directly.
  if (data.anchor == nearEnd && branchOffset >= 1) {
    SeatOnDuct(a, branchOffset);
  } else {
    const dt::MathPoint g = dt::PerpendicularFoot(cursorX, cursorY, ductStart[0], ductStart[1], a);
    cursorX = g.x, cursorY = g.y;
  }
  if (frame && frame->HasObjects()) {
    auto& db = frame->Config().record.project.database;
    platform::PutFixedUtf8(db, sizeof db, keptDatabase);
  }
  dt::RefreshDocument(2);
  return true;
}

}  // namespace vent
