#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/transitions.h"
#include "vediruvavor/elements/text_rows.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"

namespace vent {
namespace {

constexpr double kRoundTransSame = 0.1;
constexpr int kCirRectVariantBase = 20, kCirCirVariantBase = 60;

std::unique_ptr<CReadDtaCirCir>& CirCirCache() {
  static std::unique_ptr<CReadDtaCirCir> cache;
  return cache;
}

std::string RoundTransText(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// The angle of a line rounded to whole degrees, in [0, 360).
int WholeDegrees(dt::MathPoint a, dt::MathPoint b) {
  const int d = static_cast<int>(std::lround(dt::AngleOf(a.x, a.y, b.x, b.y)));
  return d % 360;
}

}  // namespace

// --- the round transitions' cache ---

bool CReadDtaCirCir::LoadFile(const std::string& listFile) {
  if (!rows.empty()) return true;
  const bool ok = ReadTextRows<CirCirRow>(
      listFile, "2 3 4 7 8 9 10",
      [] {
        for (const char* n : {"D", "d", "L"}) dt::RDouble(n);
        dt::RChar("Mk", 10);
        for (const char* n : {"t2", "m", "p"}) dt::RDouble(n);
      },
      [this](const CirCirRow& r) { rows.push_back(r); });
  if (!ok) return false;
  std::stable_sort(rows.begin(), rows.end(), [](const CirCirRow& a, const CirCirRow& b) {
    return std::fabs(a.D - b.D) >= kRoundTransSame ? a.D < b.D : a.d < b.d;
  });
  return !rows.empty();
}

bool CReadDtaCirCir::Load(int type) {
  if (!rows.empty()) return true;
  std::string file;
  return GetListFilePath(type, file) && LoadFile(file);
}

CReadDtaCirCir* CirCirTable() { return CirCirCache().get(); }

bool GetCirCirTable(int type) {
  auto& cache = CirCirCache();
  if (!cache) {
    cache = std::make_unique<CReadDtaCirCir>();
    Frame::DropOnUnload(&FreeCirCirTable);
  }
  return cache->Load(type);
}

void FreeCirCirTable() { CirCirCache().reset(); }

// --- the round-to-rectangular transition ---

CCirRect::CCirRect() {
  type = types::kCirRectTransition;
  orientationLimit = 3;
  InitTypeName();
}

void CCirRect::OrderSizes() {
  const CElemData& d = data;
  const double d2 = d.conn2.width;
  if (d.orientation == 0 || d.orientation == 2) {
    CalcConnections(d.conn1.width, d.conn1.height, d2, d2, kCirRectVariantBase);
  } else {
    CalcConnections(d.conn1.height, d.conn1.width, d2, d2, kCirRectVariantBase);
  }
}

int CCirRect::FitCatalogRow(int endCode) {
  std::string file;
  std::vector<CirRectRow> rows;
  if (!ListFile(file) || !ReadCirRectRows(file, rows)) return 0;
  CElemData& d = data;
  const bool plain = d.orientation == 0;
  const double w = plain ? d.conn1.width : d.conn1.height, h = plain ? d.conn1.height : d.conn1.width;
  for (const CirRectRow& r : rows) {
    bool match = false;
    if (endCode == 1 || endCode == 2) match = std::fabs(w - r.s) < sizeTolerance && std::fabs(h - r.h) < sizeTolerance;
    if (endCode == 3) match = std::fabs(d.conn2.width - r.d) < sizeTolerance;
    if (!match) continue;
    if (plain) {
      d.conn1.width = r.s, d.conn1.height = r.h;
    } else {
      d.conn1.height = r.s, d.conn1.width = r.h;
    }
    d.conn2.width = r.d;
    d.conn2.height = 0;
    d.length = r.dL;
    SetCatalogRow(r.mk, static_cast<float>(r.t), static_cast<float>(r.m), static_cast<float>(r.p));
    return 1;
  }
  return 0;
}

bool CCirRect::ConnectionAccepted(const ParamTest& c) const {
  if (std::abs(c.axisCode) > 1) return false;
  return data.anchor == 2 ? c.b < kRoundBelow : c.b >= kRoundBelow;
}

void CCirRect::SetRequestMenu() {
  const bool keep = data.angleInput;
  CRectRect::SetRequestMenu();
  if (!HasElements() || data.axis != 1) return;
  data.angleInput = data.anchor == 2 && !CanRotate(type, data) ? keep : 0;
}

void CCirRect::AreaAndMass(CElemData& p) const {
  SheetAreaAndMass(p, 1.1 * p.length * (p.conn2.width * 3.1416 * 0.25 + p.conn1.height + p.conn1.width));
  p.coefficient = 0.1f;
}

namespace {

// Steps 2 and 3 of both round transitions' fitting: axis, angle and direction from the connection.
void TakeRoundTransitionAxis(CElemData& d, const ParamTest& c) {
  if (c.axisCode == 0) {
    d.axis = 0;
    d.angle = d.anchor == 2 ? c.direction - 180 : c.direction;
  } else if (c.axisCode == 1 || c.axisCode == -1) {
    d.axis = 1;
    d.angle = c.direction;
    d.direction = (c.axisCode == -1 && d.anchor == 1) || (c.axisCode == 1 && d.anchor == 2) ? 1 : 0;
  }
}

}  // namespace

int CCirRect::FitGeometry(const ParamTest& c) {
  CElemData& d = data;
  TakeRoundTransitionAxis(d, c);
  int result = -1;
  if (d.anchor == 2) {
    if (std::fabs(d.conn2.width - backup.conn2.width) > kRoundTransSame)
      result = FitCatalogAtConnection(c, 3, d.conn2.width, d.conn2.height);
  } else if (std::fabs(d.conn1.width - backup.conn1.width) > kRoundTransSame ||
             std::fabs(d.conn1.height - backup.conn1.height) > kRoundTransSame) {
    result = FitCatalogAtConnection(c, 1, d.conn1.width, d.conn1.height);
  }
  if (result == 0) d = backup;
  if (d.axis == workingWord || d.anchor == 1) {
    d.angleInput = 0;
  } else {
    d.angleInput = d.axis == 1 && CanRotate(type, d) ? 1 : 0;
  }
  if (!HasElements()) d.angleInput = 1;
  SetRequestMenu();
  return result;
}

bool CCirRect::ShowDialog(int mode) { return RunDialog(FittingDialogs().cirRect, mode, data); }

void CCirRect::DrawAlongAxis(bool firstPass) {
  const CElemData& d = data;
  const double D = d.conn2.width, a1 = d.conn1.width, b1 = d.conn1.height;
  const dt::MathPoint c2{d.conn2.x, d.conn2.y}, c1{d.conn1.x, d.conn1.y};
  const int st = lineStyle;
  dt::Circle(c2.x, c2.y, D / 2, st);
  dt::Circle(c1.x, c1.y, 0.1, dt::kStyleMain);
  // Corners: lower left, lower right, upper right, upper left.
  const dt::MathPoint k[4] = {{c1.x - b1 / 2, c1.y - a1 / 2}, {c1.x + b1 / 2, c1.y - a1 / 2},
                              {c1.x + b1 / 2, c1.y + a1 / 2}, {c1.x - b1 / 2, c1.y + a1 / 2}};
  for (int i = 0; i < 4; ++i) dt::LineSeg(k[i].x, k[i].y, k[(i + 1) % 4].x, k[(i + 1) % 4].y, st);
  if (!firstPass) return;
  dt::LineSeg(c2.x - 0.55 * D, c2.y, c2.x + 0.55 * D, c2.y, dt::kStyleAxis);
  dt::LineSeg(c2.x, c2.y - 0.55 * D, c2.x, c2.y + 0.55 * D, dt::kStyleAxis);
  dt::MathPoint cut[2];
  // The cuts are told apart by their coordinates, not by the order the host finds them in.
  if (dt::IntersectCirLin(c2.x, c2.y, D / 2, c2.x, c2.y, 0, cut) == 2) {
    const dt::MathPoint left = cut[0].x < cut[1].x ? cut[0] : cut[1];
    const dt::MathPoint right = cut[0].x < cut[1].x ? cut[1] : cut[0];
    const auto join = [&](dt::MathPoint corner, dt::MathPoint at) {
      const int a = WholeDegrees(corner, at);
      if (a != 90 && a != 270) dt::LineSeg(corner.x, corner.y, at.x, at.y, st);
    };
    join(k[0], left), join(k[3], left), join(k[1], right), join(k[2], right);
  }
  if (dt::IntersectCirLin(c2.x, c2.y, D / 2, c2.x, c2.y, 90, cut) == 2) {
    const dt::MathPoint upper = cut[0].y > cut[1].y ? cut[0] : cut[1];
    const dt::MathPoint lower = cut[0].y > cut[1].y ? cut[1] : cut[0];
    const auto join = [&](dt::MathPoint corner, dt::MathPoint at) {
      const int a = WholeDegrees(corner, at);
      if (a != 0 && a != 180) dt::LineSeg(corner.x, corner.y, at.x, at.y, st);
    };
    join(k[2], upper), join(k[3], upper), join(k[0], lower), join(k[1], lower);
  }
}

// --- the round transition ---

CCirCir::CCirCir() {
  type = types::kCirCirTransition;
  orientationLimit = 3;
  InitTypeName();
}

void CCirCir::OrderSizes() {
  CElemData& d = data;
  if (d.variant != 1 && d.variant != 3) d.variant = 3;
  CalcConnections(d.conn1.width, d.conn1.width, d.conn2.width, d.conn2.width, kCirCirVariantBase);
}

int CCirCir::FitCatalogRow(int endCode) {
  if (!GetCirCirTable(type)) return 0;
  CElemData& d = data;
  d.conn1.height = d.conn2.height = 0;
  for (const CirCirRow& r : CirCirTable()->rows) {
    const bool match = (endCode == 1 && std::fabs(d.conn1.width - r.D) < sizeTolerance) ||
                       (endCode == 2 && std::fabs(d.conn2.width - r.d) < sizeTolerance);
    if (!match) continue;
    d.conn1.width = r.D;
    d.conn2.width = r.d;
    d.length = r.L;
    SetCatalogRow(RoundTransText(r.mk, sizeof r.mk), static_cast<float>(r.t2), static_cast<float>(r.m),
                  static_cast<float>(r.p));
    return 1;
  }
  return 0;
}

bool CCirCir::ConnectionAccepted(const ParamTest& c) const { return std::abs(c.axisCode) <= 1 && c.b < kRoundBelow; }

void CCirCir::SetRequestMenu() {
  CRectRect::SetRequestMenu();
  if (HasElements() && data.axis == 1) data.angleInput = 0;
}

void CCirCir::AreaAndMass(CElemData& p) const {
  double d1 = p.conn1.width, d2 = p.conn2.width;
  if (d1 == 0) d1 = p.conn1.height;
  if (d2 == 0) d2 = p.conn2.height;
  SheetAreaAndMass(p, (d1 + d2) * 3.1416 * p.length * 0.5);
  p.coefficient = 0.1f;
}

int CCirCir::FitGeometry(const ParamTest& c) {
  CElemData& d = data;
  if (type == types::kDiffuser) d.anchor = 1;
  const std::int16_t oldAxis = d.axis;
  TakeRoundTransitionAxis(d, c);
  int result = -1;
  if (d.anchor == 2) {
    if (std::fabs(d.conn2.width - backup.conn2.width) > kRoundTransSame)
      result = FitCatalogAtConnection(c, 2, d.conn2.width, d.conn2.height);
  } else if (std::fabs(d.conn1.width - backup.conn1.width) > kRoundTransSame) {
    result = FitCatalogAtConnection(c, 1, d.conn1.width, d.conn1.height);
  }
  if (result == 0) d = backup;
  if (d.axis != oldAxis) d.angleInput = d.axis == 1 && CanRotate(type, d) ? 1 : 0;
  if (!HasElements()) d.angleInput = 1;
  SetRequestMenu();
  return result;
}

bool CCirCir::ShowDialog(int mode) { return RunDialog(FittingDialogs().cirCir, mode, data); }

void CCirCir::DrawAlongAxis(bool firstPass) {
  const CElemData& d = data;
  const double d1 = d.conn1.width, d2 = d.conn2.width;
  dt::Circle(d.conn1.x, d.conn1.y, d1 / 2, lineStyle);
  dt::Circle(d.conn2.x, d.conn2.y, d2 / 2, lineStyle);
  if (!firstPass) return;
  const double x1 = d.conn1.x, y1 = d.conn1.y, x2 = d.conn2.x, y2 = d.conn2.y;
  dt::LineSeg(x1 - 0.55 * d1, y1, x1 + 0.55 * d1, y1, dt::kStyleAxis);
  dt::LineSeg(x1, y1 - 0.55 * d1, x1, y1 + 0.55 * d1, dt::kStyleAxis);
  if (d.variant != 1) return;
  if (std::fabs(y1 - y2) <= kRoundTransSame) {
    dt::LineSeg(x2, y2 - 0.55 * d2, x2, y2 + 0.55 * d2, dt::kStyleAxis);
  } else {
    dt::LineSeg(x2 - 0.55 * d2, y2, x2 + 0.55 * d2, y2, dt::kStyleAxis);
  }
}

}  // namespace vent
