// The interactive placement of an element: its dialog, then the host's cursor or placement process
// with a phantom that snaps onto the system's free connections; each accepted pick places one
// element for good and reports its connections to the system.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/elements/callbacks.h"
#include "vediruvavor/elements/context_menus.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/boundary.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {
namespace {

constexpr int kPromptCreate = 709;
constexpr int kPromptBasePoint = 710;
constexpr int kPromptAxisPoint = 711;
constexpr int kCursorFree = 4000;
constexpr int kCursorAlong = 4001;
constexpr int kCursorAnchor1 = 4002;
// Handlers store a restart code and return 0 to leave the host's process; RunPlacement sees the
// code and opens the process again with fresh settings.
constexpr int kExitRestart = 9;
constexpr int kExitRestartOther = 25;
constexpr int kExitRun = 14;
constexpr int kMarkerStyle = 5;
constexpr double kFallbackWidth = 400, kFallbackHeight = 300, kFallbackLength = 1000;

CMainVent* Command() {
  Frame* f = LoadedFrame();
  return f ? CurrentCommand(*f) : nullptr;
}

bool SystemHasAny() { return SystemHasElements() != 0; }

// The built-in texts serve when the frame has no dictionary loaded.
std::string Prompt(int id) {
  Frame* f = LoadedFrame();
  if (f && f->HasObjects()) return f->Dic().GetString(id);
  return id == kPromptCreate   ? "Создайте объект или измените его типоразмеры"
         : id == kPromptAxisPoint ? "Укажите точку на оси"
                                  : "Укажите базовую точку или введите ее координаты";
}

// RunPlacement puts the element into the request, which is how the free callback functions find
// their object.
CElement* ElementOf(dt::RequestInfo* request) {
  return request ? static_cast<CElement*>(request->libraryObject) : nullptr;
}

}  // namespace

// The host's callbacks; no exception crosses them.
int CallBackCur(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) {
  return dt::Guarded("CCursor::CallBackCur", 0, [&] {
    CElement* e = ElementOf(request);
    return e ? e->OnCursorStep(command, x, y, request, phantom, dynamic) : 0;
  });
}

int CallBackPlac(int command, double* x, double* y, double* angle, dt::RequestInfo* request, void* phantom,
                 int dynamic) {
  return dt::Guarded("CCursor::CallBackPlac", 0, [&] {
    CElement* e = ElementOf(request);
    return e ? e->OnPlacementStep(command, x, y, angle, request, phantom, dynamic) : 0;
  });
}

// A width below the round limit counts as unset. Connection 2 is then made equal to connection 1
// in every case, so a different far section has to be set after this call.
void CElement::ApplyFallbackSizes() {
  if (data.conn1.width < kRoundBelow) {
    data.conn1.width = kFallbackWidth;
    data.conn1.height = RoundSection() ? 0 : kFallbackHeight;
  }
  if (data.length < 0.1) data.length = kFallbackLength;
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
}

// These types need no free connection even when the system has elements. Duct fans and silencers
// join them only while they are not being put into a duct.
bool CElement::CanStartFreely() const {
  switch (type) {
    case types::kDiffuser:
    case types::kRadialFan:
    case types::kGrille:
    case types::kAxialFan:
    case types::kRoofFan:
      return true;
    case types::kDuctFan:
    case types::kRoundDuctFan:
    case types::kRectSilencer:
    case types::kRoundSilencer:
      return data.insertIntoDuct == 0;
    default:
      return false;
  }
}

// Insulation belongs to duct fittings alone and only while the command has it switched on;
// otherwise an earlier value is cleared.
void CElement::TakeInsulation() {
  CMainVent* c = Command();
  if (IsDuctFitting(kSelfType, kFittingKind, type) && c && c->insulated) {
    insulation = {c->elementValue, c->elementNumber};
  } else {
    insulation = {};
  }
}

void CElement::BackupIfChanged() {
  if (!ParamsChanged()) return;
  backup = data;
  lastDuct = ductUnderCursor;
  // This makes DrawPhantom build the shape again instead of just moving it.
  rebuild = 1;
}

// Only the snap marker goes; the phantom group stays. Shifting the remembered point by 2 exceeds
// the tolerance in PositionChanged, so the next snap to the same connection draws its marker
// again.
void CElement::DeletePhantom() {
  snapX -= 2, snapY -= 2, snapZ -= 2;
  if (marker != 0 && dt::ExistObj(marker) && dt::ObjectType(marker) == dt::POINT_OBJ) dt::DeleteObj(marker);
  marker = 0;
}

void CElement::DrawPhantom() {
  // While the parameters stay, a movement only moves the phantom's macro object.
  if (!rebuild && phantomGroup != 0 && phantomObject != 0 && dt::ExistObj(phantomObject) &&
      dt::SetMacroPlacement(phantomObject, data.x, data.y, data.angle))
    return;
  // The old group goes before its successor is built. The shape is drawn into a macro object,
  // which is what later movements shift, and the group is then handed to the host's phantom.
  if (phantomGroup != 0) dt::DeleteGroup(phantomGroup);
  phantomGroup = dt::NewGroup(1);
  dt::Macro(0);
  DrawShape(0);
  phantomObject = dt::EndObj();
  if (phantomObject != 0) dt::SetMacroPlacement(phantomObject, data.x, data.y, data.angle);
  dt::EndGroup();
  dt::SetPhantomGroup(phantom, phantomGroup);
}

void CElement::RedrawAtStored() {
  cursorX = data.x, cursorY = data.y;
  placedObject = PlaceFinal(data.x, data.y, data.angle);
}

// Chooses the dialog's mode for an element under edit from its position in space. A rectangular
// tee with axis 0 gets mode 1 at orientation 1 and mode 10 at orientation 2.
int CElement::EditDialogMode(bool placeAgain, bool onModel) const {
  constexpr int kPlace = 1, kEdit = 10;
  switch (type) {
    case types::kRectDuct:
    case types::kRoundDuct:
    case types::kRoundTee:
    case types::kSBend:
    case types::kDuctFan:
    case types::kRoundDuctFan:
    case types::kRectSilencer:
    case types::kRoundSilencer:
      return data.axis == 0 || data.axis == 1 ? kPlace : kEdit;
    case types::kRectTee:
      return (data.axis == 0 && data.orientation >= 2) || (data.axis == 1 && data.orientation >= 1) || data.axis > 1
                 ? kEdit
                 : kPlace;
    case types::kRectBend45:
    case types::kRoundBend45:
      return data.conn1.axisCode != 0 || data.conn2.axisCode != 0 || data.orientation != 0 || data.axis != 0 ? kEdit
                                                                                                                : kPlace;
    case types::kFlexRect:
    case types::kFlexRound:
      return placeAgain && onModel ? kPlace : kEdit;
    default:
      return kPlace;
  }
}

// Runs an element from its dialog to the last pick and returns false only if that first dialog is
// cancelled. An edited element is redrawn in place and returns early unless the configuration asks
// for a new position.
bool CElement::RunPlacement() {
  step = 0;
  std::memset(&phantom, 0, sizeof phantom);
  phantom.kind = dt::kPhantomGroupOnly;
  Frame* f = LoadedFrame();
  const bool underEdit = f && f->editing;
  const bool placeAgain = f && f->HasObjects() && f->Config().record.newPositionOnEdit != 0;
  CMainVent* c = Command();
  // Only the flexible inserts ask whether the document is a model.
  const bool onModel = (type == types::kFlexRect || type == types::kFlexRound) && c && c->CheckDocKind(0, false);
  const int mode = underEdit ? EditDialogMode(placeAgain, onModel) : 1;
  if (c && underEdit && (placeAgain || type == types::kRectDuct || type == types::kRoundDuct)) c->RebuildConnections();
  const std::uint8_t placedWithAngle = data.angleInput, insertsWish = data.optionFlag;
  CElemData before = data;
  // The connections are computed in data and then swapped out: `before` ends up with the old
  // geometry and data gets back the values it had. FollowFlexInserts needs the old positions to
  // find the inserts.
  if (underEdit && KeepsFlexInserts()) {
    UpdateGeometry(-1);
    std::swap(before, data);
  }
  if (!ShowDialog(mode)) return false;
  TakeInsulation();
  if (underEdit && !placeAgain) {
    // Nothing is placed: the placement's own flags, which the dialogs reset for placing, stay.
    data.angleInput = placedWithAngle;
    if (PlacesFlexInserts()) data.optionFlag = insertsWish;
    data.insertIntoDuct = 0;
    // The element is redrawn first, because the inserts are made anew at its new connections and
    // the search for old ones skips placedObject.
    RedrawAtStored();
    if (KeepsFlexInserts()) FollowFlexInserts(before);
    return true;
  }
  needsDialog = 0;
  // Asking for an angle and seating on a duct exclude each other. Here the duct wins; menu command
  // 3 decides the other way.
  if (data.angleInput && data.insertIntoDuct) data.angleInput = 0;
  // The first element of a system has nothing to snap to, so its direction must be asked for.
  // Types that can start freely keep their own choice once the system has elements.
  if (CanStartFreely()) {
    if (!SystemHasAny()) data.angleInput = 1;
  } else {
    data.angleInput = SystemHasAny() ? 0 : 1;
  }
  backup = data;
  // Each pass builds a new request, since a menu command may have changed the anchor, the menu or
  // the kind of process. After command 3, for example, exitCode is 9, becomes 14 and then 0, and
  // the next pass opens the placement process with an angle. The loop ends when the host answers 0
  // and no restart is pending.
  for (;;) {
    SetRequestMenu();
    request = dt::RequestInfo{};
    request.title = name;
    request.menu = ContextMenu(menu);
    request.prompt = Prompt(kPromptBasePoint);
    request.cursor = std::to_string(cursorId);
    request.code = cursorId;
    request.libraryObject = this;
    double x = cursorX, y = cursorY, angle = data.angle;
    int answer = 0;
    if (data.angleInput) {
      request.placementCallback = &CallBackPlac;
      answer = dt::Placement(request, x, y, angle, &phantom);
    } else {
      request.callback = &CallBackCur;
      answer = dt::Cursor(request, x, y, &phantom);
    }
    if (exitCode == kExitRestartOther || exitCode == kExitRestart) exitCode = kExitRun;
    if (exitCode == kExitRun || answer != 0) {
      exitCode = 0;
      continue;
    }
    break;
  }
  if (phantomGroup != 0) dt::DeleteGroup(phantomGroup);
  phantomGroup = phantomObject = 0;
  DeletePhantom();
  return true;
}

// Handles cursor movement, picks and menu commands in turn. A result of 1 keeps the process open;
// 0 comes only from a menu command that wants a restart.
int CElement::OnCursorStep(int command, double* x, double* y, dt::RequestInfo* req, void*, int dynamic) {
  if (dynamic) {
    cursorX = *x, cursorY = *y;
    if (data.insertIntoDuct) {
      // The phantom follows the cursor, seated on the axis of the duct under it.
      data.x = *x, data.y = *y;
      // The snap is made here for the duct it finds under the cursor, so its result is not needed.
      if (SystemHasAny() && step == 0) SnapToElement(*x, *y, true);
      if (ductUnderCursor != 0) {
        const double a = dt::AngleOf(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]);
        // The cursor point is dropped at a right angle onto the duct's axis: for a duct from (0,0)
        // to (1000,0) a cursor at (250,30) seats the element at (250,0).
        const dt::MathPoint foot = dt::PerpendicularFoot(*x, *y, ductStart[0], ductStart[1], a);
        data.x = foot.x, data.y = foot.y;
      }
    } else if (!(SystemHasAny() && step == 0 && SnapToElement(*x, *y, true))) {
      data.x = *x, data.y = *y;
    }
    // The request code tells the host where the element is anchored (4002, 4003, 4004) or that it is free.
    if (req) req->code = cursorId;
    // The check must come before the drawing, which reads the rebuild flag; the flag is cleared
    // only once the phantom is up to date.
    BackupIfChanged();
    DrawPhantom();
    rebuild = 0;
    return 1;
  }
  if (command == dt::kCommandPick) {
    cursorX = *x, cursorY = *y;
    if (CanPlace()) {
      // ApplyHeightRules and SnapToElement act differently while this flag is set, so it must
      // cover the whole of Place and be cleared on failure too.
      placing = 1;
      Place();
      placing = 0;
    }
    return 1;
  }
  // This prompt stands only while the dialog is open; the base point prompt replaces it after the
  // command.
  if (command == 1 && req) req->prompt = Prompt(kPromptCreate);
  const int r = OnMenuCommand(command);
  rebuild = 1;
  if (req) {
    req->prompt = Prompt(kPromptBasePoint);
    req->menu = ContextMenu(menu);
  }
  return r;
}

// Works in two steps: the first pick fixes the base point, the second the direction and places the
// element. Between them the base point waits in cursorX and cursorY.
int CElement::OnPlacementStep(int command, double* x, double* y, double* angle, dt::RequestInfo* req, void*,
                              int dynamic) {
  placing = 0;
  if (dynamic) {
    if (step == 0) {
      cursorX = *x, cursorY = *y;
      data.x = *x, data.y = *y;
    } else {
      data.angle = dt::AngleOf(cursorX, cursorY, *x, *y);
      data.angle = DirectionAngle();
      if (req) req->prompt = Prompt(kPromptAxisPoint);
    }
    DrawPhantom();
    rebuild = 0;
    return 1;
  }
  if (step == 0) {
    if (command != dt::kCommandPick) {
      const int r = OnMenuCommand(command);
      rebuild = 1;
      if (req) req->menu = ContextMenu(menu);
      return r;
    }
    ParamTest c{};
    CMainVent* cmd = Command();
    // In a system with elements the base point must hit a free connection, unless the type can
    // start freely. A miss keeps step 0 and waits for another pick. The search comes before the
    // type test, so it updates the frame's snap flag for free types as well.
    if (SystemHasAny() && !(cmd && cmd->FindConnection(c, *x, *y)) && !CanStartFreely()) return 1;
    step = 1;
    cursorX = *x, cursorY = *y;
    data.x = *x, data.y = *y;
    if (req) {
      req->cursor = std::to_string(kCursorAlong);
      req->prompt = Prompt(kPromptAxisPoint);
    }
    return 1;
  }
  // The step goes back first, so whatever happens below, the next pick is a base point again.
  step = 0;
  if (command != dt::kCommandPick) {
    rebuild = 1;
    return OnMenuCommand(command);
  }
  if (angle) (void)angle;
  // The direction runs from the base point to this pick. Held at connection 2 the element is
  // turned half round: 270 degrees becomes 450 and then 90.
  data.angle = dt::AngleOf(cursorX, cursorY, *x, *y);
  // The chamber is placed as its phantom showed it (its outlet may sit on a side or on top).
  if (type == types::kChamber) data.angle = std::fmod(DirectionAngle() + 360, 360);
  else if (data.axis == 0 && data.anchor == 2) data.angle = std::fmod(data.angle + 180, 360);
  if (!CanPlace()) return 1;
  // This is read before Place, which adds the new element's connections and would make the answer
  // true.
  const bool hadElements = SystemHasAny();
  placing = 1;
  const bool placed = Place();
  placing = 0;
  if (!placed || hadElements) return 1;
  // The first element of a system: from now on a cursor process without angle input.
  angleInputShown = data.angleInput = 0;
  exitCode = kExitRestart;
  return 0;
}

// Returns 0 when the host's process has to be reopened and 1 when it goes on. Unknown commands
// merely refresh the menu settings.
int CElement::OnMenuCommand(int command) {
  switch (command) {
    case 1:
      if (!ShowDialog(2)) break;
      SetRequestMenu();
      DeletePhantom();
      exitCode = kExitRestart;
      TakeInsulation();
      needsDialog = 0;
      backup = data;
      return 0;
    case 2: {
      const int last = type == types::kRectTee || type == types::kRoundTee || type == types::kRoundDuctFan ||
                               type == types::kRoundFireDamper
                           ? 3
                           : 2;
      // The anchor goes round its connections: with three of them 1, 2, 3 and back to 1. A value
      // outside the range starts again at 1.
      data.anchor = static_cast<std::int16_t>(data.anchor >= last || data.anchor < 1 ? 1 : data.anchor + 1);
      OnParamChange(2);
      break;
    }
    case 3:
    case 4:
      data.angleInput = command == 3 ? 1 : 0;
      // Asking for the angle gives up the seat on a duct, since the two cannot be combined.
      if (data.angleInput && data.insertIntoDuct == 1) data.insertIntoDuct = 0;
      angleInputShown = data.angleInput;
      exitCode = kExitRestart;
      return 0;
    case 5:
      ToggleAxis();
      break;
    case 6:
      Rotate();
      break;
    case 8:
      data.direction = data.direction == 1 ? 0 : 1;
      OnParamChange(8);
      break;
    case 10: {
      if (OnParamChange(10) == 0) break;
      const auto square = [](const CElemConn& c) { return std::fabs(c.width - c.height) < 0.1; };
      // A square section looks the same after a quarter turn. One of 400 by 300 covers itself only
      // after a half turn, so it gets 180 degrees.
      const bool quarter = square(data.conn1) || (data.axis == 0 && data.orientation == 1 && data.anchor == 2 &&
                                                  square(data.conn2));
      RotateBy(quarter ? 90 : 180);
      break;
    }
    case 19:
      OnParamChange(19);
      break;
    case 15:
    case 16:
    case 17:
    case 18:
      SetView(command);
      break;
    case 20:
      data.axis = data.orientation = 0;
      break;
    case -2:
      RedrawAtStored();
      break;
    default:
      break;
  }
  SetRequestMenu();
  return 1;
}

void CElement::ToggleAxis() {
  data.axis = data.axis == 0 ? 1 : 0;
  SetRequestMenu();
}

void CElement::Rotate() {
  for (CElemConn* c : {&data.conn1, &data.conn2}) {
    // Round sections have no height to exchange and are passed over; 400 by 300 becomes 300 by
    // 400.
    if (c->height > kRoundBelow) {
      const double w = c->width;
      c->width = c->height;
      c->height = w;
    }
  }
  // The orientation counts up to its limit and then returns to 0, so a limit of 1 switches between
  // 0 and 1.
  data.orientation = static_cast<std::int16_t>(data.orientation >= orientationLimit ? 0 : data.orientation + 1);
  OnParamChange(6);
}

// Seats the element on the free connection near the point, taking over its position, height and
// section. With `fit` the geometry must accept the connection as well. False means the caller
// positions the element itself.
bool CElement::SnapToElement(double x, double y, bool fit) {
  if (!SystemHasAny()) return false;
  backup = data;
  // During the placement itself the duct found by the last movement is kept and not searched for
  // again.
  if (data.insertIntoDuct) return placing ? true : SnapToDuct(x, y, fit ? 1 : 0);
  CMainVent* c = Command();
  ParamTest conn{};
  if (!c || !c->FindConnection(conn, x, y)) {
    cursorId = kCursorFree;
    return false;
  }
  if (!CanFitConnection(conn)) {
    cursorId = kCursorFree;
    return false;
  }
  PositionChanged(conn.x, conn.y, conn.z);
  // The section goes to the connection the element is held by, and any anchor other than 2 or 3
  // means connection 1.
  CElemConn& at = data.anchor == 2 ? data.conn2 : data.anchor == 3 ? data.conn3 : data.conn1;
  at.width = conn.a;
  at.height = conn.b;
  // The longer side sets the orientation: 400 by 300 gives 0 and 300 by 400 gives 1, while 2 and 3
  // stay where they agree. Square and round sections leave it alone.
  if (std::fabs(conn.a - conn.b) > 0.1 && conn.b != 0) {
    if (conn.a > conn.b) {
      if (data.orientation != 2) data.orientation = 0;
    } else if (data.orientation != 3) {
      data.orientation = 1;
    }
  }
  data.x = conn.x, data.y = conn.y, data.z = conn.z;
  if (fit) {
    // A result of 0 refuses the connection, and the marker just drawn is removed again. A result
    // of 1 accepts it but makes Place ask through the dialog first.
    const int fitted = FitGeometry(conn);
    if (fitted == 0) {
      cursorId = kCursorFree;
      DeletePhantom();
      return false;
    }
    if (fitted == 1) needsDialog = 1;
  }
  // Anchors 1, 2 and 3 give 4002, 4003 and 4004.
  cursorId = kCursorAnchor1 + (data.anchor >= 1 && data.anchor <= 3 ? data.anchor - 1 : 0);
  return true;
}

bool CElement::PositionChanged(double x, double y, double z) {
  const double t = std::min(1.0, dt::DistancePntPnt(0, 0, x, x));
  const auto same = [t](double a, double b) { return std::fabs(a - b) + 0.2 <= t + 0.1; };
  if (same(x, snapX) && same(y, snapY) && same(z, snapZ)) return false;
  snapX = x, snapY = y, snapZ = z;
  ShowMarker(x, y);
  return true;
}

void CElement::ShowMarker(double x, double y) {
  if (marker != 0 && dt::ExistObj(marker)) dt::DeleteObj(marker);
  marker = data.insertIntoDuct ? 0 : dt::Point(x, y, kMarkerStyle);
}

// Types that can start freely pass without further checks. For the others this may also move the
// stored cursor point, so it must run before Place.
bool CElement::CanPlace() {
  if (CanStartFreely()) return true;
  if (data.insertIntoDuct && (ductUnderCursor == 0 || !InsertPointAccepted())) return false;
  const bool ok = PlacementAccepted(cursorX, cursorY);
  Frame* f = LoadedFrame();
  const bool underEdit = f && f->editing;
  if (SystemHasAny() && !data.insertIntoDuct && !IsTerminal() && !underEdit) {
    ParamTest c{};
    CMainVent* cmd = Command();
    if (!cmd || !cmd->FindConnection(c, cursorX, cursorY) || !CanFitConnection(c)) return false;
    // The pick may be up to 5 away from the connection; taking its exact point makes the element
    // join without a gap.
    cursorX = c.x, cursorY = c.y;
  }
  return ok;
}

bool CElement::Place() {
  // The wish is remembered because it is cleared before the dialog. If the dialog is cancelled it
  // is set again, so the next pick asks once more.
  const bool confirm = needsDialog != 0;
  DeletePhantom();
  needsDialog = 0;
  if (confirm && !data.insertIntoDuct) {
    if (!ShowDialog(4)) {
      needsDialog = 1;
      return false;
    }
    // The confirming dialog may have switched the system's insulation.
    TakeInsulation();
  }
  placedObject = PlaceFinal(cursorX, cursorY, data.angle);
  if (placedObject == 0) return false;
  if (Frame* f = LoadedFrame()) f->systemChanged = 1;
  // The geometry and axis codes are settled before the element is reported, because AddConnections
  // takes the connections from data as they stand.
  UpdateGeometry(-1);
  SetAxisCodes();
  // An element put into a duct broke it: the system's connections are read anew.
  const bool cutIn = type == types::kRectCutIn || type == types::kRoundCutIn;
  if (CMainVent* c = Command()) {
    if (data.insertIntoDuct && !cutIn) {
      c->RebuildConnections();
    } else {
      c->AddConnections(type, data);
    }
  }
  // The placed values become the type's defaults, which RunElement loads for the next element of
  // that type.
  SaveAsDefaults();
  return true;
}

void CElement::SaveAsDefaults() const {
  Frame* f = LoadedFrame();
  if (!f || !f->HasObjects()) return;
  ElemData bytes{};
  std::memcpy(bytes.data(), &data, sizeof data);
  SaveDefaults(f->Config(), type, bytes, data.baseName);
}

}  // namespace vent
