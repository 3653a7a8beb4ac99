#include "roda/wall_editing/wall_picks.h"

#include <cmath>

#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "platform/beep.h"
#include "roda/walls/wall.h"

namespace roda {
namespace {

namespace param = dt::automation::param;
constexpr double kPickRadius = 2.0;
constexpr int kPromptProperty = 1;

std::vector<PlanPoint> CrossingsOf(dt::reference a, dt::reference b) {
  std::vector<PlanPoint> found;
  auto& host = appbase::GetDraftonObject();
  if (!host || a == b || (!appbase::GetMath2D() && !appbase::BindMath2D())) return found;
  const auto points = host->NewArray(dt::automation::kPointArray);
  const auto point = host->NewParamStruct(param::kPoint);
  if (!points || !point) return found;
  appbase::GetMath2D()->ObjectCrossings(a, b, *points);
  for (int i = 0; i < points->Count(); ++i) {
    if (!points->Read(i, *point)) continue;
    const auto x = point->Property(1), y = point->Property(2);
    const auto* px = std::get_if<double>(&x);
    const auto* py = std::get_if<double>(&y);
    if (px && py) found.push_back({*px, *py});
  }
  return found;
}


}  // namespace

double PointDistance(const PlanPoint& a, const PlanPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool AskPoint(const appbase::DocumentDriver& doc, const std::string& prompt, PlanPoint& point) {
  auto& host = appbase::GetDraftonObject();
  if (!host || !doc) return false;
  const auto request = host->NewParamStruct(param::kCursorRequest);
  const auto phantom = host->NewParamStruct(param::kPhantom);
  if (!request || !phantom) return false;
  request->Init();
  request->SetProperty(kPromptProperty, prompt);
  phantom->Init();
  host->Call24();
  double x = 0, y = 0;
  if (doc->RunCursor(*request, x, y, *phantom) == 0) return false;
  point = {x, y};
  return true;
}

dt::reference ObjectAt(const appbase::DocumentDriver& doc, const PlanPoint& point) {
  return doc ? doc->ObjectAtPoint(point.x, point.y, kPickRadius) : 0;
}

bool IsMacro(const appbase::DocumentDriver& doc, dt::reference object) {
  return object != 0 && doc && doc->ObjectType(object) == dt::MACRO_OBJ;
}

void RefusePick() { platform::Beep(); }

void Light(const appbase::DocumentDriver& doc, dt::reference object, bool on) {
  if (doc && object != 0) doc->Highlight(object, on ? 1 : 0);
}

bool ReadWall(CWall& wall, dt::reference object) {
  wall.command = kCmdWall;
  wall.mode = kModeNew;
  wall.Styles().currentKind = kWallKind;
  const appbase::DocumentDriver& doc = wall.Document();
  return doc && wall.Params() && doc->UserParamsSize(object) == CWallData::kBlockSize &&
         wall.Data().ReadParams(doc, *wall.Params(), object, true, kCmdWall);
}

void BaseLine(const CWallData& wall, PlanPoint& s, PlanPoint& e) {
  s = {wall.x, wall.y};
  e = {wall.x + wall.value * std::cos(wall.angle * kDegree), wall.y + wall.value * std::sin(wall.angle * kDegree)};
}

bool WallLineOf(CBrowser& browser, dt::reference object, PlanPoint& s, PlanPoint& e) {
  CWall wall(browser.Context());
  if (!ReadWall(wall, object)) return false;
  BaseLine(wall.Wall(), s, e);
  return true;
}

bool IsCurve(dt::reference object) {
  double x = 0, y = 0;
  return object != 0 && (appbase::GetMath2D() || appbase::BindMath2D()) &&
         appbase::GetMath2D()->IsCurve(object, x, y) != 0;
}

bool NearestCrossing(dt::reference line, dt::reference curve, const PlanPoint& point, PlanPoint& crossing) {
  const std::vector<PlanPoint> found = CrossingsOf(line, curve);
  if (found.empty()) return false;
  crossing = found.front();
  for (const PlanPoint& p : found) {
    if (PointDistance(p, point) < PointDistance(crossing, point)) crossing = p;
  }
  return true;
}

void CurveCrossings(dt::reference segment, dt::reference curve, const PlanPoint& start,
                    std::vector<std::pair<double, PlanPoint>>& crossings) {
  for (const PlanPoint& p : CrossingsOf(segment, curve)) crossings.emplace_back(PointDistance(p, start), p);
}

void FitWallTo(CWallData& wall, const PlanPoint& x) {
  PlanPoint s, e;
  BaseLine(wall, s, e);
  if (PointDistance(x, e) < PointDistance(x, s)) {
    wall.value = PointDistance(x, s);
    return;
  }
  wall.x = x.x;
  wall.y = x.y;
  wall.value = PointDistance(e, x);
}

void ReplaceWall(CWall& wall, dt::reference old) {
  if (const appbase::DocumentDriver& doc = wall.Document(); doc && old != 0) doc->DeleteObject(old);
  wall.group = 0;
  wall.Draw(true, false, 0);
  wall.StoreParams(0);
  wall.group = 0;
}

void AfterWallEdit(CBrowser& browser) {
  if (browser.Context().settings.rebuildAfterWallEditing) browser.RebuildWalls(-1, -1, -1, -1, -1, false);
}

void ClearStatus() {
  if (auto& host = appbase::GetDraftonObject()) host->ResetResult();
}

}  // namespace roda
