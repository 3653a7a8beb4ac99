#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/geometry/host_geometry.h"
#include "roda/geometry/plan_lines.h"
#include "roda/wall_editing/wall_picks.h"
#include "roda/walls/wall.h"

// The four wall-editing commands of the controller: each changed wall keeps its direction and is
// replaced by a newly drawn one.

namespace roda {
namespace {

constexpr const char* kPromptBoundary = "Выберите границу, до которой нужно удлинить/укоротить стены";
constexpr const char* kPromptWalls = "Выберите стену/стены для редактирования";
constexpr const char* kPromptFirstWall = "Выберите первую стену";
constexpr const char* kPromptSecondWall = "Выберите вторую стену";
constexpr const char* kPromptWall = "Выберите стену для редактирования";
constexpr const char* kPromptFirstBreak = "Выберите первую точку разрыва";
constexpr const char* kPromptSecondBreak = "Выберите вторую точку разрыва";
constexpr const char* kPromptTrim = "Укажите участок стены, который нужно усечь";
constexpr int kBoundaryWall = 1, kBoundaryCurve = 2;
constexpr int kTemporaryLineStyle = 2;

// Picks until a macro object reads as a wall; other picks beep. False when the person cancels.
bool PickWall(const appbase::DocumentDriver& doc, const std::string& prompt, CWall& wall, dt::reference& object,
              PlanPoint* at = nullptr) {
  for (;;) {
    PlanPoint p;
    if (!AskPoint(doc, prompt, p)) return false;
    const dt::reference o = ObjectAt(doc, p);
    if (IsMacro(doc, o) && ReadWall(wall, o)) {
      object = o;
      if (at) *at = p;
      return true;
    }
    RefusePick();
  }
}

// A break point on the wall's base line, strictly by the person's pick; false on cancel.
bool PickBreak(const appbase::DocumentDriver& doc, const std::string& prompt, const PlanPoint& s, const PlanPoint& e,
               PlanPoint& point) {
  for (;;) {
    PlanPoint p;
    if (!AskPoint(doc, prompt, p)) return false;
    const PlanPoint foot = PointOnLine(p, s, e);
    if ((s.x != e.x || s.y != e.y) && Between(s.x, e.x, foot.x) && Between(s.y, e.y, foot.y)) {
      point = foot;
      return true;
    }
    RefusePick();
  }
}

}  // namespace

bool CBrowser::ExtendWalls() {
  const appbase::DocumentDriver& doc = context_.Document();
  int kind = 0;
  dt::reference boundary = 0;
  PlanPoint b1, b2;
  for (;;) {
    PlanPoint p;
    if (!AskPoint(doc, kPromptBoundary, p)) return false;
    const dt::reference o = ObjectAt(doc, p);
    if (IsMacro(doc, o) && WallLineOf(*this, o, b1, b2)) {
      kind = kBoundaryWall;
    } else if (IsCurve(o)) {
      kind = kBoundaryCurve;
    } else {
      RefusePick();
      continue;
    }
    boundary = o;
    break;
  }
  Light(doc, boundary, true);
  for (;;) {
    PlanPoint p;
    if (!AskPoint(doc, kPromptWalls, p)) break;
    const dt::reference o = ObjectAt(doc, p);
    if (o == 0 || !IsMacro(doc, o)) {
      RefusePick();
      continue;
    }
    CWall wall(context_);
    if (!ReadWall(wall, o)) continue;
    PlanPoint s, e, x;
    BaseLine(wall.Wall(), s, e);
    if (kind == kBoundaryWall) {
      // The crossing must lie on the boundary wall's base line.
      if (!LineIntersection(s, e, b1, b2, x) || !InBox(b1, b2, x)) {
        RefusePick();
        continue;
      }
    } else {
      const dt::reference line = doc ? doc->DrawInfiniteLine(s.x, s.y, wall.Wall().angle) : 0;
      const bool found = NearestCrossing(line, boundary, {(s.x + e.x) / 2, (s.y + e.y) / 2}, x);
      if (doc && line != 0) doc->DeleteObject(line);
      if (!found) {
        RefusePick();
        continue;
      }
    }
    FitWallTo(wall.Wall(), x);
    ReplaceWall(wall, o);
    AfterWallEdit(*this);
  }
  Light(doc, boundary, false);
  ClearStatus();
  return true;
}

bool CBrowser::JoinWalls() {
  const appbase::DocumentDriver& doc = context_.Document();
  CWall first(context_);
  dt::reference firstObject = 0;
  if (!PickWall(doc, kPromptFirstWall, first, firstObject)) return false;
  Light(doc, firstObject, true);
  PlanPoint s1, e1;
  BaseLine(first.Wall(), s1, e1);
  CWall second(context_);
  dt::reference secondObject = 0;
  PlanPoint x;
  for (;;) {
    PlanPoint p;
    if (!AskPoint(doc, kPromptSecondWall, p)) {
      Light(doc, firstObject, false);
      return false;
    }
    const dt::reference o = ObjectAt(doc, p);
    PlanPoint s2, e2;
    if (o != firstObject && IsMacro(doc, o) && ReadWall(second, o)) {
      BaseLine(second.Wall(), s2, e2);
      if (LineIntersection(s1, e1, s2, e2, x)) {
        secondObject = o;
        break;
      }
    }
    RefusePick();
  }
  Light(doc, firstObject, false);
  FitWallTo(first.Wall(), x);
  ReplaceWall(first, firstObject);
  FitWallTo(second.Wall(), x);
  ReplaceWall(second, secondObject);
  AfterWallEdit(*this);
  ClearStatus();
  return true;
}

bool CBrowser::BreakWall() {
  const appbase::DocumentDriver& doc = context_.Document();
  CWall wall(context_);
  dt::reference object = 0;
  if (!PickWall(doc, kPromptWall, wall, object)) return false;
  Light(doc, object, true);
  PlanPoint s, e, p1, p2;
  BaseLine(wall.Wall(), s, e);
  if (!PickBreak(doc, kPromptFirstBreak, s, e, p1) || !PickBreak(doc, kPromptSecondBreak, s, e, p2)) {
    Light(doc, object, false);
    return false;
  }
  Light(doc, object, false);
  if (PointDistance(s, p1) > PointDistance(s, p2)) std::swap(p1, p2);
  if (doc) doc->DeleteObject(object);
  CWallData& r = wall.Wall();
  r.value = PointDistance(p1, s);
  ReplaceWall(wall, 0);
  r.x = p2.x;
  r.y = p2.y;
  r.value = PointDistance(e, p2);
  ReplaceWall(wall, 0);
  AfterWallEdit(*this);
  ClearStatus();
  return true;
}

bool CBrowser::TrimWall() {
  const appbase::DocumentDriver& doc = context_.Document();
  CWall wall(context_);
  dt::reference object = 0;
  PlanPoint c;
  if (!PickWall(doc, kPromptTrim, wall, object, &c)) return false;
  auto& host = appbase::GetDraftonObject();
  if (!host || !doc) return false;
  PlanPoint s, e;
  BaseLine(wall.Wall(), s, e);
  const double L = wall.Wall().value;
  // The picked point measured along the wall.
  const double at = PointDistance(PointOnLine(c, s, e), s);
  const dt::reference segment = doc->DrawLine(s.x, s.y, e.x, e.y, kTemporaryLineStyle);
  std::vector<std::pair<double, PlanPoint>> crossings;
  std::vector<dt::reference> objects;
  if (const auto iterator = host->NewIterator(); iterator && iterator->Prepare(dt::automation::kAnyObjectType, 0)) {
    for (dt::reference r = iterator->Step("F"); r != 0 && doc->Exists(r); r = iterator->Step("N")) objects.push_back(r);
    iterator->Delete();
  }
  for (const dt::reference r : objects) {
    if (r == object) continue;
    CWall other(context_);
    PlanPoint os, oe, x;
    if (IsMacro(doc, r) && ReadWall(other, r)) {
      BaseLine(other.Wall(), os, oe);
      if (SegmentIntersection(s, e, os, oe, x)) crossings.emplace_back(PointDistance(x, s), x);
    } else if (IsCurve(r)) {
      CurveCrossings(segment, r, s, crossings);
    }
  }
  doc->DeleteObject(segment);
  doc->DeleteObject(object);
  double a = 0, b = L;
  PlanPoint q = e;
  for (const auto& [d, p] : crossings) {
    if (d < at && d > a) a = d;
    if (d > at && d < b) {
      b = d;
      q = p;
    }
  }
  CWallData& r = wall.Wall();
  const bool atStart = std::fabs(a) < kTolerance, atEnd = std::fabs(b - L) < kTolerance;
  if (!atStart) {
    r.value = a;
    ReplaceWall(wall, 0);
  }
  if (!atEnd) {
    r.x = q.x;
    r.y = q.y;
    r.value = L - b;
    ReplaceWall(wall, 0);
  }
  AfterWallEdit(*this);
  ClearStatus();
  return true;
}

}  // namespace roda
