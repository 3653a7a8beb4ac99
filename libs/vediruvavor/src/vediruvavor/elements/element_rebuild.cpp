// Rebuilding an element from a stored record: the element's own geometry is turned through its
// angles, axes, orientations and directions until its ends are the record's.

#include <cmath>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/object_layer.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/object_attr.h"

namespace vent {
namespace {

constexpr double kMatchTolerance = 10;
constexpr double kCloseMatch = 0.5;
// Shared by the comparisons of ends below; it stays at the loose value except while a
// MatchToleranceScope lives.
double g_matchTolerance = kMatchTolerance;

bool SameConnPoint(const CElemConn& a, const CElemConn& b) {
  // Compares positions alone, axis by axis and strictly: at the loose tolerance a difference of
  // 9.9 on each axis still matches, and 10 on one of them does not.
  return std::fabs(a.x - b.x) < g_matchTolerance && std::fabs(a.y - b.y) < g_matchTolerance &&
         std::fabs(a.z - b.z) < g_matchTolerance;
}

// The tolerance of the ends for one search, back to the loose one on every way out.
struct MatchToleranceScope {
  explicit MatchToleranceScope(double tolerance) { g_matchTolerance = tolerance; }
  // Goes back to the loose constant, not to the value found on entry, so scopes must not be
  // nested.
  ~MatchToleranceScope() { g_matchTolerance = kMatchTolerance; }
  MatchToleranceScope(const MatchToleranceScope&) = delete;
  MatchToleranceScope& operator=(const MatchToleranceScope&) = delete;
};

// Widths, heights and directions stay with their connection; just the coordinates change places.
void SwapConnPoints(CElemConn& a, CElemConn& b) {
  const double x = a.x, y = a.y, z = a.z;
  a.x = b.x, a.y = b.y, a.z = b.z;
  b.x = x, b.y = y, b.z = z;
}

bool IsTee(int t) { return t == types::kRectTee || t == types::kRoundTee; }
bool IsSilencer(int t) { return t == types::kRectSilencer || t == types::kRoundSilencer; }
bool TurnsAnchorEnds(int t) {
  switch (t) {
    case types::kRectDuct:
    case types::kRectBend90:
    case types::kRoundDuct:
    case types::kRoundBend90:
    case types::kRectDamper:
    case types::kRoundDamper:
    case types::kRectBend45:
    case types::kRoundBend45:
    case types::kSBend:
    case types::kAxialFan:
    case types::kRoofFan:
    case types::kRectSilencer:
    case types::kRoundSilencer:
      return true;
    default:
      return false;
  }
}
bool IsBendOrFan(int t) {
  return t == types::kRectBend90 || t == types::kRoundBend90 || t == types::kRectBend45 || t == types::kRoundBend45 ||
         t == types::kAxialFan || t == types::kRoofFan;
}

}  // namespace

bool CElement::SameEnd3(const CElemData& record) { return SameConnPoint(data.conn3, record.conn3); }

bool CElement::SameEnds(const CElemData& record) {
  // The ends have to be recomputed from the current angle, axis, orientation and direction before
  // they can be compared, so a call changes data.
  UpdateGeometry(-1);
  return SameConnPoint(data.conn1, record.conn1) && SameConnPoint(data.conn2, record.conn2) && SameEnd3(record);
}

bool CElement::MatchRecord(const CElemData& record) {
  // An element shorter than the loose tolerance allows finds its ends near enough at the next angle
  // too (a 13 mm duct 45 degrees off): the search looks for the record's own ends closely first.
  const CElemData begin = data;
  {
    const MatchToleranceScope close(kCloseMatch);
    if (SearchRecord(record)) return true;
  }
  // The failed close search leaves data at its last combination; the loose one must start from the
  // same state.
  data = begin;
  return SearchRecord(record);
}

// On success data keeps the combination that matched. On failure it holds the last one tried, and
// the caller must restore it.
bool CElement::SearchRecord(const CElemData& record) {
  // Both step sizes cover a full turn and end on the starting angle again: 9 steps of 45 or 5 of
  // 90. From 90 the latter gives 90, 0, -90, -180, -270. With both limits at 1 a search makes at
  // most 5 * 2 * (1 + 2 * 3) = 70 comparisons.
  const int angles = axisLimit > 1 ? 9 : 5;
  const double step = axisLimit > 1 ? 45 : 90;
  const double start = data.angle;
  for (int i = 0; i < angles; ++i) {
    data.angle = start - i * step;
    for (int axis = 0; axis <= axisLimit; ++axis) {
      double sizes[4];
      // Sizes are read under the old axis and written back under the new one, so that they are
      // carried over the change; the orientation below is changed in the same way.
      GetSizes(sizes);
      data.axis = static_cast<std::int16_t>(axis);
      SetSizes(sizes);
      if (SameEnds(record)) return true;
      for (int orientation = 0; orientation <= orientationLimit; ++orientation) {
        GetSizes(sizes);
        data.orientation = static_cast<std::int16_t>(orientation);
        SetSizes(sizes);
        if (SameEnds(record)) return true;
        for (std::int16_t direction : {0, 1}) {
          data.direction = direction;
          if (SameEnds(record)) return true;
        }
      }
    }
  }
  return false;
}

// The anchor number changes together with the points, so it still names the same place: an anchor
// 1 at (0, 0) becomes anchor 2, with (0, 0) now in conn2. Other anchors leave the record as it is.
void CElement::SwapAnchorEnds(CElemData& record) {
  if (record.anchor != 1 && record.anchor != 2) return;
  SwapConnPoints(record.conn1, record.conn2);
  record.anchor = record.anchor == 1 ? 2 : 1;
}

// Tries up to three readings of the record, then places the element. After a failure data is the
// record again and the record is untouched; after success the record holds what was read back from
// the placed object. With keep false that object is deleted, so true does not mean that one
// remains in the drawing.
bool CElement::RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) {
  data = record;
  bool matched = MatchRecord(record);
  if (!matched) {
    // Second try: the record seen from the element's other end.
    data = record;
    if (IsTee(type)) {
      data.anchor = 2;
      data.x = data.conn2.x, data.y = data.conn2.y, data.z = data.conn2.z;
      SwapConnPoints(data.conn1, data.conn3);
    } else if (IsSilencer(type)) {
      double x = 0, y = 0, z = 0;
      // The third point is moved by the length, parallel to the line from conn1 to conn2. Plain
      // locals take the result because the fields are packed.
      PointAlong3D(data.conn3.x, data.conn3.y, data.conn3.z, data.conn3.x + (data.conn2.x - data.conn1.x),
                   data.conn3.y + (data.conn2.y - data.conn1.y), data.conn3.z + (data.conn2.z - data.conn1.z),
                   data.length, x, y, z);
      data.conn3.x = x, data.conn3.y = y, data.conn3.z = z;
    } else if (type == types::kSBend) {
      data.conn3.x = data.axisX, data.conn3.y = data.axisY, data.conn3.z = data.axisZ;
    }
    if (TurnsAnchorEnds(type)) SwapAnchorEnds(data);
    // A copy is needed as the target: the search changes data, and comparing data with itself
    // would match at once.
    const CElemData second = data;
    matched = MatchRecord(second);
    if (!matched) {
      // The third try starts from the record again, without the second one's changes. A bend or
      // fan now keeps its connection points and moves its base point to the other end.
      data = record;
      if (IsBendOrFan(type) && (data.anchor == 1 || data.anchor == 2)) {
        const CElemConn& other = data.anchor == 1 ? data.conn2 : data.conn1;
        data.x = other.x, data.y = other.y, data.z = other.z;
        data.anchor = data.anchor == 1 ? 2 : 1;
      } else if (IsTee(type)) {
        data.anchor = data.anchor == 1 ? 3 : data.anchor == 3 ? 1 : data.anchor;
        SwapConnPoints(data.conn1, data.conn3);
      }
      const CElemData third = data;
      matched = MatchRecord(third);
    }
  }
  if (!matched) {
    data = record;
    return false;
  }
  cursorX = data.x, cursorY = data.y;
  const std::int32_t object = PlaceFinal(data.x, data.y, data.angle);
  if (object == 0) {
    data = record;
    return false;
  }
  record = ReadFromHost(object, true);
  if (!keep) {
    dt::DeleteObj(object);
    return true;
  }
  if (layer >= 0) dt::SetObjectLayer(object, layer);
  const bool carriesAttribute = type == types::kRectDuct || type == types::kRoundDuct || type == types::kRectCutIn ||
                                type == types::kRoundCutIn;
  if (carriesAttribute && oldObject != 0) {
    CAttr attr;
    // Values of 1 or less are not carried over to the new object.
    const double v = attr.GetValue(oldObject);
    if (v > 1) attr.SetValue(object, v);
  }
  return true;
}

// If nothing could be placed, out is left as it was. A copy that is not kept serves to fill out,
// and the phantom is removed with it.
void CElement::PlaceCopy(CElemData& out, bool keep, int layer) {
  const std::int32_t object = PlaceFinal(data.x, data.y, data.angle);
  if (object == 0) return;
  out = ReadFromHost(object, true);
  if (keep) {
    if (layer >= 0) dt::SetObjectLayer(object, layer);
    return;
  }
  dt::DeleteObj(object);
  if (phantomGroup != 0 && dt::ExistObj(phantomGroup)) dt::DeleteGroup(phantomGroup);
  phantomGroup = phantomObject = 0;
}

}  // namespace vent
