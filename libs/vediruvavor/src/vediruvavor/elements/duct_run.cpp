// The process of a duct run drawn through points: each pick ends a segment, straight on or turned
// by 45 or 90 degrees, or an S-bend measured with the cursor.

#include "vediruvavor/elements/duct_run.h"

#include <cmath>
#include <cstring>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/boundary.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "vediruvavor/elements/context_menus.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {
namespace {

// Collects the corner points of a duct run while the host's cursor process is active, then hands
// them over to be built. BuildRun resets the state and starts the cursor; the host calls back
// through CallBackC31 into OnRunStep, which passes moves, menu commands and picks to their
// handlers. OnMove works out the snapped heading and length that the next pick records, so a pick
// relies on the move before it. The handlers share the base point, the last heading and the lists
// of points and pieces, which BuildSegments reads once the cursor returns.
constexpr int kRunPromptNext = 1007;
constexpr int kRunNoElementToJoin = 1008;
constexpr int kRunNoSnap = 1009;
constexpr int kRunTitle = 1010;
constexpr int kRunPromptFirst = 1011;
constexpr int kRunMenuPoints = 836;
constexpr int kRunMenuOffsetMeasuring = 874;
constexpr int kRunMenuWithOffset = 875;
constexpr int kRunCommandPoints = 1;
constexpr int kRunCommandOffset = 2;
constexpr int kRunCommandNoOffset = 3;
constexpr const char* kRunCursor = "4001";
constexpr double kRunShortestPick = 1.0;
constexpr double kRunSamePick = 10.0;
// Stands in as the outline's length when the cursor is behind a segment going straight on. It lies
// below kRunShortestPick, so a pick there is ignored.
constexpr double kRunBehindLength = 0.5;
constexpr double kRunFullTurn = 360;

CMainVent* RunCommand() {
  Frame* f = LoadedFrame();
  return f ? CurrentCommand(*f) : nullptr;
}

int RunElementCount() {
  CMainVent* c = RunCommand();
  return c ? c->ElementCount() : 0;
}

// The direction of (x, y) seen from the base point in a system turned by `angle` (0..360).
double RunRelativeDirection(double bx, double by, double angle, double x, double y) {
  double h = dt::AngleOf(bx, by, x, y) - angle;
  while (h < 0) h += kRunFullTurn;
  while (h >= kRunFullTurn) h -= kRunFullTurn;
  return h;
}

// x of (x, y) in a system at the base point turned by `angle`.
double RunAlongX(double bx, double by, double angle, double x, double y) {
  return (x - bx) * dt::CosD(angle) + (y - by) * dt::SinD(angle);
}

}  // namespace

// Zeroes the whole block, so a fresh object has a density and thickness of 0 until BuildRun copies
// the caller's block in.
CRubConst::CRubConst() : offsetBend(MakeRunOffsetBend()) {
  rectDuct.TakeInsulation();
  roundDuct.TakeInsulation();
  run = EmptyElemData();
  std::memset(&outline, 0, sizeof outline);
}

CRubConst::~CRubConst() { DeleteTrackGroup(); }

// The sum is not brought back into 0..360: last 300 with h 70 gives 390. Going straight on returns
// `last` itself, unchanged, which lets OnMove compare the two headings exactly.
double CRubConst::SnapHeading(double last, double h, int kind) {
  if (kind == kOffset) return last;
  if (h >= 67.5 && h < 180) return last + 90;
  if (h >= 22.5 && h < 67.5) return last + 45;
  if (h >= 180 && h < 292.5) return last - 90;
  if (h >= 292.5 && h < 315.5) return last - 45;
  return last;
}

// The duct of the matching shape does the search on a copy of the run with this run's tolerances.
// The run takes over the result only for a positive answer; otherwise it keeps its values.
int CRubConst::FitCatalogRow(int flag) {
  CConstRect& duct = Duct();
  duct.data = run;
  duct.sizeTolerance = sizeTolerance;
  duct.secondTolerance = secondTolerance;
  const int answer = duct.FitCatalogRow(flag);
  if (answer > 0) run = duct.data;
  return answer;
}

bool CRubConst::ConnectionAccepted(const ParamTest& c) const { return Duct().ConnectionAccepted(c); }

// The host knows only a plain function, so the object travels in the request's libraryObject, set
// in BuildRun. Without a request or an object the answer is 0.
int CRubConst::CallBackC31(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) {
  return dt::Guarded("CRubConst::CallBackC31", 0, [&] {
    auto* self = request ? static_cast<CRubConst*>(request->libraryObject) : nullptr;
    return self ? self->OnRunStep(command, x, y, request, phantom, dynamic) : 0;
  });
}

void CRubConst::SetMenu(int id, dt::RequestInfo* req, void* phantom) {
  menu = id;
  if (!req) return;
  req->menu = ContextMenu(id);
  req->prompt = LibText(kRunPromptNext);
  dt::RequestChanged(*req, phantom);
}

// Blocks in dt::Cursor until the process ends, so the whole state must be set before that call.
// The member `run` is overwritten at once, while the caller's block changes only when building
// succeeds.
bool CRubConst::BuildRun(CElemData& block) {
  run = block;
  pieces.clear();
  points.clear();
  count = 0;
  awaitingFirst = 1;
  firstCall = 1;
  request = dt::RequestInfo{};
  request.title = LibText(kRunTitle);
  request.prompt = LibText(kRunPromptFirst);
  request.cursor = kRunCursor;
  request.callback = &CallBackC31;
  request.libraryObject = this;
  offsetAllowed = 0;
  menu = kRunMenuPoints;
  // S-bends are offered only for rectangular runs with both density and thickness set. The menu
  // shows them from the start only when the command already has elements to join.
  if (!RoundRun() && run.density != 0 && run.thickness != 0) {
    offsetAllowed = ListFileExists(kOffset) && offsetBend->Available() ? 1 : 0;
    if (offsetAllowed && RunElementCount() > 0) menu = kRunMenuWithOffset;
  }
  request.menu = ContextMenu(menu);
  mode = kStraight;
  std::memset(&phantom, 0, sizeof phantom);
  phantom.kind = dt::kPhantomGroupOnly;
  baseX = baseY = heading = 0;
  ClearRunTraces(editingObject != 0);
  NewTrackGroup();
  run.axis = 0;
  double x = 0, y = 0;
  dt::Cursor(request, x, y, &phantom);
  DeletePhantom();
  if (count == 0) {
    // Nothing was recorded: nothing is built and nothing the process drew stays.
    Finish(true);
    return false;
  }
  // The outlines stored during picking go before the real pieces are drawn in their place.
  ClearRunTraces(editingObject != 0);
  CElemData piece = run;
  const bool built = BuildSegments(piece);
  if (CMainVent* c = RunCommand()) c->RebuildConnections();
  if (built) block = piece;
  Finish(false);
  return built;
}

void CRubConst::Finish(bool clearTraces) {
  if (clearTraces) ClearRunTraces(editingObject != 0);
  points.clear();
  DeleteTrackGroup();
}

// The first call, whatever it is, rebuilds the connections of a command that has no elements yet,
// before any handler searches them.
int CRubConst::OnRunStep(int command, double* x, double* y, dt::RequestInfo* req, void* phantomRecord, int dynamic) {
  if (firstCall) {
    firstCall = 0;
    CMainVent* c = RunCommand();
    if (c && c->ElementCount() == 0) c->RebuildConnections();
  }
  if (dynamic) return OnMove(*x, *y, req, phantomRecord);
  if (command != dt::kCommandPick) return OnMenu(command, req, phantomRecord);
  return awaitingFirst ? OnFirstPick(*x, *y, req, phantomRecord) : OnNextPick(*x, *y, req, phantomRecord);
}

int CRubConst::OnMove(double x, double y, dt::RequestInfo* req, void* phantomRecord) {
  if (awaitingFirst) {
    ParamTest c{};
    CMainVent* cmd = RunCommand();
    if (cmd && cmd->FindConnection(c, x, y) && ConnectionAccepted(c) && c.axisCode == 0)
      ShowMarker(c.x, c.y);
    else
      DeletePhantom();
    return 1;
  }
  if (mode == kOffset) {
    // The S-bend shows itself: the outline of a straight segment goes.
    DeleteTrackGroup();
    offsetBend->TrackRun(baseX, baseY, offsetAngle, x, y, req, phantomRecord);
    if (req) dt::RequestChanged(*req, phantomRecord);
    return 1;
  }
  // A run started at a connection keeps that connection's direction for its first segment; a free
  // first segment follows the cursor at any angle.
  if (!(fromConnection && count == 0)) heading = dt::AngleOf(baseX, baseY, x, y);
  bool straightOn = count == 0;
  if (count != 0) {
    heading = SnapHeading(lastHeading, RunRelativeDirection(baseX, baseY, lastHeading, x, y), lastKind);
    straightOn = heading == lastHeading;
  }
  const double along = RunAlongX(baseX, baseY, heading, x, y);
  DeleteTrackGroup();
  // Projects the cursor onto the heading. OnNextPick tests this stored length, not the distance to
  // the cursor itself.
  trackLength = straightOn && along < 0 ? kRunBehindLength : along;
  phantom.kind = dt::kPhantomGroupOnly;
  const dt::reference group = dt::NewGroup(1);
  DrawTrack(baseX, baseY, heading, trackLength, run.conn1.width);
  dt::EndGroup();
  dt::SetPhantomGroup(phantom, group);
  return 1;
}

int CRubConst::OnMenu(int command, dt::RequestInfo* req, void* phantomRecord) {
  switch (command) {
    case kRunCommandPoints:
    case kRunCommandNoOffset:
      mode = kStraight;
      SetMenu(offsetAllowed && offsetReady != 0 ? kRunMenuWithOffset : kRunMenuPoints, req, phantomRecord);
      break;
    case kRunCommandOffset:
      // Any non-zero value passes, including the initial -1, so an S-bend can be chosen before the
      // first pick. OnFirstPick goes back to straight mode if the connection then offers none.
      if (offsetReady != 0) {
        mode = kOffset;
        SetMenu(kRunMenuOffsetMeasuring, req, phantomRecord);
      } else {
        mode = kStraight;
        SetMenu(kRunMenuPoints, req, phantomRecord);
      }
      break;
    default:
      break;
  }
  return 1;
}

// Accepts either a fitting connection or a free start. A rejected pick sets awaitingFirst again
// and returns 1, so the next pick is again treated as the first.
int CRubConst::OnFirstPick(double x, double y, dt::RequestInfo* req, void* phantomRecord) {
  awaitingFirst = 0;
  if (req) req->prompt = LibText(kRunPromptNext);
  ParamTest c{};
  CMainVent* cmd = RunCommand();
  if (cmd && cmd->FindConnection(c, x, y) && ConnectionAccepted(c) && c.axisCode == 0) {
    DeletePhantom();
    fromConnection = 1;
    heading = lastHeading = c.direction;
    x = c.x, y = c.y;
    // The connection's section is only tried here: the old sizes are put back below when the
    // catalogue has no row for it.
    const double w0 = run.conn1.width, h0 = run.conn1.height;
    run.conn1.width = run.conn2.width = c.a;
    run.conn1.height = run.conn2.height = c.b;
    offsetReady = offsetAllowed ? offsetBend->PrepareForRun(c, run) : 0;
    offsetAngle = c.direction;
    bool reported = false;
    if (mode == kOffset && offsetReady == 0) {
      ErrorMsg(kRunNoElementToJoin);
      reported = true;
      mode = kStraight;
      SetMenu(kRunMenuPoints, req, phantomRecord);
    }
    if (FitCatalogAtConnection(c, 1, w0, h0) == 0) {
      run.conn1.width = run.conn2.width = w0;
      run.conn1.height = run.conn2.height = h0;
      if (!reported) ErrorMsg(kRunNoElementToJoin);
      fromConnection = 0;
      awaitingFirst = 1;
      return 1;
    }
    // The larger side decides the orientation: 500 by 300 gives 0, 300 by 500 gives 1. A square
    // 400 by 400 first gets 1 and is then set to 0 by the 0.1 test.
    if (c.b > kRoundBelow) {
      run.orientation = c.a > c.b ? 0 : 1;
      NormalizeSection(run, run.conn1);
      if (std::fabs(run.conn1.width - run.conn1.height) < 0.1) run.orientation = 0;
    }
    run.z = c.z;
  } else if (RunElementCount() > 0 || ActiveViewIsSection()) {
    ErrorMsg(kRunNoSnap);
    awaitingFirst = 1;
    return 1;
  }
  baseX = x, baseY = y;
  // The start goes in once and later points twice, so segment k lies at 2k and 2k + 1. Two
  // segments give S, A, A, B, B: S to A, then A to B, with the last B left over.
  points.push_back({x, y});
  if (req) {
    req->prompt = LibText(kRunPromptNext);
    dt::RequestChanged(*req, phantomRecord);
  }
  count = 0;
  return 1;
}

// Records one segment and moves the base point to its end. An answer of 0 instead of 1 follows a
// recorded segment when density or thickness is 0 or an element is being edited.
int CRubConst::OnNextPick(double x, double y, dt::RequestInfo* req, void* phantomRecord) {
  CParamElem piece;
  std::memset(&piece, 0, sizeof piece);
  if (mode == kOffset) {
    // The objects returned are remembered in traces, so that ClearRunTraces can delete them later.
    for (dt::reference o : offsetBend->FinishRun(piece, req, phantomRecord)) traces.push_back(o);
    piece.type = kOffset;
    NewTrackGroup();
    const dt::MathPoint end = OffsetBendEnd(piece);
    baseX = end.x, baseY = end.y;
    // Makes SnapHeading keep the old heading for the next segment, so that it leaves the S-bend
    // straight on.
    lastKind = kOffset;
    mode = kStraight;
    SetMenu(kRunMenuWithOffset, req, phantomRecord);
  } else {
    if (trackLength < kRunShortestPick) return 1;
    if (!editingObject) {
      StorePhantom();
      NewTrackGroup();
    }
    if (count == 0 && !fromConnection) {
      lastHeading = dt::AngleOf(baseX, baseY, x, y);
      baseX = x, baseY = y;
    } else {
      lastHeading = heading;
      // The pick is dropped onto the heading line, so the recorded segment keeps its exact 45 or
      // 90 degree turn even when the cursor is off that line.
      const dt::MathPoint foot = dt::PerpendicularFoot(x, y, baseX, baseY, heading);
      baseX = foot.x, baseY = foot.y;
    }
    fromConnection = 0;
    offsetAngle = heading;
    lastKind = kStraight;
    piece.type = kStraight;
  }
  point = {baseX, baseY};
  // Both differences must be under 10 for the pick to go unrecorded: 9 and 9 are skipped, 12 and 0
  // are kept.
  if (!points.empty() && std::fabs(baseX - points.back().x) < kRunSamePick && std::fabs(baseY - points.back().y) < kRunSamePick)
    return 1;
  points.push_back(point);
  points.push_back(point);
  pieces.push_back(piece);
  count += 2;
  // A run begun in an empty command had no connection to prepare the S-bend from, so the end of
  // its first segment serves as one.
  if (RunElementCount() == 0 && count == 2 && offsetAllowed) {
    ParamTest end{};
    end.a = run.conn1.width, end.b = run.conn1.height;
    end.direction = heading;
    end.z = run.z;
    offsetReady = offsetBend->PrepareForRun(end, run);
    if (offsetReady != 0) {
      SetMenu(kRunMenuWithOffset, req, phantomRecord);
      offsetAngle = heading;
    }
  }
  if (req) {
    req->prompt = LibText(kRunPromptNext);
    dt::RequestChanged(*req, phantomRecord);
  }
  if (run.density == 0 || run.thickness == 0 || editingObject) return 0;
  mode = kStraight;
  return 1;
}

}  // namespace vent
