/*
 * Draws a coordination axis, straight or as an arc about the placement point, and serves the hot
 * points that reshape it. PrepareDraw measures the label, then DrawBody picks the shape by the
 * command; both shapes shorten the line at the markers and squeeze a label that is too wide.
 * PrepareDraw has to come before each drawing, because the drawing reduces the stored label width.
 * A moved hot point changes the record and is drawn again through the helpers of TAxisElement.
 */
#include "roda/axes/coord_axe.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "roda/app/dialog_hooks.h"
#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_lines.h"
#include "roda/geometry/plan_point.h"
#include "roda/geometry/upright_text.h"

namespace roda {
namespace {

constexpr int kAxisLine = 3, kMarkerLine = 2;
// The tolerance widens the range at both ends, so radii of exactly 3 and 6 pass the strict
// comparisons in IsValidMarkerRadius.
constexpr double kMinMarker = 3.0 - kTolerance, kMaxMarker = 6.0 + kTolerance;
constexpr double kLineGap = 0.001;
constexpr double kLabelWidthShare = 1.5;
constexpr int kMarkerAtStart = 0, kMarkerAtEnd = 1, kMarkerBoth = 2, kNoMarkers = 3;
constexpr int kHotOrigin = 0, kHotAngle = 1, kHotLength = 2, kHotOpening = 3;

// Mode 2 satisfies both this test and AtEnd, mode 3 neither.
bool AtStart(int mode) { return mode == kMarkerAtStart || mode == kMarkerBoth; }
bool AtEnd(int mode) { return mode == kMarkerAtEnd || mode == kMarkerBoth; }

}  // namespace

bool IsValidMarkerRadius(double r) { return r > kMinMarker && r < kMaxMarker; }

CCoordAxe::CCoordAxe(RodaContext& context) : TAxisElement(context, kCmdAxis, true) {}

CCoordAxe::CCoordAxe(RodaContext& context, const CCoordAxeData& record, int cmd)
    : TAxisElement(context, record, cmd, true) {}

CCoordAxeData& CCoordAxe::Defaults() { return context_.settings.axeDefaults; }

bool CCoordAxe::RunDialog() {
  const auto dialog = Dialogs().axis;
  // Without a dialog hook the answer is false, the same as a cancel, and Run then stops before any
  // input starts.
  return dialog && dialog(context_.settings, Axis(), command == kCmdConcentricAxis, mode == kModeEdit);
}

bool CCoordAxe::PrepareDraw() {
  const CCoordAxeData& a = Axis();
  if (a.label.empty()) return true;
  markerTextHeight = a.fontSize;
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return true;
  // The width is learned from the host by drawing the label unnarrowed, measuring it and deleting
  // it again, so no trace stays in the document.
  const dt::reference text = doc->DrawText(0, 0, 0, a.fontSize, 1.0, 0, a.label);
  markerTextWidth = doc->TextLength(text);
  doc->DeleteObject(text);
  return true;
}

void CCoordAxe::DrawMarker(double cx, double cy, double narrowing) {
  const CCoordAxeData& a = Axis();
  const appbase::DocumentDriver& doc = Document();
  const double s = context_.settings.viewScale;
  doc->DrawCircle(cx, cy, a.markerRadius / s, kMarkerLine);
  if (a.label.empty()) return;
  // The position is worked out in drawing units, hence the division by the view scale, while
  // DrawText gets the height undivided.
  const UprightText t =
      UprightTextAt({cx, cy}, markerTextWidth / s, markerTextHeight / s, a.angle, DrawsInMirroredFrame());
  doc->DrawText(t.start.x, t.start.y, t.angle, markerTextHeight, narrowing, 0, a.label);
}

void CCoordAxe::DrawBody() {
  if (!Document()) return;
  if (command == kCmdConcentricAxis) {
    DrawConcentric();
  } else {
    DrawStraight();
  }
}

void CCoordAxe::DrawStraight() {
  const CCoordAxeData& a = Axis();
  const appbase::DocumentDriver& doc = Document();
  const double s = context_.settings.viewScale;
  const double L = a.value, r = a.markerRadius, m = r / s;
  if (a.markerMode == kNoMarkers) {
    doc->DrawLine(0, 0, L, 0, kAxisLine);
    return;
  }
  // A radius out of range draws no markers, and the line then keeps its full length.
  const bool valid = IsValidMarkerRadius(r);
  int markers = a.markerMode;
  const double start = valid && AtStart(markers) ? m : 0, end = valid && AtEnd(markers) ? m : 0;
  // With radius 5 and view scale 0.01 a marker takes 500 units, so an axis of 6000 marked at both
  // ends gets a line from 500 to 5500. An axis no longer than its marker gets no line and one
  // marker at the start, whichever mode was chosen.
  if (m + kLineGap < L) {
    doc->DrawLine(start, 0, L - end, 0, kAxisLine);
  } else {
    markers = kMarkerAtStart;
  }
  double narrowing = 1.0;
  if (!a.label.empty() && kLabelWidthShare * r < markerTextWidth) {
    // With radius 5 the label may be 7.5 wide; a width of 10 gives a narrowing of 0.75. The stored
    // width becomes 7.5 so that DrawMarker centres the narrowed text. A second drawing without a
    // new measurement would find 7.5 fitting and use a narrowing of 1.
    narrowing = kLabelWidthShare * r / markerTextWidth;
    markerTextWidth = kLabelWidthShare * r;
  }
  if (!valid) return;
  if (AtStart(markers)) DrawMarker(0, 0, narrowing);
  if (AtEnd(markers)) DrawMarker(L, 0, narrowing);
}

void CCoordAxe::DrawConcentric() {
  const CCoordAxeData& a = Axis();
  const appbase::DocumentDriver& doc = Document();
  const double s = context_.settings.viewScale;
  const double R = a.value, alpha = a.openingAngle, r = a.markerRadius, m = r / s;
  // An arc whose radius is smaller than its marker is not drawn at all, unlike a short straight
  // axis.
  if (R < m) return;
  if (a.markerMode == kNoMarkers) {
    doc->DrawArc(0, 0, R, 0, alpha, 1, kAxisLine);
    return;
  }
  const bool valid = IsValidMarkerRadius(r);
  // The marker's size becomes an angle at the centre: 500 on a radius of 5000 gives about 5.71
  // degrees, so a 90 degree arc marked at both ends runs from 5.71 to 84.29.
  const double trim = std::atan(m / R) * kRadian;
  const double t1 = valid && AtStart(a.markerMode) ? trim : 0, t2 = valid && AtEnd(a.markerMode) ? trim : 0;
  doc->DrawArc(0, 0, R, t1, alpha - t2, 1, kAxisLine);
  double narrowing = 1.0;
  if (!a.label.empty() && kLabelWidthShare * r < markerTextWidth) {
    narrowing = kLabelWidthShare * r / markerTextWidth;
    markerTextWidth = kLabelWidthShare * r;
  }
  if (!valid) return;
  if (AtStart(a.markerMode)) DrawMarker(R, 0, narrowing);
  if (AtEnd(a.markerMode)) DrawMarker(R * std::cos(alpha * kDegree), R * std::sin(alpha * kDegree), narrowing);
}

// The points are in the element's own frame. A radius of 1000 opened by 90 degrees gives (0, 0),
// (1000, 0), (707.1, 707.1) and (0, 1000); a straight axis of 1000 gives (0, 0), (500, 0) and
// (1000, 0).
bool CCoordAxe::GetHotPoint(HotPointRecord* record, int index) {
  if (!record) return false;
  const CCoordAxeData& a = Axis();
  const double L = a.value, alpha = a.openingAngle * kDegree;
  static constexpr const char* kNames[] = {"0", "an", "ln", "a"};
  if (command == kCmdConcentricAxis) {
    switch (index) {
      case kHotOrigin: record->x = 0, record->y = 0; break;
      case kHotAngle: record->x = L, record->y = 0; break;
      case kHotLength: record->x = L * std::cos(alpha / 2), record->y = L * std::sin(alpha / 2); break;
      case kHotOpening: record->x = L * std::cos(alpha), record->y = L * std::sin(alpha); break;
      default: return false;
    }
  } else {
    switch (index) {
      case kHotOrigin: record->x = 0, record->y = 0; break;
      case kHotAngle: record->x = L / 2, record->y = 0; break;
      case kHotLength: record->x = L, record->y = 0; break;
      default: return false;
    }
  }
  // Safe to index, because the switches have already turned away an index without a point.
  record->name = kNames[index];
  return true;
}

bool CCoordAxe::SetHotPoint(const double* point, int index) {
  const auto m = BeginHotMove(point);
  if (!m) return false;
  CCoordAxeData& a = Axis();
  switch (index) {
    case kHotOrigin: return MoveTo(*m);
    case kHotAngle: return Turn(m->turn, m->placementAngle);
    // A point at (3, 4) makes a radius of 5 on an arc but a length of 3 on a straight axis, where
    // the sideways part is dropped.
    case kHotLength: a.value = command == kCmdConcentricAxis ? std::hypot(m->x, m->y) : m->x; break;
    case kHotOpening:
      if (command != kCmdConcentricAxis) return true;
      a.openingAngle = AngleFromTo({1, 0}, {m->x, m->y}) * kRadian;
      break;
    default: return true;
  }
  return Redraw(m->placementAngle);
}

bool CCoordAxe::GetHotPointHint(int index, const char** text) {
  const appbase::DocumentDriver& doc = Document();
  double x0 = 0, y0 = 0, a0 = 0;
  if (!text || !doc || !doc->ReadPlacement(0, x0, y0, a0)) return false;
  const CCoordAxeData& a = Axis();
  switch (index) {
    case kHotOrigin: std::snprintf(hint_, sizeof hint_, "x = %.2f\ny = %.2f", x0, y0); break;
    // Shows the angle of the placement read from the document, not the angle kept in the record.
    case kHotAngle: std::snprintf(hint_, sizeof hint_, "an = %.2f", a0); break;
    case kHotLength: std::snprintf(hint_, sizeof hint_, "ln = %.2f", a.value); break;
    case kHotOpening:
      if (command != kCmdConcentricAxis) return false;
      std::snprintf(hint_, sizeof hint_, "a = %.2f", a.openingAngle);
      break;
    default: return false;
  }
  *text = hint_;
  return true;
}

}  // namespace roda
