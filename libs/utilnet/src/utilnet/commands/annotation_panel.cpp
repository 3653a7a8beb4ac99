#include "utilnet/commands/annotation_panel.h"

#include <cstring>

#include "utilnet/commands/documentation_ids.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/host/host_application.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/boundary.h"
#include "hostapi/documents.h"
#include "hostapi/layers.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "utilnet/items/panel_ids.h"
#include "platform/numtext.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

namespace app7 = dt::app7;
namespace com = dt::com;

CAnndPanel* currentAnndPanel = nullptr;

constexpr int kAnndFieldGiven = 2;
constexpr int kAnndFieldNoPoint = 3;
constexpr int kAnndRequestSixthWord = 1;
constexpr int kAnndHelpAnnotations = 22;
constexpr int kAnndHelpPositions = 21;
constexpr double kAnndAnnotationReach = 30;  // mm of the sheet, up and right
constexpr double kAnndPositionReach = 20;    // mm of the sheet, up and left
constexpr double kAnndEverywhere = 1e300;

void AnndEnabled(app7::IControl* c, bool on) {
  if (c) com::Check(app7::kIidControl, c->SetEnabled(on ? 1 : 0));
}
void AnndState(app7::IEditControl* c, int state) {
  if (c) com::Check(app7::kIidEditControl, c->SetFirstNumber(state));
}
void AnndValue(app7::IControl* c, double v) {
  if (c) com::Check(app7::kIidControl, c->SetValue(app7::Variant{v}));
}

// Where a leader starts on an item found by a frame or for all: its base point, for a communication
// the middle of its first piece.
coord AnndStart(const CBaseItem& item) {
  if (item.kind == kSegmentKind) {
    const auto& pieces = static_cast<const CSegment&>(item).segPar.pieces;
    if (!pieces.empty()) return pieces.front().Midpoint();
  }
  return item.par ? item.par->basePoint.pos : coord{};
}

}  // namespace

CAnndPanel::CAnndPanel() : make(&CreateItem) { CAnndPanel::Init(); }

CAnndPanel::~CAnndPanel() {
  ClearItems();
  if (currentAnndPanel == this) currentAnndPanel = nullptr;
  ReleasePanelControls();
}

void CAnndPanel::ReleasePanelControls() {
  for (auto* c : {&xFirst, &yFirst, &xSecond, &ySecond}) c->Reset();
  methodGroup.Reset();
}

void CAnndPanel::Init() {
  PropertyManagerObject::Init();
  ReleasePanelControls();
  method = kAnnotateByFrame;
  captionId = 0;
  promptId = 0;
  repeat = false;
  request = dt::RequestInfo{};
  request.extra = kAnndRequestSixthWord;
}

void CAnndPanel::FillPanel() {
  methodGroup = AddButtonGroup(2);
  SetupControl(methodGroup.get(), ids::kAnnotationMethodGroup, 0, 0, true, 2, true);
  AddGroupButton(methodGroup.get(), ids::kMethodPick, ids::kMethodPickPrompt, ids::kMethodPickShort,
                 method == kAnnotateByPick, true);
  AddGroupButton(methodGroup.get(), ids::kMethodFrame, ids::kMethodFramePrompt, ids::kMethodFrameShort,
                 method == kAnnotateByFrame, true);
  AddGroupButton(methodGroup.get(), ids::kMethodAuto, ids::kMethodAutoPrompt, ids::kMethodAutoShort,
                 method == kAnnotateAll, true);
  AddControlKind1(0);
  xFirst = AddControlKind3Set(3, 0, 1, 7);
  SetupControl(xFirst.get(), ids::kFirstPointX, panel::kStartPrompt, panel::kStartShort, true, 0, true);
  yFirst = AddControlKind3Set(1, 0, 0, 7);
  SetupControl(yFirst.get(), ids::kFirstPointY, panel::kStartPrompt, panel::kStartShort, true, 2, true);
  xSecond = AddControlKind3Set(3, 0, 1, 7);
  SetupControl(xSecond.get(), ids::kSecondPointX, panel::kEndPrompt, panel::kEndShort, true, 0, false);
  ySecond = AddControlKind3Set(3, 0, 0, 7);
  SetupControl(ySecond.get(), ids::kSecondPointY, panel::kStartPrompt, panel::kStartShort, true, 2, true);
}

bool CAnndPanel::CreatePanel() {
  if (!AttachApplicationOrSay()) return false;
  return MakePanel(captionId, {{{panel::kPageCommunication, true, true}, {}}});
}

void CAnndPanel::ShowHelp() { ShowHelpTopic(annotation ? kAnndHelpAnnotations : kAnndHelpPositions); }

void CAnndPanel::UpdatePrompt() {
  switch (method) {
    case kAnnotateByPick: promptId = ids::kPromptAnnotatePick; break;
    case kAnnotateByFrame: promptId = points.startGiven ? ids::kPromptFrameSecond : ids::kPromptFrameFirst; break;
    default: promptId = ids::kPromptConfirmAll; break;
  }
  request.prompt = LoadStr(promptId);
  dt::RequestChanged(request, &phantom);
}

void CAnndPanel::UpdateFieldStates() {
  if (!xFirst || !yFirst || !xSecond || !ySecond) return;
  const bool first = method == kAnnotateByPick || (method == kAnnotateByFrame && !points.startGiven);
  const bool second = method == kAnnotateByFrame && points.startGiven;
  AnndEnabled(xFirst.get(), first);
  AnndEnabled(yFirst.get(), first);
  AnndEnabled(xSecond.get(), second);
  AnndEnabled(ySecond.get(), second);
}

void CAnndPanel::ShowCoordinates() {
  AnndValue(xFirst.get(), points.typedStart.x);
  AnndValue(yFirst.get(), points.typedStart.y);
  AnndValue(xSecond.get(), points.typedEnd.x);
  AnndValue(ySecond.get(), points.typedEnd.y);
}

void CAnndPanel::ClearPointState() {
  points.ClearFlags();
  AnndState(xFirst.get(), kAnndFieldNoPoint);
  AnndState(xSecond.get(), kAnndFieldNoPoint);
}

void CAnndPanel::ClearItems() {
  for (const auto& item : items) {
    if (item->Object() != 0 && dt::ExistObj(item->Object())) dt::LightObj(item->Object(), 0);
  }
  items.clear();
}

void CAnndPanel::SelectInFrame(const coord& first, const coord& second) {
  ClearItems();
  const dt::reference group = dt::NewGroup(1);
  dt::EndGroup();
  if (group == 0) return;
  if (dt::FillGroup(group, dt::kFillCrossing, 0, first.x, first.y, second.x, second.y)) {
    const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, group);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
      const int command = GetObjectCommand(o, -1);
      if (command == -1) continue;
      if (auto item = make(command, o); item && item->Object() != 0) items.push_back(std::move(item));
    }
    dt::DeleteIterator(it);
  }
  // The group holds document objects: forget it, never delete what it holds.
  dt::ClearGroup(group);
}

void CAnndPanel::SelectAll() {
  SelectInFrame({-kAnndEverywhere, -kAnndEverywhere}, {kAnndEverywhere, kAnndEverywhere});
  for (const auto& item : items) dt::LightObj(item->Object(), 1);
}

bool CAnndPanel::OnControlClick(int controlId) {
  bool known = true;
  switch (controlId) {
    case ids::kMethodPick: method = kAnnotateByPick; break;
    case ids::kMethodFrame: method = kAnnotateByFrame; break;
    case ids::kMethodAuto: method = kAnnotateAll; break;
    default: known = false; break;
  }
  if (known) {
    repeat = true;
    // The pass starts again with the new method.
    if (dt::app7::IApplication* application = libkit::Application7()) application->StopCurrentProcess();
  }
  ClearItems();
  UpdateFieldStates();
  UpdatePrompt();
  return known;
}

bool CAnndPanel::OnControlChange(int controlId, const dt::app7::Variant& value) {
  const double v = ControlReal(value);
  switch (controlId) {
    case ids::kFirstPointX:
    case ids::kFirstPointY:
      (controlId == ids::kFirstPointX ? points.typedStart.x : points.typedStart.y) = v;
      (controlId == ids::kFirstPointX ? points.startXEntered : points.startYEntered) = true;
      if (points.startXEntered && points.startYEntered) {
        AnndState(xFirst.get(), kAnndFieldGiven);
        points.startGiven = true;
      }
      break;
    case ids::kSecondPointX:
    case ids::kSecondPointY:
      (controlId == ids::kSecondPointX ? points.typedEnd.x : points.typedEnd.y) = v;
      (controlId == ids::kSecondPointX ? points.endXEntered : points.endYEntered) = true;
      if (points.endXEntered && points.endYEntered) {
        AnndState(xSecond.get(), kAnndFieldGiven);
        points.endGiven = true;
      }
      break;
    default:
      break;
  }
  return false;
}

int CAnndPanel::OnFirstProcess(int, double x, double y, int dynamic) {
  if (okPressed) return 0;
  points.typedStart = {x, y};
  if (method == kAnnotateAll && items.empty()) {
    SelectAll();
    mayFinish = true;
  }
  if (dynamic == 0) {
    points.startGiven = true;
    if (method == kAnnotateByPick) {
      dt::reference object = dt::FindObjectNear(x, y, dt::PickAperture());
      if (object != 0) {
        int command = GetObjectCommand(object, -1);
        if (command == -1) {
          // A part of a library object: the library object under the point.
          CSegment probe(0);
          probe.segPar.NewId();
          command = probe.FindItemAt(object, {x, y}, -1);
        }
        if (command != -1) {
          if (auto item = make(command, object); item && item->Object() != 0) {
            dt::LightObj(object, 1);
            items.push_back(std::move(item));
            okPressed = true;
            return 0;
          }
        }
      }
    } else if (method == kAnnotateByFrame) {
      okPressed = true;
      return 0;
    }
  }
  ShowCoordinates();
  return 1;
}

int CAnndPanel::OnSecondProcess(int, double x, double y, int dynamic) {
  if (okPressed) return 0;
  points.typedEnd = {x, y};
  if (dynamic != 0) {
    ShowCoordinates();
    return 1;
  }
  points.endGiven = true;
  okPressed = true;
  return 0;
}

void CAnndPanel::MakeLeaders() {
  const dt::reference view = dt::CurrentView();
  const int layer = dt::CurrentLayerNumber();
  for (const auto& item : items) {
    // Picked in the view current then; the leader goes into the element's own view.
    const dt::reference own = dt::ObjectView(item->Object());
    coord s = points.typedStart, e = points.typedEnd;
    dt::PointInView(view, own, s.x, s.y);
    dt::PointInView(view, own, e.x, e.y);
    if (method != kAnnotateByPick) {
      s = AnndStart(*item);
      const double k = CBasePar::ViewScale(item->Object());
      e = annotation ? s + coord(kAnndAnnotationReach / k, kAnndAnnotationReach / k)
                     : s + coord(-kAnndPositionReach / k, kAnndPositionReach / k);
    }
    if (annotation) {
      item->CreateCommentLeader(s, e);
    } else {
      item->CreatePositionLeader(s, e);
    }
  }
  if (layer >= 0) dt::MakeLayerCurrent(layer, 0, 0, {});
  if (view != 0) dt::MakeViewCurrent(view);
  if (method != kAnnotateByPick)
    LibMessage(platform::Sprintf("Создано %i аннотаций", static_cast<int>(items.size())), ui::MB_ICONINFORMATION);
}

void CAnndPanel::RunPasses() {
  do {
    UpdateFieldStates();
    std::memset(&phantom, 0, sizeof phantom);
    phantom.kind = dt::kPhantomGroupOnly;
    request.phantomKind = 0;
    request.prompt = LoadStr(promptId);
    request.callback = &AnndCallBackP;
    request.libraryObject = this;
    repeat = false;
    mayFinish = true;
    double x = points.typedStart.x, y = points.typedStart.y;
    dt::CursorWithPanel(request, x, y, &phantom, panel.get());
    if (repeat && !okPressed) continue;  // the method changed: the pass starts again
    if (okPressed) repeat = method != kAnnotateAll;
    if (cancelPressed && !okPressed) break;

    if (okPressed && method != kAnnotateAll) {
      UpdatePrompt();
      // A rubber rectangle for a frame, a rubber line from the picked point for a leader's end.
      request.phantomKind = method == kAnnotateByFrame ? dt::kRequestPhantomRectangle : dt::kRequestPhantomLine;
      request.phantomX = points.typedStart.x;
      request.phantomY = points.typedStart.y;
      phantom.kind = dt::kPhantomGroupOnly;
      request.callback = &AnndCallBackP1;
      okPressed = false;
      dt::SetCriticalProcess();
      double x2 = points.typedEnd.x, y2 = points.typedEnd.y;
      dt::CursorWithPanel(request, x2, y2, &phantom, panel.get());
      request.phantomKind = 0;
      if (okPressed) repeat = true;
      if (method == kAnnotateByFrame && okPressed) SelectInFrame(points.typedStart, points.typedEnd);
    }
    if (!okPressed) {
      // Nothing was completed: what the pass had picked is let go, unmarked.
      ClearItems();
      ClearPointState();
      cancelPressed = false;
      UpdatePrompt();
      continue;
    }
    ClearPointState();
    cancelPressed = okPressed = false;
    MakeLeaders();
    ClearItems();
    UpdatePrompt();
  } while (repeat);
}

void CAnndPanel::Run(bool forAnnotations) {
  annotation = forAnnotations;
  currentAnndPanel = this;
  captionId = annotation ? ids::kCaptionAnnotations : ids::kCaptionPositions;
  UpdatePrompt();
  struct RunCleanup {
    CAnndPanel& p;
    ~RunCleanup() {
      p.ClearItems();
      p.DropPanelSinks();
      p.ReleaseControls();
      p.ReleasePanelControls();
      if (currentAnndPanel == &p) currentAnndPanel = nullptr;
    }
  } const cleanup{*this};
  try {
    if (CreatePanel()) RunPasses();
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
}

void RunAnnotationCommand(bool annotation) { RunAnnotationCommand(annotation, &CreateItem); }

void RunAnnotationCommand(bool annotation, const ItemMaker& make) {
  CAnndPanel panel;
  panel.make = make;
  panel.Run(annotation);
}

int AnndCallBackP(int command, double* x, double* y, dt::RequestInfo* request, void*, int dynamic) {
  return dt::Guarded("CAnndPanel::CallBackP", 0, [&] {
    CAnndPanel* p = currentAnndPanel;
    if (!p || !x || !y) return 1;
    const int answer = p->OnFirstProcess(command, *x, *y, dynamic);
    if (request && request != &p->request) request->prompt = p->request.prompt;
    return answer;
  });
}

int AnndCallBackP1(int command, double* x, double* y, dt::RequestInfo* request, void*, int dynamic) {
  return dt::Guarded("CAnndPanel::CallBackP1", 0, [&] {
    CAnndPanel* p = currentAnndPanel;
    if (!p || !x || !y) return 1;
    const int answer = p->OnSecondProcess(command, *x, *y, dynamic);
    if (request && request != &p->request) request->prompt = p->request.prompt;
    return answer;
  });
}

}  // namespace utilnet
