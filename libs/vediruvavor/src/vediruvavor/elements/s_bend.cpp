// The S-bend's parameters, table fit, connections and the placement that measures S and L with
// the cursor; also its use from a duct run drawn in code.

#include "vediruvavor/elements/s_bend.h"
#include "vediruvavor/base/vent_helpers.h"

#include <cmath>
#include <cstring>
#include <new>

#include "vediruvavor/elements/bends.h"
#include "vediruvavor/elements/context_menus.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/geometry.h"
#include "hostapi/processes.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent {
namespace {

constexpr int kSBendType = types::kSBend;
constexpr int kSecondExecution = 180;
constexpr double kSBendSame = 0.1;
constexpr double kSideGap = 5;  // degrees: the cursor counts as on the axis's left side beyond it
constexpr double kAxisStep = 10;
constexpr int kExitRestartSBend = 9;
constexpr int kPromptBase = 710;
constexpr int kTextOffset = 6005, kTextLength = 6006;
constexpr int kMenuMeasuring = 847, kMenuRunMeasuring = 874;

std::string SBendText(int id) {
  Frame* f = LoadedFrame();
  return f && f->HasObjects() ? f->Dic().GetString(id) : OwnText(id);
}

CMainVent* SBendCommand() {
  Frame* f = LoadedFrame();
  return f ? CurrentCommand(*f) : nullptr;
}

}  // namespace

CTurnSRect::CTurnSRect() {
  type = kSBendType;
  orientationLimit = 1;
  axisLimit = 3;
  InitTypeName();
  baseGiven = SystemHasElements() != 0 ? 1 : 0;
  if (Frame* f = LoadedFrame(); f && f->editing) baseGiven = 1;
}

int CTurnSRect::OffsetOrientation() const { return BendOrientation(data) == 1 || BendOrientation(data) == 3 ? 1 : 0; }

bool CTurnSRect::Measures() const { return measureSL == 1 && data.axis == 0 && OffsetOrientation() == 0; }

int CTurnSRect::PlaceConnections(int e) {
  CElemData& d = data;
  const double k = d.direction != 0 ? -1 : 1, s = d.dimension2, l = d.length;
  for (CElemConn* c : {&d.conn1, &d.conn2}) c->x = c->y = c->z = 0;
  if (d.anchor == 2) {
    d.conn1.x = -l;
  } else {
    d.anchor = 1;
    d.conn2.x = l;
  }
  if (e != 1) {
    if (d.anchor == 2) {
      d.conn1.y = k * s;
    } else {
      d.conn2.y = -k * s;
    }
  } else if (d.anchor == 2) {
    d.conn1.z = -k * s;
  } else {
    d.conn2.z = k * s;
  }
  d.conn3.x = d.conn2.x, d.conn3.y = d.conn1.y, d.conn3.z = d.conn1.z;
  d.axisX = d.conn1.x, d.axisY = d.conn2.y, d.axisZ = d.conn2.z;
  return 2;
}

void CTurnSRect::UnpackTail() {
  CRectRect::UnpackTail();
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
}

int CTurnSRect::FitCatalogRow(int mode) {
  try {
    if (table.empty()) {
      std::string file;
      if (!ListFile(file) || !LoadTurnSTable(file, table)) table.clear();
    }
    if (table.empty()) return 0;
    const int r = FitTurnSRow(table, data, sizeTolerance, mode, fit);
    bothExecutions = fit.bothExecutions;
    return r;
  } catch (const std::bad_alloc&) {
    table.clear();
    fit = TurnSFit{};
    return 0;
  }
}

int CTurnSRect::OnParamChange(int command) {
  if (command == 19) data.variant = static_cast<std::int16_t>(data.variant <= kSecondExecution ? data.variant + 180
                                                                                                 : data.variant - 180);
  return 1;
}

void CTurnSRect::SetAxisCodes() {
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
  CRectRect::SetAxisCodes();
}

bool CTurnSRect::ApplyInsulation(int sign) {
  if (!CRectRect::ApplyInsulation(sign)) return false;
  data.dimension2 -= sign * insulation.thickness;
  return true;
}

bool CTurnSRect::ConnectionAccepted(const ParamTest& c) const {
  const int code = std::abs(c.axisCode);
  if (code > 1 || c.b < 0.01) return false;
  if (measureSL && code == 1) return false;
  if (std::fabs(c.a - c.b) < kSBendSame) return true;
  if (measureSL) {
    if (c.b > c.a && data.variant < kSecondExecution) return false;
    if (c.a > c.b && data.variant >= kSecondExecution) return false;
  }
  return true;
}

void CTurnSRect::SetRequestMenu() {
  if (type == kRunType) return;
  request.title = name;
  const bool elements = SystemHasElements() != 0;
  const bool unequal = std::fabs(data.conn1.width - data.conn1.height) > kSBendSame;
  const bool both = bothExecutions && unequal;
  if (!elements) {
    if (data.axis != 0) {
      menu = both ? 883 : 849;
    } else if (measureSL == 1) {
      menu = both ? 882 : 848;
    } else {
      menu = both ? 879 : 863;
    }
  } else if (data.axis != 0) {
    menu = both ? 881 : 854;
  } else if (measureSL == 1 || std::fabs(data.conn1.width - data.conn1.height) >= kSBendSame) {
    menu = both ? 877 : 852;
  } else {
    menu = both ? 877 : 851;
  }
}

void CTurnSRect::AreaAndMass(CElemData& r) const {
  if (r.hasRowMass) {
    AreaFromRow(r);
  } else {
    const double a = r.conn1.width, b = r.conn1.height, l = r.length, s = r.dimension2;
    r.area = static_cast<float>((2 * a + 2 * b) * 1.05 * std::sqrt(l * l + s * s) * 1e-6);
    r.massPerMetre = r.area * r.thickness * r.density;
  }
  r.coefficient = 0.1f;
}

int CTurnSRect::FitGeometry(const ParamTest& c) {
  if (data.anchor == 2) data.conn1.width = data.conn2.width, data.conn1.height = data.conn2.height;
  const double before = data.angle;
  const int r = TakeConnection(c);
  if (data.axis == 1) data.angle = AlignAngle(before, c.direction);
  return r;
}

bool CTurnSRect::ShowDialog(int mode) {
  if (measureSL == -1) {
    measureSL = data.insertIntoDuct;
  } else {
    data.insertIntoDuct = static_cast<std::uint8_t>(measureSL);
  }
  bool both = bothExecutions;
  bool ok = false;
  try {
    ok = RunDialog(FittingDialogs().turnSRect, mode, data, both);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  bothExecutions = both;
  measureSL = data.insertIntoDuct;
  data.insertIntoDuct = 0;
  return ok;
}

int CTurnSRect::OnCursorStep(int command, double* x, double* y, dt::RequestInfo* req, void* phantom, int dynamic) {
  try {
    noStepYet = false;
    if (!Measures()) return CElement::OnCursorStep(command, x, y, req, phantom, dynamic);
    return MeasureStep(command, *x, *y, req, dynamic);
  } catch (const std::bad_alloc&) {
    return EndOnNoMemory();
  }
}

int CTurnSRect::OnPlacementStep(int command, double* x, double* y, double* angle, dt::RequestInfo* req,
                                void* phantom, int dynamic) {
  try {
    noStepYet = false;
    if (!Measures()) return CElement::OnPlacementStep(command, x, y, angle, req, phantom, dynamic);
    return MeasureStep(command, *x, *y, req, dynamic);
  } catch (const std::bad_alloc&) {
    return EndOnNoMemory();
  }
}

int CTurnSRect::EndOnNoMemory() {
  // Out of memory inside a host callback: the process ends with nothing half placed.
  step = 0;
  measureState = 0;
  placing = 0;
  table.clear();
  fit = TurnSFit{};
  return 0;
}

int CTurnSRect::MeasureStep(int command, double x, double y, dt::RequestInfo* req, int dynamic) {
  const bool hasElements = SystemHasElements() != 0;
  if (dynamic) {
    if (step == 0) {
      cursorX = x, cursorY = y;
      if (!(hasElements && SnapToElement(x, y, true))) data.x = x, data.y = y;
      BackupIfChanged();
      DrawPhantom();
      rebuild = 0;
      return 1;
    }
    if (measureState >= 3 || baseGiven) {
      OnDirection(x, y, req);
      return 1;
    }
    measureState = 2;
    data.x = baseX, data.y = baseY;
    data.angle = dt::AngleOf(baseX, baseY, x, y);
    rebuild = 1;
    DrawPhantom();
    rebuild = 0;
    return 1;
  }
  if (command != dt::kCommandPick) {
    const int r = OnMenuCommand(command);
    rebuild = 1;
    if (req) req->menu = ContextMenu(menu);
    return r;
  }
  if (step == 0) {
    if (hasElements) {
      ParamTest c{};
      CMainVent* cmd = SBendCommand();
      if (!cmd || !cmd->FindConnection(c, x, y) || !CanFitConnection(c)) return 1;
      SnapToElement(x, y, true);
    } else {
      data.x = x, data.y = y;
    }
    baseX = data.x, baseY = data.y;
    step = 1;
    // A system drawn before the command counts as a base given: the duct end is the base point.
    if (hasElements) baseGiven = 1;
    measureState = baseGiven ? 3 : 2;
    if (req) req->prompt = SBendText(kPromptBase);
    if (measureState == 3) OnDirection(x, y, req);
    return 1;
  }
  if (measureState < 3) {
    data.angle = dt::AngleOf(baseX, baseY, x, y);
    measureState = 3;
    return 1;
  }
  OnDirection(x, y, req);
  cursorX = baseX, cursorY = baseY;
  data.x = baseX, data.y = baseY;
  // S and L were taken from the table by the measurement: nothing is left to confirm.
  needsDialog = 0;
  placing = 1;
  const bool placed = Place();
  placing = 0;
  step = 0;
  measureState = 0;
  if (!placed) return 1;
  const bool first = baseGiven == 0;
  baseGiven = 1;
  SetRequestMenu();
  if (req) req->menu = ContextMenu(menu);
  if (!first || hasElements) return 1;
  // The first element of a system: from now on a cursor process.
  angleInputShown = data.angleInput = 0;
  exitCode = kExitRestartSBend;
  return 0;
}

void CTurnSRect::OnDirection(double x, double y, dt::RequestInfo* req) {
  measureState = 4;
  const bool turned = data.orientation == 1;
  const double a1 = turned ? data.conn1.height : data.conn1.width;
  const double b1 = turned ? data.conn1.width : data.conn1.height;
  if (fit.candidates.empty() || std::fabs(fit.candidates.front().s - a1) > kSBendSame ||
      std::fabs(fit.candidates.front().h - b1) > kSBendSame || !fit.listComplete)
    FitCatalogRow(TurnSFit::kCollect);
  if (fit.candidates.empty()) return;
  const double phi = data.angle;
  const dt::MathPoint axisPoint = dt::MovePoint(baseX, baseY, phi, kAxisStep);
  const dt::MathPoint foot = dt::PerpendicularFoot(x, y, baseX, baseY, phi);
  const double offset = dt::DistancePntPnt(x, y, foot.x, foot.y);
  const double length = dt::DistancePntPnt(baseX, baseY, foot.x, foot.y);
  MeasureTurnS(fit.candidates, offset, length, data);
  double psi = std::fmod(dt::AngleOf(baseX, baseY, axisPoint.x, axisPoint.y) + 90, 360.0);
  if (psi < 0) psi += 360;
  const double chi = dt::AngleOf(x, y, foot.x, foot.y);
  const bool left = offset > 0 && AngleGap(chi, psi) >= kSideGap;
  data.direction = static_cast<std::int16_t>(left ? (data.anchor != 2 ? 1 : 0) : (data.anchor == 2 ? 1 : 0));
  rebuild = 1;
  data.x = baseX, data.y = baseY;
  DrawPhantom();
  rebuild = 0;
  measurePrompt = SBendText(kTextOffset) + std::to_string(static_cast<long>(data.dimension2)) + " " +
                  SBendText(ids::kMillimetres) + ", " + SBendText(kTextLength) + " " +
                  std::to_string(static_cast<long>(data.length)) + SBendText(ids::kMillimetres);
  menu = type == kRunType ? kMenuRunMeasuring : kMenuMeasuring;
  request.prompt = measurePrompt;
  if (req) {
    req->prompt = measurePrompt;
    req->menu = ContextMenu(menu);
  }
}

bool CTurnSRect::PrepareForRun(const ParamTest& end) {
  CElemData& d = data;
  d.z = end.z;
  d.angle = end.direction;
  d.conn1.width = d.conn2.width = end.a;
  d.conn1.height = d.conn2.height = end.b;
  measureSL = 1;
  d.insertIntoDuct = 0;
  if (end.a > end.b) {
    d.variant = 1, d.orientation = 0;
  } else {
    d.variant = 181, d.orientation = 1;
  }
  return FitCatalogAtConnection(end, 1, end.a, end.b) != 0;
}

std::int32_t CTurnSRect::PlaceFromRecord(double a, double b, double x, double y, double angle, double s, double l,
                                         int direction, int orientation) {
  CElemData& d = data;
  d.anchor = 1;
  d.axis = 0;
  d.conn1.width = d.conn2.width = a;
  d.conn1.height = d.conn2.height = b;
  d.x = x, d.y = y, d.angle = angle;
  d.dimension2 = s;
  d.length = l;
  d.direction = static_cast<std::int16_t>(direction);
  d.orientation = static_cast<std::int16_t>(orientation);
  cursorX = x, cursorY = y;
  return PlaceFinal(x, y, angle);
}

CParamElem CTurnSRect::RunRecord() const {
  CParamElem r;
  std::memset(&r, 0, sizeof r);
  const CElemData& d = data;
  r.type = kSBendType;
  r.x = d.x, r.y = d.y, r.angle = d.angle;
  r.a = d.conn1.width, r.b = d.conn1.height;
  r.s = d.dimension2, r.l = d.length;
  r.direction = d.direction, r.orientation = d.orientation;
  std::memcpy(r.material, reinterpret_cast<const std::uint8_t*>(&d) + offsetof(CElemData, materialIndex),
              sizeof r.material);
  return r;
}

std::int32_t PlaceSBendOnRun(double a, double b, double x, double y, double z, double angle, double offset,
                             int direction, CParamElem* record) {
  try {
    CTurnSRect bend;
    ParamTest end{};
    end.type = types::kRectDuct;
    end.x = x, end.y = y, end.z = z;
    end.direction = angle;
    end.a = a, end.b = b;
    bend.data.dimension2 = offset;
    if (!bend.PrepareForRun(end)) return 0;
    bend.data.z = z;
    const std::int32_t object =
        bend.PlaceFromRecord(bend.data.conn1.width, bend.data.conn1.height, x, y, angle, bend.data.dimension2,
                             bend.data.length, direction, bend.data.orientation);
    if (record && object != 0) *record = bend.RunRecord();
    return object;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

}  // namespace vent
