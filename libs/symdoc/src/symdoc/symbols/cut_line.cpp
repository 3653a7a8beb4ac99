#include "symdoc/symbols/cut_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "symdoc/app/rebuild.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/curve_normal.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/geometry/object_frames.h"
#include "hostapi/objects.h"

namespace symdoc {
namespace {

constexpr int kCutLineStyle = 2;
enum Value { kA, kB, kC, kD, kNormal, kShowArea, kFixedStep, kKind, kLength, kDepth };
constexpr int kCutPromptProperty = 1;
constexpr int kCutResultToReset = 10;
constexpr double kShortest = 0.1;  // document units: no zigzag below it
constexpr double kNoDepth = 1e-9;  // document units: a removal area no deeper has none
// How near the first point an element must lie for the line to stand square to it (mm on paper).
constexpr double kPickRadius = 5;

// Reduced below 2π only: a line drawn clockwise keeps its negative angle.
double Normalised(double a) {
  NormalizeAngle(a);
  return a;
}

// A paper size must be positive; the dialogs allow 1..1000.
bool PositiveSize(double v) { return v > 0; }

}  // namespace

CutLineDefaults& GetCutLineDefaults() {
  static CutLineDefaults defaults;
  return defaults;
}

CCutLineData::CCutLineData()
    : sizeA(GetCutLineDefaults().sizeA),
      sizeB(GetCutLineDefaults().sizeB),
      sizeC(GetCutLineDefaults().sizeC),
      sizeD(GetCutLineDefaults().sizeD) {
  typeCode = kCmdCutLine;
  hotPointCount = 2;
  ReadParams(kDefaults);
}

void CCutLineData::SetPoint(double* px, double* py) {
  CElementData::SetPoint(px, py);
  if (!normal) return;
  auto& doc = appbase::GetDocument2D();
  const dt::reference under = doc ? doc->ObjectAtPoint(*px, *py, kPickRadius / DrawingScale()) : 0;
  // Nothing under the point, or an object of no kind that has a direction: the line is placed freely,
  // between its two points (a kept flag would lay it on the last angle whatever the second point).
  if (under == 0 || CurveNormalAt(nullptr, static_cast<std::int32_t>(under), *px, *py, angle, nullptr) == kNormalNone) normal = 0;
}

void CCutLineData::SetSecondPoint(double out[2], double* px, double* py, int) {
  const double vx = *px - x, vy = *py - y;
  out[0] = vx;
  out[1] = vy;
  if (normal) {
    // The direction stays: the foot of the point on the line gives the length.
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double along = vx * dx + vy * dy;
    if (along <= 0) angle = Normalised(angle + std::numbers::pi);
    length = std::fabs(along);
  } else {
    angle = Normalised(AngleOf({vx, vy}));
    length = std::hypot(vx, vy);
  }
}

void CCutLineData::SetDepthFrom(double px, double py) {
  const double vx = px - x, vy = py - y;
  const double dx = std::cos(angle), dy = std::sin(angle);
  // The cross product is negative on the right of the direction.
  const double cross = dx * vy - dy * vx;
  const double side = cross < 0 ? 1.0 : -1.0;
  depth = side * std::fabs(cross) * DrawingScale();
}

bool CCutLineData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  if (object == kDefaults) {
    for (int i = 0; i < 4; ++i) Append(ItemKind::kDouble, 0.0);
    for (int i = 0; i < 4; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    return true;
  }
  // A stored block is outside input: every value whole and of its kind, or nothing is taken.
  double a, b, c, d, len, dep;
  std::int32_t nrm, show, fixed, k;
  auto at = [this](int i) { return ParamIndex(&i); };
  if (!GetDouble(at(kA), a) || !GetDouble(at(kB), b) || !GetDouble(at(kC), c) || !GetDouble(at(kD), d) ||
      !GetInt(at(kNormal), ItemKind::kInteger, nrm) || !GetInt(at(kShowArea), ItemKind::kInteger, show) ||
      !GetInt(at(kFixedStep), ItemKind::kInteger, fixed) || !GetInt(at(kKind), ItemKind::kInteger, k) ||
      !GetDouble(at(kLength), len) || !GetDouble(at(kDepth), dep)) {
    return false;
  }
  if (!PositiveSize(a) || !PositiveSize(b) || !PositiveSize(c) || !PositiveSize(d) || len < 0) return false;
  if (k != kCutStraight && k != kCutCurved && k != kCutCylindrical) return false;
  sizeA = a, sizeB = b, sizeC = c, sizeD = d;
  // The line decides nothing on its angle's range: it keeps the angle as stored (one drawn clockwise
  // reads negative), where the other symbols read theirs within one turn.
  auto& doc = appbase::GetDocument2D();
  double px = 0, py = 0, degrees = 0;
  if (doc && doc->ReadPlacement(object, px, py, degrees)) angle = degrees * kRadiansPerDegree;
  normal = nrm != 0, showRemovalArea = show != 0, fixedStep = fixed != 0;
  kind = k, length = len, depth = dep;
  return true;
}

bool CCutLineData::SaveParams(std::int32_t object, bool place) {
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kA), ItemKind::kDouble, sizeA);
  Put(at(kB), ItemKind::kDouble, sizeB);
  Put(at(kC), ItemKind::kDouble, sizeC);
  Put(at(kD), ItemKind::kDouble, sizeD);
  Put(at(kNormal), ItemKind::kInteger, std::int32_t{normal ? 1 : 0});
  Put(at(kShowArea), ItemKind::kInteger, std::int32_t{showRemovalArea ? 1 : 0});
  Put(at(kFixedStep), ItemKind::kInteger, std::int32_t{fixedStep ? 1 : 0});
  Put(at(kKind), ItemKind::kInteger, kind);
  Put(at(kLength), ItemKind::kDouble, length);
  Put(at(kDepth), ItemKind::kDouble, depth);
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

ZigzagLayout LayOutZigzags(double length, double width, double height, double pitch, bool fixedStep) {
  ZigzagLayout z;
  z.width = width;
  z.height = height;
  if (fixedStep && pitch > 0) {
    z.count = static_cast<int>(std::floor(length / pitch));
    if (length - pitch * z.count > width) ++z.count;
  }
  if (z.count <= 1) {
    z.count = 1;
    if (width > 0 && length / width < 1) {
      const double f = length / width;
      z.width *= f;
      z.height *= f;
    }
  }
  z.margin = std::fabs(length - pitch * (z.count - 1) - z.width) / 2;
  return z;
}

CCutLine::CCutLine() : CElement(std::make_unique<CCutLineData>()) {}

void CCutLine::DrawOutline(bool curvedOverhangs, bool removalArea, double side) {
  auto& doc = appbase::GetDocument2D();
  CCutLineData& d = Line();
  const double s = DrawingScale();
  double a = d.sizeA / s;
  const double b = d.sizeB / s, c = d.sizeC / s, pitch = d.sizeD / s;
  const double sigma = (d.depth >= 0 ? 1.0 : -1.0) * side;
  const double len = d.length;
  // An area of no depth encloses nothing: its outline would lie over the line itself, where a turned
  // frame's rounding opens a sliver that cuts every line crossing it.
  const double h = -d.depth / s * side;
  const bool area = removalArea && std::fabs(h) > kNoDepth;
  // A run of the line along its axis. The area's sides meet it at ends of its pieces, not inside one:
  // turned into the drawing a point inside a segment falls off it by a rounding, and the area opens.
  const auto axis = [&](double from, double to) {
    for (const double at : {-1.0, len + 1}) {
      if (area && from < at && at < to) {
        doc->DrawLine(from, 0, at, 0, kCutLineStyle);
        from = at;
      }
    }
    doc->DrawLine(from, 0, to, 0, kCutLineStyle);
  };
  if (d.kind == kCutStraight) {
    const ZigzagLayout z = LayOutZigzags(len, b, a, pitch, d.fixedStep != 0);
    const double bw = z.width, ah = z.height;
    axis(-c, len < 1 ? 0 : z.margin);
    double g = 0;
    if (len >= kShortest) {
      g = z.margin;
      for (int i = 0; i < z.count; ++i) {
        doc->DrawLine(g, 0, g + bw / 4, -ah * sigma, kCutLineStyle);
        doc->DrawLine(g + bw / 4, -ah * sigma, g + 3 * bw / 4, ah * sigma, kCutLineStyle);
        doc->DrawLine(g + 3 * bw / 4, ah * sigma, g + bw, 0, kCutLineStyle);
        if (i + 1 < z.count) {
          axis(g + bw, g + pitch);
          g += pitch;
        } else {
          g += bw;
        }
      }
    }
    axis(g, len + c);
  } else if (len >= kShortest) {
    a = std::min(a, len / 4);
    doc->DrawArcBy3Points(0, 0, len / 4, -a * sigma, len / 2, 0, kCutLineStyle);
    doc->DrawArcBy3Points(len / 2, 0, 3 * len / 4, a * sigma, len, 0, kCutLineStyle);
    if (d.kind == kCutCylindrical) doc->DrawArcBy3Points(len / 2, 0, 3 * len / 4, -a * sigma, len, 0, kCutLineStyle);
    if (curvedOverhangs) {
      axis(-c, 0);
      axis(len, len + c);
    }
  }
  if (area) {
    doc->DrawLine(-1, 0, -1, h, kCutLineStyle);
    doc->DrawLine(len + 1, 0, len + 1, h, kCutLineStyle);
    doc->DrawLine(-1, h, len + 1, h, kCutLineStyle);
  }
}

void CCutLine::Draw() {
  DrawOutline(false, clicks == 2 && !Line().showRemovalArea);
  auto& host = appbase::GetDraftonObject();
  if (host && host->Call15() == kCutResultToReset) host->ResetResult();
}

dt::reference CCutLine::PlaceContour() {
  auto& doc = appbase::GetDocument2D();
  CCutLineData& d = Line();
  // The host keeps a stored line's mirror, not its block: the area lies where the mirror put it.
  const bool mirrored = d.obj > 0 && dt::GetMacroMirrored(static_cast<dt::reference>(d.obj));
  doc->BeginGroup(1);
  DrawOutline(true, !d.showRemovalArea, mirrored ? -1.0 : 1.0);
  const dt::reference contour = doc->EndGroup();
  doc->RotateObject(contour, 0, 0, d.angle * kDegreesPerRadian);
  doc->MoveObject(contour, d.x, d.y);
  return contour;
}

void CCutLine::DropContour(dt::reference contour) {
  auto& doc = appbase::GetDocument2D();
  doc->DissolveGroup(contour, 1);
  if (doc->Exists(contour)) doc->DeleteObject(contour);
}

void CCutLine::ClearRemovalArea(dt::reference target) {
  const dt::reference contour = PlaceContour();
  appbase::GetDocument2D()->ClearRegion(target, contour, 1);
  DropContour(contour);
}

bool CCutLine::ClearedBox(CutBox& box) {
  if (!appbase::GetDocument2D()) return false;
  const dt::reference contour = PlaceContour();
  const bool found = contour != 0 && BoxOfObject(contour, box);
  DropContour(contour);
  return found;
}

bool BoxOfObject(dt::reference object, CutBox& box) {
  libkit::PointRec a, b;
  const auto& doc = appbase::GetDocument2D();
  if (!doc || !appbase::GetGabaritPoints(doc, object, a, b, false)) return false;
  box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return true;
}

void CCutLine::Redraw(bool place) {
  CElement::Redraw(place);
  CutByLaterLines(data->obj);
}

void CCutLine::CutByLaterLines(std::int32_t macro) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!host || !doc || macro == 0) return;
  const auto it = host->NewIterator();
  if (!it || !it->Prepare(dt::automation::kMacroObjectType, 0)) return;
  std::vector<dt::reference> later;
  bool passed = false;
  // A line of another view lies over other things of the sheet: it cuts nothing here.
  const int view = doc->CurrentViewNumber(macro);
  for (dt::reference o = it->Step("F"); o != 0 && doc->Exists(o); o = it->Step("N")) {
    if (o == static_cast<dt::reference>(macro)) {
      passed = true;
    } else if (passed && doc->UserParamsSize(o) == kCutLineBlockSize &&
               doc->CurrentViewNumber(static_cast<std::int32_t>(o)) == view) {
      later.push_back(o);
    }
  }
  it->Delete();
  for (const dt::reference o : later) {
    CCutLine other;
    if (other.SetObject(static_cast<std::int32_t>(o))) other.ClearRemovalAreaOf(macro);
  }
}

void CCutLine::ClearRemovalAreaOf(std::int32_t macro) {
  auto& doc = appbase::GetDocument2D();
  if (!doc || macro == 0) return;
  doc->BeginGroup(1);
  const dt::reference holder = doc->EndGroup();
  if (holder == 0) return;
  doc->AddToGroup(holder, macro);
  ClearRemovalArea(holder);
  doc->DissolveGroup(holder, 1);
}

int CCutLine::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  CCutLineData& d = Line();
  auto show = [phantom](dt::reference g) {
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(g)});
  };
  double out[2];
  if (dynamic != 0) {
    if (clicks == 1) d.SetSecondPoint(out, px, py, 1);
    if (clicks == 2) d.SetDepthFrom(*px, *py);
    if (clicks != 0) show(BuildGroup(true, true, 0));
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  switch (clicks) {
    case 0:
      if (info) PreparePrompt(*info, 1);
      d.SetPoint(px, py);
      skipDraw = 0;
      clicks = 1;
      return 1;
    case 1:
      d.SetSecondPoint(out, px, py, 1);
      show(BuildGroup(true, true, 0));
      clicks = 2;
      if (info) PreparePrompt(*info, 2);
      return 1;
    default:
      d.SetDepthFrom(*px, *py);
      ClearRemovalArea();
      clicks = 0;
      show(BuildGroup(true, false, 0));
      Store(true, true, true);
      inputEnded = true;
      return 0;
  }
}

int CCutLine::GetHotPoint(void* out, int index) {
  if (!out || index < 0 || index >= 2) return 0;
  auto* p = static_cast<double*>(out);
  p[0] = index == 0 ? 0 : Line().length;
  p[1] = 0;
  return 1;
}

int CCutLine::SetHotPoint(const void* point, int index) {
  if (!point || index < 0 || index >= 2) return 0;
  CCutLineData& d = Line();
  double px = static_cast<const double*>(point)[0], py = static_cast<const double*>(point)[1];
  if (index == 0) {
    if (d.normal) py = 0;
    const double wx = d.length - px, wy = -py;
    const double c = std::cos(d.angle), s = std::sin(d.angle);
    // The start moves by the point, turned into the drawing.
    d.x += px * c - py * s;
    d.y += px * s + py * c;
    if (d.normal) {
      if (wx < 0) d.angle = Normalised(d.angle + std::numbers::pi);
    } else {
      d.angle = Normalised(d.angle + AngleOf({wx, wy}));
    }
    d.length = std::hypot(wx, wy);
  } else if (d.normal) {
    if (px < 0) d.angle = Normalised(d.angle + std::numbers::pi);
    d.length = std::fabs(px);
  } else {
    d.angle = Normalised(d.angle + AngleOf({px, py}));
    d.length = std::hypot(px, py);
  }
  BuildGroup(true, false, 0);
  Store(true, true, true);
  ClearGroup();
  // Drawn anew whole, the line is cut again where the lines placed after it cut it.
  CutByLaterLines(data->obj);
  return 1;
}

int CCutLine::GetHotPointText(int index, char** text) {
  auto& doc = appbase::GetDocument2D();
  if (!text || index < 0 || index >= 2 || !doc) return 0;
  double x = 0, y = 0, degrees = 0;
  if (!doc->ReadPlacement(0, x, y, degrees)) return 0;
  char buffer[64];
  if (index == 0) {
    std::snprintf(buffer, sizeof buffer, "x = %.2f\ny = %.2f", x, y);
  } else {
    std::snprintf(buffer, sizeof buffer, "an = %.0f", Line().angle * kDegreesPerRadian);
  }
  hint_ = buffer;
  *text = hint_.data();
  return 1;
}

void CCutLine::PreparePrompt(IParamStruct& request, int phase) {
  int id = 0;
  if (phase == 0) id = kStrCutFirstPoint;
  if (phase == 1) id = kStrCutSecondPoint;
  if (phase == 2) id = Line().showRemovalArea ? kStrCutSide : kStrCutDepth;
  if (id != 0) request.SetProperty(kCutPromptProperty, TableText(id));
}

}  // namespace symdoc
