/*
 * Runs the host's cursor process for a drawn element: picked points update the record, the element
 * is drawn again into a temporary group, and a finished one is stored as a macro object. Finishing
 * one takes a fixed order: Draw sets the object and group, StoreParams uses both, and only then is
 * `group` set to 0, since the next erasing Draw deletes whatever group is still noted.
 * `waitFirstPoint` tells Draw and the strain callbacks whether a start point exists, and
 * `lastAnswer_` carries a callback's answer back to the loop in RunProcess.
 */
#include "roda/elements/draw_element.h"

#include <cmath>
#include <ctime>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "hostapi/objects.h"
#include "platform/clock.h"

namespace roda {
namespace {

namespace param = dt::automation::param;

constexpr int kPhantomWhole = 1;       // moved as a whole by the host
constexpr int kPhantomRubberBand = 6;  // shown as it is drawn
constexpr int kPhantomKindProperty = 1, kPhantomGroupProperty = 2;
// The phantom's own parameters: kind 1 base point, scale, angle and group; kind 6 the group alone.
constexpr int kWholeX = 1, kWholeY = 2, kWholeScale = 3, kWholeAngle = 4, kWholeGroup = 5, kRubberBandGroup = 1;
constexpr int kRequestDynamic = 5, kRequestExport = 12, kRequestModule = 13;
constexpr int kCommandPick = -1;
constexpr int kStoreUnderEdit = 0;
constexpr int kPlaceInOwnFrame = 1;  // a placement given as a move in the macro's own frame

}  // namespace

// Without a host object `params` stays null, which Declare, Run and StoreParams check for.
CDrawElement::CDrawElement(RodaContext& context) : context_(context) {
  if (auto& host = appbase::GetDraftonObject()) {
    params = host->NewParamStruct(param::kUserParams);
    if (params) params->Init();
  }
}

CDrawElement::~CDrawElement() = default;

// Lays out the items in `params`, so that a later store finds a prepared block to write into.
void CDrawElement::Declare() {
  if (params && data) data->ReadParams(Document(), *params, CElementData::kDeclare, false, 0);
}

// False for a new element only means that there is nothing stored to read. For the other modes the
// record is filled from the object under edit, whatever its command.
bool CDrawElement::Run(int cmd, int runMode) {
  CCommandElement::Run(cmd, runMode);
  if (runMode == kModeNew || !params || !data) return false;
  const bool read = data->ReadParams(Document(), *params, kStoreUnderEdit, false, 0);
  // Set after the read, which overwrites inputType with the stored one. readInputType still holds
  // that stored type, so PrepareDraw leaves the stamp alone and WriteParams puts the old type
  // back.
  data->inputType = kInputRedefine;
  return read;
}

void CDrawElement::SetPosition(double px, double py) {
  data->x = px;
  data->y = py;
}

void CDrawElement::SetAngle(double a) { data->angle = a; }

// The placement is given as a move within the macro's own frame, so zero position and angle leave
// the element where it stands.
void CDrawElement::RedrawInEditedFrame() {
  SetPosition(0, 0);
  SetAngle(0);
  Draw(true, false, 0);
  StoreParams(kPlaceInOwnFrame);
}

// Measures from the record's position, so SetPosition has to come first: from (0, 0) to (3, 4) the
// value becomes 5. If the math interface cannot be bound, the length still changes but the angle
// keeps its last value.
void CDrawElement::SetEnd(double px, double py) {
  data->value = std::hypot(px - data->x, py - data->y);
  auto& math = appbase::GetMath2D();
  if (math || appbase::BindMath2D()) data->angle = appbase::GetMath2D()->LineAngle(data->x, data->y, px, py);
}

// Draw replaces objectRef only after DrawBody, so a body asking here gets the answer for the
// object being redrawn, not for the new one.
bool CDrawElement::DrawsInMirroredFrame() const {
  return mode != kModeNew && dt::GetMacroMirrored(data->objectRef);
}

bool CDrawElement::PrepareDraw() {
  // An object redrawn in place keeps its creation time: the rebuild's joints rank walls by it, so a
  // fresh stamp would turn the corners of an unchanged wall.
  if (redrawingStored || (data->inputType == kInputRedefine && data->readInputType >= 0)) return true;
  // The platform's clock, which a test or a session script may fix.
  data->stamp = static_cast<std::int64_t>(platform::Clock::to_time_t(platform::Now()));
  return true;
}

dt::reference CDrawElement::Draw(bool erase, bool setPlacement, int flag) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return 0;
  // Removes the previous phantom. After a store `group` is 0, so the finished element is not
  // touched.
  if (erase && group != 0) {
    doc->DissolveGroup(group, 1);
    if (doc->Exists(group)) doc->DeleteObject(group);
  }
  doc->BeginGroup(1);
  const bool ok = PrepareDraw();
  doc->BeginMacro(0);
  // While the first point is awaited the macro stays empty, but it is still opened and closed, so
  // the caller gets a new group to show.
  if (ok && !waitFirstPoint) DrawBody();
  data->objectRef = doc->EndText();
  group = doc->EndGroup();
  if (setPlacement) doc->SetMacroPlacement(data->objectRef, data->x, data->y, data->angle, flag);
  return group;
}

// Works on the object and group of the latest Draw. WriteParams also places the macro, which is
// why callers may draw without a placement. Property 3 is the command that ReadParams compares
// later.
int CDrawElement::StoreParams(int flag) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc || !params) return 0;
  params->SetProperty(3, std::int32_t{command});
  data->WriteParams(Document(), *params, data->objectRef, true, flag);
  return doc->FixGroup(group) ? 1 : 0;
}

void CDrawElement::RefreshPhantom(IParamStruct* phantom, bool erase, bool setPlacement) {
  const dt::reference drawn = Draw(erase, setPlacement, 0);
  if (phantom) SetPhantomGroup(*phantom, drawn);
}

// The phantom's kind must be set before this call, because it decides the slot of the group: 5 for
// a phantom moved as a whole, 1 for a rubber band. In a whole phantom slot 1 is the base point's
// x, so the wrong choice would overwrite it.
void CDrawElement::SetPhantomGroup(IParamStruct& phantom, dt::reference group) const {
  const std::int32_t value = static_cast<std::int32_t>(group);
  phantom.SetProperty(kPhantomGroupProperty, value);
  const auto kind = phantom.Property(kPhantomKindProperty);
  const bool whole = std::holds_alternative<std::int32_t>(kind) && std::get<std::int32_t>(kind) == kPhantomWhole;
  if (const auto own = phantom.PhantomParams()) own->SetProperty(whole ? kWholeGroup : kRubberBandGroup, value);
}

void CDrawElement::RunProcess(const char* callback, int dynamic, int phantomKind, double scale, double angle,
                              double x, double y, bool placement) {
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = Document();
  if (!host || !doc) return;
  const auto phantom = host->NewParamStruct(param::kPhantom);
  const auto request = host->NewParamStruct(param::kCursorRequest);
  if (!phantom || !request) return;
  phantom->Init();
  phantom->SetProperty(kPhantomKindProperty, std::int32_t{phantomKind});
  phantomKind_ = phantomKind;
  if (const auto own = phantom->PhantomParams()) {
    own->Init();
    if (phantomKind == kPhantomWhole) {
      own->SetProperty(kWholeX, x);
      own->SetProperty(kWholeY, y);
      own->SetProperty(kWholeScale, scale);
      own->SetProperty(kWholeAngle, angle);
    }
  }
  // The first phantom must exist before the process starts, as the callbacks only replace it.
  SetPhantomGroup(*phantom, Draw(false, false, 0));
  request->Init();
  request->SetProperty(kRequestDynamic, std::int32_t{dynamic});
  request->SetProperty(kRequestExport, std::string(callback));
  request->SetProperty(kRequestModule, appbase::GetModuleInstance());
  // The host's process ends at each point given; it starts again for the next element for as long as
  // the element goes on taking points.
  lastAnswer_ = 1;
  // `lastAnswer_` is reset before the loop, or a 0 left from an earlier run would end this one
  // after its first point. Each round starts again from the given point and angle.
  for (;;) {
    host->Call24();
    double px = x, py = y, pa = angle;
    const int given = placement ? doc->RunPlacement(*request, px, py, pa, *phantom) : doc->RunCursor(*request, px, py, *phantom);
    if (given == 0 || lastAnswer_ == 0) break;
  }
  // What is left of the last phantom is no element.
  if (group != 0) {
    // Stored elements are out of reach here, since the callbacks set `group` to 0 after storing.
    doc->DissolveGroup(group, 1);
    if (doc->Exists(group)) doc->DeleteObject(group);
    group = 0;
  }
}

// Redefining needs no cursor process: the object is redrawn and stored at once. An unknown input
// type does nothing.
void CDrawElement::StartInput() {
  switch (data->inputType) {
    case kInputCursor: StartCursor(0, 1.0, 0, 0, 0); break;
    case kInputPlacement: StartPlacement(0, 1.0, 0, 0, 0); break;
    case kInputStrain: StartStrain(false); break;
    case kInputRedefine: Redefine(); break;
    case kInputContinuous: StartStrain(true); break;
    default: break;
  }
}

void CDrawElement::StartCursor(int dynamic, double scale, double angle, double x, double y) {
  waitFirstPoint = false;
  RunProcess(kCursorCallback, dynamic, kPhantomWhole, scale, angle, x, y, false);
}

void CDrawElement::StartPlacement(int dynamic, double scale, double angle, double x, double y) {
  waitFirstPoint = false;
  RunProcess(kPlacementCallback, dynamic, kPhantomWhole, scale, angle, x, y, true);
}

// Dynamic is 1 here because OnStrain stretches the element on calls that are not picks.
void CDrawElement::StartStrain(bool continuous) {
  waitFirstPoint = true;
  RunProcess(continuous ? kStrainInfinityCallback : kStrainCallback, 1, kPhantomRubberBand, 1.0, 0, 0, 0, false);
}

void CDrawElement::Redefine() {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  // Read before Draw, which overwrites objectRef with the new macro.
  doc->ReadPlacement(data->objectRef, data->x, data->y, data->angle);
  Draw(true, false, 0);
  StoreParams(0);
  group = 0;
  OnPlaced();
}

// Only a pick changes anything; other calls just keep the process going. The drawing is made anew
// at the pick and stored, and when input continues a second one becomes the phantom of the next
// element.
int CDrawElement::OnCursor(int cmd, double* px, double* py, IParamStruct* /*request*/, IParamStruct* phantom,
                           int /*dynamic*/) {
  if (cmd != kCommandPick || !px || !py) return lastAnswer_ = 1;
  SetPosition(*px, *py);
  RefreshPhantom(phantom, true, false);
  StoreParams(0);
  group = 0;  // stored: the document's now
  OnPlaced();
  if (!continueInput) return lastAnswer_ = 0;
  RefreshPhantom(phantom, true, false);
  return lastAnswer_ = 1;
}

// The angle has to be in the record before OnCursor draws and stores the element.
int CDrawElement::OnPlacement(int cmd, double* px, double* py, double* pangle, IParamStruct* request,
                              IParamStruct* phantom, int dynamic) {
  if (cmd == kCommandPick && pangle) SetAngle(*pangle);
  return OnCursor(cmd, px, py, request, phantom, dynamic);
}

// The first pick sets the start, moves in between stretch the element, and the second pick ends
// it.
int CDrawElement::OnStrain(int cmd, double* px, double* py, IParamStruct* /*request*/, IParamStruct* phantom,
                           int dynamic) {
  if (!px || !py) return lastAnswer_ = 1;
  if (dynamic != 0 && cmd != kCommandPick) {
    if (!waitFirstPoint) {
      SetEnd(*px, *py);
      // This phantom is shown as drawn, not moved by the host, so Draw must place it itself.
      RefreshPhantom(phantom, true, true);
    }
    return lastAnswer_ = 1;
  }
  if (cmd != kCommandPick) return lastAnswer_ = 1;
  if (waitFirstPoint) {
    SetPosition(*px, *py);
    // Start and end coincide for now, which clears the length left by the previous element to 0.
    SetEnd(*px, *py);
    waitFirstPoint = false;
    return lastAnswer_ = 1;
  }
  if (!EndAt(phantom, *px, *py)) return lastAnswer_ = 0;
  // Set before the refresh, so that the new phantom is empty until the next start is picked.
  waitFirstPoint = true;
  RefreshPhantom(phantom, true, false);
  return lastAnswer_ = 1;
}

// Draws without a placement, as StoreParams sets it.
bool CDrawElement::EndAt(IParamStruct* phantom, double x, double y) {
  SetEnd(x, y);
  RefreshPhantom(phantom, true, false);
  StoreParams(0);
  group = 0;
  OnPlaced();
  return continueInput;
}

// Picks at (0, 0), (3, 4) and (3, 10) give two elements: length 5 from (0, 0), then length 6 from
// (3, 4). The first pick and the moves are left to OnStrain.
int CDrawElement::OnStrainInfinity(int cmd, double* px, double* py, IParamStruct* request, IParamStruct* phantom,
                                   int dynamic) {
  if (!px || !py || cmd != kCommandPick || waitFirstPoint) return OnStrain(cmd, px, py, request, phantom, dynamic);
  if (!EndAt(phantom, *px, *py)) return lastAnswer_ = 0;
  // One click ends an element and starts the next where it ended.
  waitFirstPoint = true;
  // Drawn while `waitFirstPoint` is set, so the phantom is empty and the finished element does not
  // appear twice. The flag is cleared afterwards, so the next move stretches from the new start.
  RefreshPhantom(phantom, true, false);
  SetPosition(*px, *py);
  SetEnd(*px, *py);
  waitFirstPoint = false;
  return lastAnswer_ = 1;
}

}  // namespace roda
