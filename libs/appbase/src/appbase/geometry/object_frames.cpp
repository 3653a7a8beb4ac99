#include "appbase/geometry/object_frames.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "appbase/host/host_documents.h"
#include "appbase/host/param_values.h"

namespace appbase {
namespace {

constexpr double kSkippedAmount = 0.001;
constexpr double kSameAngle = 0.1;
constexpr double kSquareTolerance = 0.1;
constexpr int kInnerPoints = 9;
constexpr int kCentre = 9;
constexpr int kOuterCorner = 10;
constexpr int kFrameFragmentKind = 3;
constexpr int kFrameMacroType = 27;
// A turn this close to a whole number of full turns is none.
constexpr double kFullTurnTolerance = 1e-9;
// Sines and cosines this close count as one direction.
constexpr double kAgreement = 0.01;

void Round(libkit::PointRec* points, int from, double angle, double hx, double hy) {
  int index = from;
  for (const auto& [direction, length] : {std::pair{angle, hx}, {angle, hx}, {angle + 90, hy}, {angle + 90, hy},
                                          {angle - 180, hx}, {angle - 180, hx}, {angle - 90, hy}, {angle - 90, hy}})
    libkit::AppendPolarPoint(points, direction, length, index);
}

}  // namespace

void OffsetPoint(const DocumentDriver& document, double x, double y, double angle, double along, double across,
                 double& outX, double& outY) {
  outX = x;
  outY = y;
  if (!document) return;
  if (std::fabs(along) > kSkippedAmount) document->PointAlong(outX, outY, along < 0 ? angle + 180 : angle, std::fabs(along));
  if (std::fabs(across) > kSkippedAmount)
    document->PointAlong(outX, outY, across < 0 ? angle + 270 : angle + 90, std::fabs(across));
}

bool SameAngle(double& angle1, double& angle2) {
  for (double* a : {&angle1, &angle2}) {
    if (std::fabs(360.0 - std::fabs(*a)) < kSameAngle) *a = 0;
  }
  return std::fabs(angle1 - angle2) < kSameAngle;
}

bool ComputeGabaritPoints(double marginX, double marginY, double multiplier, bool relative, bool square, double x,
                          double y, double angle, double width, double height, double& outerX, double& outerY,
                          double& outerWidth, double& outerHeight, libkit::PointRec* points, int count, bool measured) {
  if (!measured || !points || count <= 0 || count < kInnerPoints) return false;
  const double hx = width / 2, hy = height / 2;
  points[0] = {x, y};
  if (count > kCentre) {
    libkit::PolarPointRec(x, y, angle, hx, points[kCentre]);
    libkit::PolarPointRec(points[kCentre].x, points[kCentre].y, angle + 90, hy, points[kCentre]);
  }
  Round(points, 0, angle, hx, hy);
  if (count > kOuterCorner + 8) {
    double mx = relative ? marginX * hx : marginX;
    double my = relative ? marginY * hy : marginY;
    if (square && std::fabs(mx - my) > kSquareTolerance) mx = my = std::min(mx, my);
    const double k = multiplier;
    libkit::PolarPointRec(points[1].x, points[1].y, angle - 90, k * my, points[kOuterCorner + 1]);
    const double ohx = hx + k * mx, ohy = hy + k * my;
    libkit::PolarPointRec(points[kOuterCorner + 1].x, points[kOuterCorner + 1].y, angle - 180, ohx, points[kOuterCorner]);
    outerX = points[kOuterCorner].x;
    outerY = points[kOuterCorner].y;
    outerWidth = 2 * ohx;
    outerHeight = 2 * ohy;
    Round(points, kOuterCorner, angle, ohx, ohy);
    points[kOuterCorner + 8] = points[kOuterCorner];
  }
  points[8] = points[0];
  return true;
}

bool GetGabaritPoints(const DocumentDriver& document, dt::reference object, libkit::PointRec& first, libkit::PointRec& second,
                      bool convert) {
  const HostDriver& host = GetDraftonObject();
  const auto box = host ? host->NewParamStruct(dt::automation::param::kBox) : nullptr;
  if (!document || !box || document->ReadBox(object, *box) == 0) return false;
  first = {RealOf(box->Property(1)), RealOf(box->Property(2))};
  second = {RealOf(box->Property(3)), RealOf(box->Property(4))};
  if (convert && GetDocumentKind(document) != kFrameFragmentKind) {
    document->ConvertPoint(first.x, first.y, first.x, first.y);
    document->ConvertPoint(second.x, second.y, second.x, second.y);
  }
  return true;
}

bool GetObjectSize(const DocumentDriver& document, dt::reference object, double& width, double& height, bool convert) {
  libkit::PointRec a, b;
  if (!GetGabaritPoints(document, object, a, b, convert)) return false;
  width = b.x - a.x;
  height = b.y - a.y;
  return true;
}

void GetObjectGabarit(const DocumentDriver& document, dt::reference object, double& x1, double& y1, double& x2,
                      double& y2, double& width, double& height, bool convert) {
  x1 = y1 = x2 = y2 = width = height = 0;
  libkit::PointRec a, b;
  if (!document || !document->Exists(object) || !GetGabaritPoints(document, object, a, b, convert)) return;
  x1 = a.x;
  y1 = a.y;
  x2 = b.x;
  y2 = b.y;
  width = b.x - a.x;
  height = b.y - a.y;
}

bool GetObjectFrame(const DocumentDriver& document, dt::reference object, libkit::PointRec& corner1, libkit::PointRec& corner2,
                    libkit::PointRec& corner3, libkit::PointRec& corner4, double& angle, double& width, double& height, bool align) {
  const HostDriver& host = GetDraftonObject();
  if (!document || !host || !host->NewParamStruct(dt::automation::param::kBox)) return false;
  angle = 0;
  double ix = 0, iy = 0, turn = 0;
  if (document->ObjectType(object) != kFrameMacroType || !document->ReadPlacement(object, ix, iy, turn)) {
    libkit::PointRec a, b;
    if (!GetGabaritPoints(document, object, a, b, false)) a = b = {};
    corner1 = a;
    corner2 = b;
    corner3 = {b.x, a.y};
    corner4 = {a.x, b.y};
    return false;
  }
  // Measured unturned whatever the turn (a turn past 180 degrees as well): a copy turned back.
  dt::reference measured = object, copy = 0;
  if (std::fmod(std::fabs(turn), 360.0) > kFullTurnTolerance &&
      360.0 - std::fmod(std::fabs(turn), 360.0) > kFullTurnTolerance) {
    const auto transform = host->NewParamStruct(dt::automation::param::kCopyTransform);
    if (transform) {
      transform->SetProperty(2, std::int32_t{object});
      transform->SetProperty(3, ix);
      transform->SetProperty(4, iy);
      transform->SetProperty(5, ix);
      transform->SetProperty(6, iy);
      transform->SetProperty(8, -turn);
      copy = document->CopyByTransform(*transform);
      if (copy != 0) measured = copy;
    }
  }
  libkit::PointRec a, b;
  if (!GetGabaritPoints(document, measured, a, b, true)) a = b = {ix, iy};
  const double w = b.x - a.x, h = b.y - a.y, dx = ix - a.x, dy = iy - a.y;
  libkit::PointRec c[4];
  const std::pair<double, double> offsets[4] = {{-dx, -dy}, {w - dx, -dy}, {w - dx, h - dy}, {-dx, h - dy}};
  for (int i = 0; i < 4; ++i) OffsetPoint(document, ix, iy, turn, offsets[i].first, offsets[i].second, c[i].x, c[i].y);
  int start = 0;
  bool sideFound = false;
  const MathDriver& math = GetMath2D();
  if (align && math) {
    for (int i = 0; i < 4 && !sideFound; ++i) {
      const libkit::PointRec& from = c[i];
      const libkit::PointRec& to = c[(i + 1) % 4];
      const double direction = math->LineAngle(from.x, from.y, to.x, to.y);
      if (std::fabs(math->Sin(direction) - math->Sin(turn)) < kAgreement &&
          std::fabs(math->Cos(direction + 90) - math->Cos(turn + 90)) < kAgreement) {
        start = i;
        sideFound = true;
      }
    }
  }
  corner1 = c[start];
  corner3 = c[(start + 1) % 4];
  corner2 = c[(start + 2) % 4];
  corner4 = c[(start + 3) % 4];
  angle = turn;
  if (!sideFound && math) angle = math->LineAngle(corner1.x, corner1.y, corner3.x, corner3.y);
  width = std::hypot(corner3.x - corner1.x, corner3.y - corner1.y);
  height = std::hypot(corner4.x - corner1.x, corner4.y - corner1.y);
  if (math) {
    width = math->Distance(corner1.x, corner1.y, corner3.x, corner3.y);
    height = math->Distance(corner1.x, corner1.y, corner4.x, corner4.y);
  }
  if (copy != 0) document->DeleteObject(copy);
  return true;
}

bool GetObjectFrameCorner(const DocumentDriver& document, dt::reference object, double& x, double& y, double& angle,
                          double& width, double& height, bool align) {
  libkit::PointRec c1, c2, c3, c4;
  const bool turned = GetObjectFrame(document, object, c1, c2, c3, c4, angle, width, height, align);
  x = c1.x;
  y = c1.y;
  return turned;
}

bool ComputeGabaritPoints(const DocumentDriver& document, dt::reference object, double marginX, double marginY,
                          double multiplier, bool relative, bool square, double& x, double& y, double& angle,
                          double& width, double& height, double& outerX, double& outerY, double& outerWidth,
                          double& outerHeight, libkit::PointRec* points, int count, bool measured) {
  if (!measured) GetObjectFrameCorner(document, object, x, y, angle, width, height, false);
  return ComputeGabaritPoints(marginX, marginY, multiplier, relative, square, x, y, angle, width, height, outerX,
                              outerY, outerWidth, outerHeight, points, count, true);
}

dt::reference DrawObjectFrames(const DocumentDriver& document, dt::reference object, double marginX, double marginY,
                               double multiplier, bool relative, bool square, double& x, double& y, double& angle,
                               double& width, double& height, double& outerX, double& outerY, double& outerWidth,
                               double& outerHeight, libkit::PointRec (&points)[kFramePoints], bool measured,
                               std::int32_t colour) {
  constexpr std::int32_t kFrameGreen = 65280;
  constexpr int kFrameStyle = 2;
  if (!document) return 0;
  ComputeGabaritPoints(document, object, marginX, marginY, multiplier, relative, square, x, y, angle, width, height,
                       outerX, outerY, outerWidth, outerHeight, points, kFramePoints, measured);
  if (!document->BeginColourFill(colour < 0 ? kFrameGreen : colour)) return 0;
  DrawRectangle(document, x, y, angle, width, height, kFrameStyle);
  DrawRectangle(document, outerX, outerY, angle, outerWidth, outerHeight, kFrameStyle);
  return document->EndText();
}

namespace {

// A new point array of the host; none without a host.
std::shared_ptr<dt::automation::IValueArray> NewPointArray() {
  const HostDriver& host = GetDraftonObject();
  return host ? host->NewArray(dt::automation::kPointArray) : nullptr;
}

bool FirstPoint(const dt::automation::IValueArray& points, double& x, double& y) {
  const auto point = points.Item(0);
  if (!point) return false;
  x = RealOf(point->Property(1));
  y = RealOf(point->Property(2));
  return true;
}

// A crossing this near the target point is the target itself.
constexpr double kOnTarget = 0.01;
constexpr int kFrameSides = 4;

}  // namespace

bool FindFrameCrossing(const libkit::PointRec* points, int count, int step, int pointIndex, int first, double x, double y,
                       double& outX, double& outY, int& sideStart, int& sideEnd) {
  const MathDriver& math = GetMath2D();
  if (!points || !math || pointIndex < 0 || pointIndex >= count) return false;
  const libkit::PointRec& from = points[pointIndex];
  for (int k = 0; k < kFrameSides; ++k) {
    const int start = first + k * step, end = start + step;
    if (start < 0 || end >= count) break;
    const auto crossing = NewPointArray();
    if (!crossing) return false;
    if (!math->SegmentCrossing(points[start].x, points[start].y, points[end].x, points[end].y, from.x, from.y, x, y,
                               *crossing)) {
      continue;
    }
    sideStart = start;
    sideEnd = end;
    double cx = 0, cy = 0;
    if (FirstPoint(*crossing, cx, cy) && math->Distance(cx, cy, x, y) >= kOnTarget) {
      outX = cx;
      outY = cy;
      return true;
    }
    return false;
  }
  return false;
}

bool LineCrossing(double x, double y, double angle, double cx, double cy, double r, double& outX, double& outY) {
  outX = outY = 0;
  const MathDriver& math = GetMath2D();
  const auto crossing = NewPointArray();
  if (!math || !crossing || !math->LineCircleCrossing(x, y, angle, cx, cy, r, *crossing)) return false;
  return FirstPoint(*crossing, outX, outY);
}

bool LineCrossingByPoints(double x1, double y1, double x2, double y2, double cx, double cy, double r, double& outX,
                          double& outY) {
  const MathDriver& math = GetMath2D();
  if (!math) {
    outX = outY = 0;
    return false;
  }
  return LineCrossing(x1, y1, math->LineAngle(x1, y1, x2, y2), cx, cy, r, outX, outY);
}

void GetGroupGabarit(DocumentDriver& document, dt::reference group, double& x1, double& y1, double& x2, double& y2,
                     double& width, double& height) {
  x1 = y1 = x2 = y2 = width = height = 0;
  if (!document || !document->CopyToBuffer(group, 1)) return;
  // Never saved: its name only says where it would live.
  const std::string scratch = (std::filesystem::temp_directory_path() / "GetGabaritTmpGroup.hfr").string();
  DocumentDriver measured;
  if (CreateHostDocument(measured, "", "", scratch, true, false, false) && measured) {
    const dt::reference copy = measured->PasteBuffer();
    if (copy != 0) {
      measured->FixGroup(copy);
      GetObjectGabarit(measured, copy, x1, y1, x2, y2, width, height, false);
    }
    measured->Close();
  }
  ReactivateDocument(document);
}

}  // namespace appbase
