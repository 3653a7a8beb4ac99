#include "zavizadu/forms/commands/bar_process.h"

#include "appbase/binding/host_binding.h"
#include "zavizadu/base/lib_strings.h"

namespace zavizadu {
namespace {

constexpr int kBarTemporaryGroup = 1;
constexpr int kBarPhantomGroup = 2;
constexpr int kBandLineStyle = 1;
constexpr int kLengths[] = {300, 350, 400, 450, 500, 1000};
constexpr int kAngles[] = {30, 40, 60, 90, 120, 145, 180, 270};
constexpr int kAngleIndex = 3;  // 90

// The process's temporary groups are its own: each is known to exist while its reference is kept.
void DeleteBarPiece(dt::reference& object) {
  const auto& document = appbase::GetDocument2D();
  if (document && object != 0) document->DeleteObject(object);
  object = 0;
}

}  // namespace

void CBarProcess::OnPanelPage(int pageId) {
  if (pageId != kStrBarPageSegment) return;
  AddListControl(kStrBarLength, kStrBarLengthHint, kLengths, std::size(kLengths), 0, 0, 1000000);
  AddListControl(kStrBarAngle, kStrBarAngleHint, kAngles, std::size(kAngles), kAngleIndex, -360, 360);
  AddButton(kStrBarLayoutAngle, kBitmapBarLayoutAngle, true, false);
  AddSeparator();
}

int CBarProcess::OnMove(api7::IParamStruct&, api7::IParamStruct& group, double x, double y, double angle) {
  const auto& document = appbase::GetDocument2D();
  if (mode == 0) {
    if (document && bar.tempGroup == 0)
      group.SetProperty(kBarPhantomGroup, std::int32_t{DrawPhantom(x, y, angle)});
  } else {
    DrawPhantom(x, y, angle);
  }
  return 1;
}

dt::reference CBarProcess::DrawPhantom(double x, double y, double) {
  const auto& document = appbase::GetDocument2D();
  if (!document) return 0;
  if (mode == 0) {
    // Nothing follows the cursor before the first point.
    DeleteBarPiece(bar.tempGroup);
    document->BeginGroup(kBarTemporaryGroup);
    bar.tempGroup = document->EndGroup();
    return bar.tempGroup;
  }
  DeleteBarPiece(band);
  document->BeginGroup(kBarTemporaryGroup);
  double sx = x, sy = y;
  if (bar.nCount == 0) {
    bar.DrawBand(x, y, false, true, 0.0, 0.0);
  } else if (bar.nCount == 1 && bar.SnapToLastLine(sx, sy, false)) {
    // The only segment extended to the foot on its line.
    bar.DrawBand(sx, sy, true, true, 0.0, 0.0);
  } else {
    const auto& last = bar.points.back();
    document->DrawLine(last.first, last.second, x - bar.dOriginX, y - bar.dOriginY, kBandLineStyle);
  }
  band = document->EndGroup();
  document->AddToGroup(bar.tempGroup, band);
  return bar.tempGroup;
}

int CBarProcess::OnPoint(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) {
  OnMove(request, group, x, y, angle);
  if (mode == 0) mode = 1;
  double sx = x, sy = y;
  if (bar.nCount > 0 && bar.SnapToLastLine(sx, sy, false)) {
    // A point on the line of the last segment extends it: it replaces the last point (the process's
    // point index, which nothing advances, would address the point before the first).
    bar.points[static_cast<std::size_t>(bar.nCount) - 1] = {sx, sy};
    RedrawBar(group);
    return 1;
  }
  band = 0;  // its line stays in the bar's group as the new segment
  bar.AddPoint(x, y);
  return 1;
}

void CBarProcess::RedrawBar(api7::IParamStruct& group) {
  RebuildBarGroup();
  group.SetProperty(kBarPhantomGroup, std::int32_t{bar.tempGroup});
}

void CBarProcess::RebuildBarGroup() {
  const auto& document = appbase::GetDocument2D();
  if (!document) return;
  DeleteBarPiece(band);
  DeleteBarPiece(bar.tempGroup);
  document->BeginGroup(kBarTemporaryGroup);
  bar.DrawSegments();
  bar.tempGroup = document->EndGroup();
}

void CBarProcess::Finish() {
  const auto& document = appbase::GetDocument2D();
  if (!document || bar.tempGroup == 0) return;
  DeleteBarPiece(band);
  if (bar.nCount == 0) {
    // Only an origin was given: no bar.
    DeleteBarPiece(bar.tempGroup);
    return;
  }
  // The preview drew the first segment as a band; the bar is drawn as its record describes it (the
  // band for one segment, else the polyline), as a hot-point edit redraws it.
  RebuildBarGroup();
  bar.MakeMacro();
}

}  // namespace zavizadu
