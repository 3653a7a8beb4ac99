/*
 * Keeps one element's record and carries it between three forms: points in the element's own
 * coordinates, points in document coordinates, and a block stored in a host macro object.
 * DrawShape of the derived class works at the origin; UpdateGeometry then turns its points by the
 * record's angle and shifts them to its place. PlaceFinal draws, places and stores in that order,
 * while ReadFromHost goes the opposite way and rebuilds the geometry from the stored values.
 * Fitting to a neighbour sets axis, anchor and angle first and then looks for a catalogue row,
 * with `backup` holding the section to return to. The factory at the end chooses the class by type
 * number.
 */
#include "vediruvavor/elements/element.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/codepage.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/elements/conn_array.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/dampers.h"
#include "vediruvavor/elements/cut_ins.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "vediruvavor/elements/s_bend.h"
#include "vediruvavor/elements/tees.h"
#include "vediruvavor/elements/transitions.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/macro_edit.h"
#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/plane_geometry.h"

namespace vent {
namespace {

constexpr double kSame = 0.1;
using types::kAxialFan;
using types::kFlexRect;
using types::kFlexRound;
using types::kRadialFan;
// Both are wider than kSizeTolerance (1.5): a fit at a flexible insert tries 19 first and then 49,
// and a flexible element fitted at another type goes straight to 49.
constexpr float kInsertTolerance = 19.0f;
constexpr float kWideTolerance = 49.0f;

bool IsFlexInsert(int type) { return type == kFlexRect || type == kFlexRound; }

// The point (x, y) of the element's frame in document coordinates.
dt::MathPoint Turned(double x, double y, double ox, double oy, double angle) {
  const double c = dt::CosD(angle), s = dt::SinD(angle);
  return {ox + x * c - y * s, oy + x * s + y * c};
}

// Falls back to the library's own text when the frame is not loaded, has no objects yet or gives
// an empty string, so a block can be stored under a title in those states too.
std::string LibraryTitle() {
  Frame* f = LoadedFrame();
  const std::string title = f && f->HasObjects() ? f->Dic().GetString(kLibraryTitleId) : std::string();
  return title.empty() ? OwnText(1) : title;
}

}  // namespace

CElement::CElement() : data(EmptyElemData()), backup(EmptyElemData()) {
  if (Frame* f = LoadedFrame()) editingObject = f->editing ? 1 : 0;
}

CElement::~CElement() = default;

// Type id 0 gives a single space instead of a dictionary lookup. The cut to 79 is measured in the
// Windows-1251 form, where a character takes one byte, so the UTF-8 string kept here may be longer
// than 79 bytes.
void CElement::InitTypeName() {
  const int id = TypeNameId(type);
  Frame* f = LoadedFrame();
  name = id == 0 ? std::string(" ") : f && f->HasObjects() ? f->Dic().GetString(id) : OwnText(id);
  name = platform::TruncateUtf8ForCp1251(name, 79);
}

bool CElement::ListFile(std::string& path) const {
  Frame* f = LoadedFrame();
  return f && CurrentCommand(*f) && CurrentCommand(*f)->GetListFile(type, path);
}

bool CElement::HasElements() const { return systemHasElements || SystemHasElements() != 0; }

void CElement::Line(double x1, double y1, double x2, double y2, int style) const {
  dt::LineSeg(x1, y1, x2, y2, style < 0 ? lineStyle : style);
}

// The order matters: DrawShape sets the points in local coordinates and TransformPoints overwrites
// them with document ones. A negative kind computes the points without drawing.
int CElement::UpdateGeometry(int kind) {
  data.buildResult = static_cast<std::int16_t>(DrawShape(kind));
  TransformPoints();
  return data.buildResult;
}

// Works in place, so it must run once per DrawShape; a second run would turn and shift the points
// again. With the element at (100, 50) and angle 90, a connection at local (10, 0) lands at (100,
// 60). Heights are only shifted by data.z, and the axis point follows the same path as the
// connections.
void CElement::TransformPoints() {
  for (CElemConn* c : {&data.conn1, &data.conn2, &data.conn3}) {
    const dt::MathPoint p = Turned(c->x, c->y, data.x, data.y, data.angle);
    c->x = p.x, c->y = p.y;
    c->direction += data.angle;
    c->z += data.z;
  }
  const dt::MathPoint axis = Turned(data.axisX, data.axisY, data.x, data.y, data.angle);
  data.axisX = axis.x, data.axisY = axis.y;
  data.axisZ += data.z;
}

// The row is chosen by the axis, and an axis outside 0-3 is treated as 0. Connection 3 keeps its
// code here.
void CElement::SetAxisCodes() {
  static constexpr std::int16_t kCodes[4][2] = {{0, 0}, {-1, 1}, {-2, 2}, {2, -2}};
  const int a = data.axis >= 0 && data.axis <= 3 ? data.axis : 0;
  data.conn1.axisCode = kCodes[a][0];
  data.conn2.axisCode = kCodes[a][1];
}

// One subtraction is enough while the angle is below 360 and the step is at most a full turn: 270
// + 90 becomes 0.
void CElement::RotateBy(double step) {
  data.angle += step;
  if (data.angle >= 360) data.angle -= 360;
}

// In the plane with anchor 2 the element lies turned by half a circle. TakeConnection subtracts
// the same 180, so for a connection directed at 30 it stores -150 and this answers 30 again.
double CElement::DirectionAngle() const { return data.angle + (data.axis == 0 && data.anchor == 2 ? 180 : 0); }

// The order is first and second size of connection 1, then of connection 2. Orientations 1 and 3
// swap each pair, so a 200 x 400 section comes out as 400, 200. A round connection 1 gives widths
// with zero as second size; the round end of a kCirRectTransition does the same when the
// orientation swaps.
void CElement::GetSizes(double out[4]) const {
  const CElemConn& c1 = data.conn1;
  const CElemConn& c2 = data.conn2;
  if (c1.height < kRoundBelow) {
    out[0] = c1.width, out[1] = 0, out[2] = c2.width, out[3] = 0;
  } else if (data.orientation == 1 || data.orientation == 3) {
    out[0] = c1.height, out[1] = c1.width;
    if (type == types::kCirRectTransition) {
      out[2] = c2.width, out[3] = 0;
    } else {
      out[2] = c2.height, out[3] = c2.width;
    }
  } else {
    out[0] = c1.width, out[1] = c1.height, out[2] = c2.width, out[3] = c2.height;
  }
}

// Undoes the swap of GetSizes, so the two must change together. When connection 1 is round the
// call leaves both sections as they are.
void CElement::SetSizes(const double in[4]) {
  CElemConn& c1 = data.conn1;
  CElemConn& c2 = data.conn2;
  if (c1.height < kRoundBelow) return;
  if (data.orientation == 1 || data.orientation == 3) {
    c1.height = in[0], c1.width = in[1];
    if (type == types::kCirRectTransition) {
      c2.width = in[2];
    } else {
      c2.height = in[2], c2.width = in[3];
    }
  } else {
    c1.width = in[0], c1.height = in[1], c2.width = in[2], c2.height = in[3];
  }
}

// kSelfType is replaced by ownType before the ranges are tested; a kind other than kFittingKind
// answers false whatever the type.
bool CElement::IsDuctFitting(int t, int kind, int ownType) {
  if (kind != kFittingKind) return false;
  if (t == kSelfType) t = ownType;
  return (t >= types::kRectDuct && t <= types::kCirCirTransition) || t == types::kRectBend45 ||
         t == types::kRoundBend45 || (t >= types::kRectCutIn && t <= types::kSBend);
}

bool CElement::IsInsulated() const {
  return IsDuctFitting(kSelfType, kFittingKind, type) && insulation.thickness > 0.001f && insulation.kind > 0;
}

// Insulation lies on both sides, hence twice the thickness: 30 mm turns 400 x 200 into 460 x 260,
// and sign -1 takes it back. The height of a round section must stay below kRoundBelow, otherwise
// it would be read as rectangular, so only its diameter changes. False means that nothing was
// changed.
bool CElement::ApplyInsulation(int sign) {
  if (!IsInsulated()) return false;
  const double grow = sign * 2.0 * insulation.thickness;
  std::vector<CElemConn*> conns{&data.conn1, &data.conn2};
  if (type == types::kRectTee || type == types::kRoundTee || type == types::kRectCutIn) conns.push_back(&data.conn3);
  for (CElemConn* c : conns) {
    c->width += grow;
    if (c->height > kRoundBelow) c->height += grow;
  }
  return true;
}

// Scales the row's mass by thickness to rowT and by density to rowScale: with density equal to
// rowScale, a sheet twice as thick as rowT gets twice rowM. The thresholds keep small divisors
// out; when rowT fails its test the mass already in the record stays, while the area becomes 0.
void CElement::AreaFromRow(CElemData& r) const {
  if (r.rowT > 0.0001f) r.massPerMetre = r.rowScale > 0.0001f ? r.thickness / r.rowT * r.density / r.rowScale * r.rowM : 0;
  r.area = r.rowT > 0.001f && r.rowScale > 0.001f ? r.rowM / r.rowT / r.rowScale : 0;
}

// A row that brings its own mass takes precedence over the sheet surface. Otherwise 2,000,000
// square millimetres give an area of 2, and thickness 0.7 with density 7.85 then gives 10.99.
void CElement::SheetAreaAndMass(CElemData& p, double sheetMm2) const {
  if (p.hasRowMass != 0) {
    AreaFromRow(p);
    return;
  }
  p.area = static_cast<float>(sheetMm2 * 1e-6);
  p.massPerMetre = static_cast<float>(p.area * p.thickness * p.density);
}

// A text that does not start with a number gives row code 0. hasRowMass is what later sends
// SheetAreaAndMass to the row's values, so it has to be set together with rowM.
void CElement::SetCatalogRow(const std::string& mk, float t, float m, float p) {
  data.rowCode = static_cast<std::int16_t>(std::atoi(mk.c_str()));
  data.rowT = t;
  data.rowM = m;
  data.rowP = p;
  data.hasRowMass = m > 0.0001f ? 1 : 0;
}

// Compares with `backup` and leaves out position and angle, so a mere move or turn does not count
// as a change. A different duct under the cursor does, even with equal sizes.
bool CElement::ParamsChanged() const {
  if (rebuild) return true;
  const auto differs = [](double a, double b) { return std::fabs(a - b) > kSame; };
  const CElemConn* now[] = {&data.conn1, &data.conn2, &data.conn3};
  const CElemConn* was[] = {&backup.conn1, &backup.conn2, &backup.conn3};
  for (int i = 0; i < 3; ++i)
    if (differs(now[i]->width, was[i]->width) || differs(now[i]->height, was[i]->height)) return true;
  if (differs(data.length, backup.length) || differs(data.dimension2, backup.dimension2) ||
      differs(data.dimension3, backup.dimension3))
    return true;
  return data.direction != backup.direction || data.orientation != backup.orientation || data.axis != backup.axis ||
         data.anchor != backup.anchor || ductUnderCursor != lastDuct;
}

bool CElement::CanFitConnection(const ParamTest& c) const {
  if (c.axisCode < -1 || c.axisCode > 1) return false;
  if (IsFlexInsert(type)) return ConnectionAccepted(c);
  if (c.type == kRadialFan || type == kAxialFan) return false;
  return ConnectionAccepted(c);
}

// At an insert the fit runs in two passes, close tolerance first, so that a near row wins over a
// merely acceptable one. A failed fit puts back only the catalogue row's fields; the section is
// restored by FitSectionAtConnection.
int CElement::FitCatalogAtConnection(const ParamTest& c, int flag, double width0, double height0) {
  if (!IsFlexInsert(c.type)) {
    sizeTolerance = IsFlexInsert(type) ? kWideTolerance : kSizeTolerance;
    return FitCatalogRow(flag);
  }
  // Copied before the first pass because FitCatalogRow may already replace the row's values.
  const CElemData saved = data;
  sizeTolerance = secondTolerance = kInsertTolerance;
  const int first = FitCatalogRow(flag);
  // A fit at an insert leaves the usual tolerance for the fits after it.
  sizeTolerance = secondTolerance = kSizeTolerance;
  if (first != 0) return 1;
  sizeTolerance = kWideTolerance;
  int result = FitCatalogRow(flag);
  if (result != 0) {
    const bool rect = data.conn1.height > 2;
    // Refuses a wide match when the connection exceeds the starting section by more than 19 in
    // both directions. For 300 x 200 a connection of 500 x 400 is refused (481 > 300, 381 > 200),
    // while 500 x 210 is kept since 191 is not above 200.
    const bool farLarger = rect ? (c.a - kInsertTolerance > width0 && c.b - kInsertTolerance > height0)
                                : c.a - kInsertTolerance > width0;
    if (farLarger) result = 0;
  }
  sizeTolerance = kSizeTolerance;
  if (result == 1) return 1;
  data.rowCode = saved.rowCode;
  data.rowT = saved.rowT;
  data.rowM = saved.rowM;
  data.rowP = saved.rowP;
  data.hasRowMass = saved.hasRowMass;
  return 0;
}

// Axis and anchor are paired so that the connection with the anchor's number gets the opposite
// code from SetAxisCodes: code -1 leads to axis 1 and anchor 2, whose code is +1. In the plane the
// present anchor is kept and the angle allows for it. An unknown code changes the angle alone.
int CElement::TakeConnection(const ParamTest& c) {
  data.angle = c.direction;
  switch (c.axisCode) {
    case -2:
      data.axis = 3, data.anchor = 1;
      break;
    case -1:
      data.axis = 1, data.anchor = 2;
      break;
    case 0:
      data.axis = 0;
      if (data.anchor == 2) data.angle = c.direction - 180;
      break;
    case 1:
      data.axis = 1, data.anchor = 1;
      break;
    case 2:
      data.axis = 2, data.anchor = 1;
      break;
    default:
      break;
  }
  return FitSectionAtConnection(c);
}

int CElement::FitSectionAtConnection(const ParamTest& c) {
  if (std::fabs(data.conn1.width - backup.conn1.width) < kSame &&
      std::fabs(data.conn2.height - backup.conn2.height) < kSame) {
    SetRequestMenu();
    return -1;
  }
  if (FitCatalogAtConnection(c, 1, data.conn1.width, data.conn1.height) != 0) return 1;
  data.conn1.width = backup.conn1.width;
  data.conn1.height = backup.conn1.height;
  return 0;
}

namespace {
bool SameLine(double a, double b) {
  const dt::MathPoint pa = dt::MovePoint(0, 0, a, 10.1);
  const dt::MathPoint pb = dt::MovePoint(0, 0, b, 10.1);
  const dt::MathPoint pc = dt::MovePoint(0, 0, b + 180, 10.1);
  const auto same = [](dt::MathPoint p, dt::MathPoint q) { return std::fabs(p.x - q.x) < 0.01 && std::fabs(p.y - q.y) < 0.01; };
  return same(pa, pb) || same(pa, pc);
}
}  // namespace

// Keeps the current angle where turning would not change how the section lies. A 300 x 300 section
// at 0 stays at 0 when 90 is wanted; a 400 x 200 one turns.
double CElement::AlignAngle(double current, double wanted) const {
  if (SameLine(current, wanted)) return current;
  if (std::fabs(data.conn1.height - data.conn1.width) < kSame && SameLine(current, wanted + 90)) return current;
  return wanted;
}

void CElement::SetRequestMenu() { menu = data.insertIntoDuct ? 817 : 833; }

bool CElement::StoreParams(std::int32_t object) {
  double x = cursorX, y = cursorY;
  // The mass per metre goes with the geometry stored now, not with the record it was built from.
  CElemData own = data;
  // Works on a copy because AreaAndMass may change more of the record than the one value taken
  // over below.
  AreaAndMass(own);
  data.massPerMetre = own.massPerMetre;
  const double storedZ = ApplyHeightRules();
  // The height from ApplyHeightRules and the base name are written after PackMacro, since its
  // result replaces the whole macro record.
  macro = PackMacro(data, x, y, IsInsulated(), insulation);
  macro.z = storedZ;
  if (Frame* f = LoadedFrame(); f && f->HasObjects()) {
    std::string base;
    if (f->Config().GetBaseName(base)) {
      // The name is cut to 19 bytes, which leaves a terminating zero in the 20-byte field.
      std::memset(macro.baseName, 0, sizeof macro.baseName);
      std::memcpy(macro.baseName, base.data(), std::min(base.size(), sizeof macro.baseName - 1));
    }
  }
  // Must come after the last change to `macro`, because the block is built from it.
  const std::vector<std::uint8_t> block = WriteBlock();
  return dt::SetMacroParam(object, block.data(), static_cast<int>(block.size()), kLibraryFile, LibraryTitle(), type,
                           kMacroWriteFlag);
}

bool CElement::IsOwnObject(std::int32_t object, int t) {
  // Reference 0 is let through when the host has a parameter block for it; ReadStoredUnderEdit
  // passes 0 when the frame names no object.
  if (dt::ObjectType(object) != dt::MACRO_OBJ && !(object == 0 && dt::GetMacroParamSize(0) > 0)) return false;
  std::string library, title;
  int command = 0;
  // A reference the host cannot read is not ours: it may be a foreign block.
  if (!dt::GetMacroLibrary(object, library, title, command)) return false;
  return library.find(kLibraryModuleName) != std::string::npos && command == t;
}

// Unlike IsOwnObject this makes no exception for reference 0 and demands a macro object.
int CElement::ElementTypeOfObject(std::int32_t object) {
  if (dt::ObjectType(object) != dt::MACRO_OBJ) return 0;
  std::string library, title;
  int command = 0;
  if (!dt::GetMacroLibrary(object, library, title, command)) return 0;
  return library.find(kLibraryModuleName) != std::string::npos ? command : 0;
}

// The macro record is cleared first, so a refused object does not leave the values of an earlier
// read in it. `data` is not touched on refusal.
bool CElement::ReadStored(std::int32_t object) {
  std::memset(&macro, 0, sizeof macro);
  if (!IsOwnObject(object, type)) return false;
  if (!StoredSizeAccepted(dt::GetMacroParamSize(object))) return false;
  readPlaced = true;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(BlockSize()), 0);
  const int got = dt::GetMacroParam(object, bytes.data(), BlockSize());
  // A negative answer from the host becomes an empty block, and a short one is cut to the bytes
  // really received.
  bytes.resize(static_cast<std::size_t>(std::max(got, 0)));
  // The steps build on each other: the block fills the macro record, that fills `data`, the tail
  // adds the class's own values, and only then can area and mass be computed.
  ReadBlock(bytes);
  insulation = UnpackMacro(macro, data);
  UnpackTail();
  cursorX = data.x;
  cursorY = data.y;
  AreaAndMass(data);
  SetAxisCodes();
  return true;
}

bool CElement::ReadStoredUnderEdit() {
  Frame* f = LoadedFrame();
  return ReadStored(f && f->documentObject != 0 ? f->documentObject : 0);
}

namespace {

// The host draws a mirrored macro with its frame's y axis the other way, so the element's points
// stand reflected in the line through its point along its angle; heights keep. The record then
// says where the drawn element's ends are, and a rebuild finds the flags that draw it so.
void MirrorInFrame(CElemData& r) {
  // The record was worked out in the frame as placed; the host shows that frame turned over.
  const dt::MacroFrame placed{{r.x, r.y}, r.angle, false};
  const dt::MacroFrame shown{{r.x, r.y}, r.angle, true};
  const auto where = [&](double x, double y) {
    const dt::MathPoint local = placed.ToLocal(x, y);
    return shown.ToDocument(local.x, local.y);
  };
  // The record is packed: each connection is copied out and back. Its direction is the frame's own.
  const auto mirrored = [&](CElemConn conn) {
    const dt::MathPoint p = where(conn.x, conn.y);
    conn.x = p.x, conn.y = p.y;
    conn.direction = -conn.direction;
    return conn;
  };
  r.conn1 = mirrored(r.conn1);
  r.conn2 = mirrored(r.conn2);
  r.conn3 = mirrored(r.conn3);
  const dt::MathPoint axis = where(r.axisX, r.axisY);
  r.axisX = axis.x, r.axisY = axis.y;
}

}  // namespace

// Starts from an empty record, so an object that ReadStored refuses yields zeros and not the
// previous element's values. The host's angle always wins over the stored one, since the object
// may have been turned after placing; its point is taken only with takeHostPoint, while the cursor
// gets it either way.
CElemData CElement::ReadFromHost(std::int32_t object, bool takeHostPoint) {
  data = EmptyElemData();
  ReadStored(object);
  const double storedX = data.x, storedY = data.y;
  double x = 0, y = 0, angle = 0;
  if (dt::GetMacroPlacement(object, x, y, angle)) {
    data.x = x, data.y = y, data.angle = angle;
    cursorX = x, cursorY = y;
    if (!takeHostPoint) data.x = storedX, data.y = storedY;
  }
  UpdateGeometry(-1);
  SetAxisCodes();
  // Has to follow UpdateGeometry, because the reflection works on points already in document
  // coordinates.
  if (dt::GetMacroMirrored(object)) MirrorInFrame(data);
  return data;
}

// Answers 0 when drawing left no macro object; the group is then dropped and the record stays as
// it was.
std::int32_t CElement::PlaceFinal(double x, double y, double angle) {
  constexpr int kDocumentGroup = 0;
  const dt::reference group = dt::NewGroup(drawIntoDocument ? kDocumentGroup : 1);
  dt::Macro(0);
  // Drawn at the origin in the element's own coordinates; SetMacroPlacement below moves the
  // finished object, so no local transform is set here.
  DrawShape(0);
  const dt::reference object = dt::EndObj();
  dt::EndGroup();
  if (object == 0) {
    dt::DeleteGroup(group);
    return 0;
  }
  AttachParts(object);
  dt::SetMacroPlacement(object, x, y, angle);
  // Only a temporary group is moved into the document this way; with drawIntoDocument the objects
  // are there from the start.
  if (!drawIntoDocument && dt::GroupStorable(group)) dt::StoreTmpGroup(group);
  dt::ClearGroup(group);
  cursorX = x, cursorY = y;
  // Must precede StoreParams, which reads both the cursor point and the record.
  data.x = x, data.y = y, data.angle = angle;
  StoreParams(object);
  return object;
}

std::int32_t CElement::DrawFromRecord(const CElemData& record) {
  data = record;
  cursorX = data.x, cursorY = data.y;
  return PlaceFinal(data.x, data.y, data.angle);
}

bool CElement::RedrawOverObject(std::int32_t object) {
  constexpr int kRedrawKind = 5;
  constexpr int kDocumentGroup = 0;  // its objects are the document's, so the macro can take them
  const dt::reference group = dt::NewGroup(kDocumentGroup);
  // The drawing joins an object already placed, so it is made directly at the element's position.
  // DeleteMtr has to match this call, or later drawing would stay shifted and turned.
  dt::Mtr(data.x, data.y, data.angle, 1.0);
  DrawShape(kRedrawKind);
  dt::DeleteMtr();
  dt::EndGroup();
  const bool taken = dt::AddObjectToMacro(object, group);
  dt::ClearGroup(group);
  return taken;
}

namespace {

// A static inside a function is created on first use, so registration does not depend on the
// start-up order of other source files.
std::map<int, ElementMaker>& ElementMakers() {
  static std::map<int, ElementMaker> makers;
  return makers;
}

}  // namespace

// Registering a type again replaces its maker. A type listed in the switch of CreateElementByType
// never reaches the registry.
void RegisterElementType(int type, ElementMaker make) { ElementMakers()[type] = make; }

// The caller owns the object and must delete it; a type without a class gives a null pointer,
// which has to be checked.
CElement* CreateElementByType(int t) {
  switch (t) {
    case types::kRectDuct:
      return new CConstRect();
    case types::kRoundDuct:
      return new CConstCir();
    case types::kRectBend90:
      return new CTurn90Rect();
    case types::kRectBend45:
      return new CTurn45Rect();
    case types::kRectTee:
      return new CThreeRect();
    case types::kRoundTee:
      return new CThreeCir();
    case types::kRectTransition:
      return new CRectRect();
    case types::kCirRectTransition:
      return new CCirRect();
    case types::kCirCirTransition:
      return new CCirCir();
    case types::kRoundBend90:
      return new CTurn90Cir();
    case types::kRoundBend45:
      return new CTurn45Cir();
    case types::kRectDamper:
      return new CShiftRect();
    case types::kRoundDamper:
      return new CShiftCir();
    case types::kFlexRect:
      return new CInsertRect();
    case types::kRectCutIn:
      return new CCutRect();
    case types::kRoundCutIn:
      return new CCutCir();
    case types::kSBend:
      return new CTurnSRect();
    case types::kFlexRound:
      return new CInsertCir();
    default: {
      // The classes of the layers above: the equipment, registered by the frame.
      const auto it = ElementMakers().find(t);
      return it != ElementMakers().end() ? it->second() : nullptr;
    }
  }
}

namespace {

class FactoryElements : public ElementSource {
 public:
  int TypeOf(std::int32_t object) override { return VentObjectType(object); }
  bool Params(int t, std::int32_t object, int readMode, CElemData& out) override {
    return ElementParamsOfObject(t, object, out, readMode) != 0;
  }
  std::int32_t EditedObject() override {
    Frame* f = LoadedFrame();
    return f ? f->documentObject : 0;
  }
};

}  // namespace

ElementSource& LibraryElements() {
  static FactoryElements elements;
  return elements;
}

int VentObjectType(std::int32_t object) { return CElement::ElementTypeOfObject(object); }

// Answers 0 only when the type has no class. A 1 does not tell whether the object held a readable
// block, so a caller who needs that checks the type with VentObjectType first.
int ElementParamsOfObject(int t, std::int32_t object, CElemData& out, int readMode) {
  out = EmptyElemData();
  std::unique_ptr<CElement> e(CreateElementByType(t));
  if (!e) return 0;
  out = e->ReadFromHost(object, readMode == 1);
  return 1;
}

// Oblique view: x and z keep their directions and y recedes at 45 degrees in full length, so y =
// 10 adds about 7.07 to both X and Y.
void Project3D(double& X, double& Y, double x, double y, double z) {
  X = x + y * dt::CosD(45);
  Y = z + y * dt::SinD(45);
}

// The distance is not limited to the segment: from (0, 0, 0) towards (10, 0, 0), d = 4 gives x =
// 4, d = 15 goes past B to 15, and a negative d lies behind A.
void PointAlong3D(double xa, double ya, double za, double xb, double yb, double zb, double d, double& x, double& y,
                  double& z) {
  const double l = libkit::Distance3D(xa, ya, za, xb, yb, zb);
  // Coincident points have no direction: the point stays at A.
  const double t = l > 0 ? d / l : 0;
  x = xa + t * (xb - xa);
  y = ya + t * (yb - ya);
  z = za + t * (zb - za);
}

}  // namespace vent
