// Rebuilding a placed fan from a stored record when its view plane changes: each kind of fan has its
// own way of finding the view, rotation and direction that reproduce the record's connections.
#include <cmath>
#include <utility>
#include <vector>

#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "hostapi/objects.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "libkit/plane_geometry.h"

namespace vent::equip {
namespace {

// The class tail of the fan's placed object, taken over without the placement the record holds;
// false (nothing read) for no object or a block of another size.
bool LoadFanTail(CElement& fan, std::int32_t object) {
  if (object == 0 || !CElement::IsOwnObject(object, fan.type)) return false;
  if (dt::GetMacroParamSize(object) != fan.BlockSize()) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(fan.BlockSize()), 0);
  if (dt::GetMacroParam(object, bytes.data(), fan.BlockSize()) != fan.BlockSize()) return false;
  fan.ReadBlock(bytes);
  return true;
}

// A match draws the fan anew for good (or only to read it back); otherwise the block stays the record.
bool FinishRebuild(CElement& fan, bool matched, CElemData& record, bool keep, int layer) {
  if (!matched) {
    fan.data = record;
    return false;
  }
  fan.PlaceCopy(record, keep, layer);
  return true;
}

}  // namespace

// --- radial: the representation flips between the plan and the side views ---

bool CVentRad::MatchRecord(const CElemData& record) {
  const CElemData start = data;
  if (MatchViewOf(record)) return true;
  // A fan the host mirrored is a fan of the other hand, which its stored row does not say: it is
  // found as that fan, and keeps its hand in the other view.
  data = start;
  sel.direction = sel.direction != 0 ? 0 : 1;
  if (MatchViewOf(record)) {
    data.materialIndex = sel.direction;
    return true;
  }
  sel.direction = sel.direction != 0 ? 0 : 1;
  return false;
}

bool CVentRad::MatchViewOf(const CElemData& record) {
  bool matched = false;
  if (data.axis == 1) {
    data.axis = 0;
    data.orientation = 0;
    for (int i = 0; i < 4 && !matched; ++i) {
      matched = SameEnds(record);
      if (!matched) data.angle -= 90;
    }
  } else {
    data.axis = 1;
    data.angle = 0;
    for (std::int16_t r = 0; r < 4 && !matched; ++r) {
      data.orientation = r;
      matched = SameEnds(record);
    }
  }
  return matched;
}

bool CVentRad::RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) {
  placingNew = false;
  data = record;
  LoadFanTail(*this, oldObject);
  return FinishRebuild(*this, MatchRecord(record), record, keep, layer);
}

// --- axial: the codes follow from the record's own points, then the direction or a half turn ---

bool CVentOs::RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) {
  data = record;
  if (LoadFanTail(*this, oldObject)) UnpackTail();
  bool alongAxis = false;
  const double recordAngle = Angle12();
  if (Length12() >= 0.1) {
    data.axis = 0;
    const bool across = Length23() >= 0.1;
    data.orientation = across ? 0 : 1;
    data.angle = across ? Angle12() : 0;
    alongAxis = !across;
  } else {
    data.axis = 1;
    data.angle = 0;
    data.orientation = 1;
    data.direction = 1;
  }
  const CElemData codes = data;
  bool matched = MatchAxialRounds(record);
  // A fan seen from its side whose axis is not level (a riser in a section view) lies along its
  // connections, not at angle 0: without this the section could never take it.
  if (!matched && alongAxis && std::fabs(std::remainder(recordAngle, 180.0)) >= 0.1) {
    data = codes;
    data.angle = recordAngle;
    sideSign = 1;
    matched = MatchAxialRounds(record);
  }
  return FinishRebuild(*this, matched, record, keep, layer);
}

bool CVentOs::MatchAxialRounds(const CElemData& record) {
  for (int round = 0; round < 2; ++round) {
    if (SameEnds(record)) return true;
    const bool turnsDirection = data.axis == 1 || data.orientation == 1;
    if (turnsDirection) data.direction = data.direction ? 0 : 1;
    else data.angle += 180;
    if (SameEnds(record)) return true;
    // Connection 3 on the other side of the axis for the second round.
    sideSign = -1;
    if (!turnsDirection) data.angle -= 180;
  }
  return false;
}

// --- roof: standing on a vertical duct, only plan or side ---

bool CVentRoof::RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) {
  data = record;
  if (LoadFanTail(*this, oldObject)) UnpackTail();
  if (Length12() >= 0.1) {
    data.angle = 0;
    data.axis = 0;
  } else {
    data.axis = 1;
  }
  // The rotation code as the fan's form holds it for the view: 1 seen from the side (a section), 0
  // from above (a plan). It draws nothing different, but the form would set it on an unchanged OK.
  data.orientation = static_cast<std::int16_t>(data.axis == 0 ? 1 : 0);
  PlaceCopy(record, keep, layer);
  return true;
}

// --- duct fans: a vertical run is drawn in the scheme's axis; otherwise the common search ---

bool CVentCnlX::RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) {
  data = record;
  const bool loaded = LoadFanTail(*this, oldObject);
  if (loaded) UnpackTail();
  const CElemConn &c1 = record.conn1, &c2 = record.conn2;
  bool matched = false;
  if (libkit::Distance3D(c1.x, c1.y, c1.z, c2.x, c2.y, c2.z) > 0.1 && std::fabs(c1.z - c2.z) >= 0.1) {
    data.axis = 2;
    data.angle = Angle12() + (data.anchor == 2 ? 180 : 0);
    data.direction = c2.z > c1.z ? 0 : 1;
    if (Rectangular()) data.orientation = std::fabs(record.conn3.z - c2.z) < 0.1 ? 1 : 0;
    const CElemData codes = data;
    matched = SameEnds(record);
    if (!matched) {
      data = codes;
      thirdBelow = 1;
      matched = SameEnds(record);
    }
  } else {
    axisLimit = 2;
    matched = MatchRecord(record);
    if (!matched) {
      data = record;
      if (loaded) UnpackTail();
      thirdBelow = 1;
      matched = MatchRecord(record);
    }
  }
  // Points on the axis alone cannot tell the sides apart: the record's orientation says which faces
  // the sheet, whichever the search tried last.
  if (matched && !SectionSideInPoints() && data.orientation != record.orientation) {
    data.orientation = record.orientation;
    for (auto [to, from] : {std::pair{&data.conn1, &record.conn1}, {&data.conn2, &record.conn2}, {&data.conn3, &record.conn3}})
      to->width = from->width, to->height = from->height;
    UpdateGeometry(-1);
  }
  // Seen in its plane (axis 0) the direction draws nothing: the search leaves whatever it tried last,
  // which the fan's form would clear on an unchanged OK.
  if (matched && data.axis == 0) data.direction = 0;
  return FinishRebuild(*this, matched, record, keep, layer);
}

}  // namespace vent::equip
