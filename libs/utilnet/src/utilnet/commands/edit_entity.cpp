#include "utilnet/commands/edit_entity.h"

#include <cmath>
#include <memory>
#include <vector>

#include "utilnet/commands/library_objects.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/layers.h"
#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "utilnet/items/segment.h"

namespace utilnet {

namespace {

CEditEntity* currentEditEntity = nullptr;

constexpr double kEditFineRadius = 0.5;  // commands 11 and 12 pick points, not objects
constexpr int kEditCursor = 15048;
constexpr int kEditCommunication = 2;

double EditCross(const coord& a, const coord& b) { return a.x * b.y - a.y * b.x; }

// Where the bounded segments a-b and c-d meet (ends included); false when they do not or are parallel.
bool EditSegmentsMeet(const coord& a, const coord& b, const coord& c, const coord& d, coord* at) {
  const coord r = b - a, s = d - c;
  const double den = EditCross(r, s);
  if (std::fabs(den) < 1e-12) return false;
  const coord ac = c - a;
  const double t = EditCross(ac, s) / den, u = EditCross(ac, r) / den;
  constexpr double eps = 1e-9;
  if (t < -eps || t > 1 + eps || u < -eps || u > 1 + eps) return false;
  if (at) *at = {a.x + t * r.x, a.y + t * r.y};
  return true;
}

coord EditProject(const coord& p, const coord& a, const coord& b) {
  const coord d = b - a;
  const double len2 = d.x * d.x + d.y * d.y;
  if (len2 == 0) return a;
  const double t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2;
  return {a.x + t * d.x, a.y + t * d.y};
}

bool EditCommunicationPicked(const CEditEntity& e) { return e.foundKind == kEditCommunication && e.foundObject != 0; }

// Draws the new communications; all or none: what was made is deleted again when one fails.
bool EditMakeAll(std::vector<std::unique_ptr<CSegment>>& parts, dt::reference view) {
  std::vector<dt::reference> made;
  for (auto& part : parts) {
    part->object = view;  // drawn in the old one's view
    const dt::reference m = part->CreateMacro(false);
    if (m == 0 || m == view) {
      for (const dt::reference o : made) dt::DeleteObj(o);
      part->object = 0;
      return false;
    }
    made.push_back(m);
  }
  return true;
}

}  // namespace

bool OutlineHolds(const coord corners[4], const coord& p) {
  coord middle;
  if (!EditSegmentsMeet(corners[0], corners[3], corners[1], corners[2], &middle)) return false;
  const int sides[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
  for (const auto& side : sides) {
    const coord& a = corners[side[0]];
    const coord& b = corners[side[1]];
    if (EditSegmentsMeet(middle, p, a, b, nullptr) && DistanceToSegment(p, a, b) >= kTolerance) return false;
  }
  return true;
}

CEditEntity::CEditEntity(int cmd) : command(cmd) {
  Reset();
  currentEditEntity = this;
}

CEditEntity::~CEditEntity() {
  if (currentEditEntity == this) currentEditEntity = nullptr;
}

void CEditEntity::Reset() {
  foundKind = -1;
  wantedKind = -1;
  foundObject = 0;
  firstNew = secondNew = 0;
  found = false;
}

int CEditEntity::Find(const std::string& prompt) {
  // The host keeps no snap settings of its own yet, so none are set aside around the pick.
  dt::RequestInfo request;
  request.prompt = prompt;
  if (command != cmd::kBreak && command != cmd::kJoin) request.cursor = std::to_string(kEditCursor);
  request.callback = &EditEntityCallBackFind;
  request.extra = 1;
  currentEditEntity = this;
  double x = 0, y = 0;
  dt::Cursor(request, x, y, nullptr);
  return found ? foundKind : -1;
}

int CEditEntity::OnPick(double x, double y, int dynamic) {
  if (dynamic != 0) return 1;
  const double radius = command == cmd::kBreak || command == cmd::kJoin ? kEditFineRadius : dt::PickAperture();
  const dt::reference object = dt::FindObjectNear(x, y, radius);
  if (object == 0) return 1;
  const int kind = GetObjectCommand(object, -1);
  // A text, an element or another library's object is not what is asked for: pick again.
  if (kind == -1 || (wantedKind != -1 && wantedKind != kind)) return 1;
  foundKind = kind;
  foundObject = object;
  // The piece is found in the communication's own view.
  pickPoint = {x, y};
  dt::PointInView(dt::CurrentView(), dt::ObjectView(object), pickPoint.x, pickPoint.y);
  found = true;
  return 0;
}

int EditEntityCallBackFind(int, double* x, double* y, dt::RequestInfo*, void*, int dynamic) {
  if (!currentEditEntity || !x || !y) return 1;
  return currentEditEntity->OnPick(*x, *y, dynamic);
}

int CEditEntity::FindPiece(coord& projected, const CSegment& communication) const {
  const auto& pieces = communication.segPar.pieces;
  int result = -1;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (OutlineHolds(pieces[i].corners.data(), pickPoint)) result = static_cast<int>(i);
  }
  if (result >= 0) {
    const CElementLine& piece = pieces[static_cast<std::size_t>(result)];
    projected = EditProject(pickPoint, piece.start.pos, piece.end.pos);
  }
  return result;
}

void CEditEntity::SplitIntoSegments() {
  for (;;) {
    found = false;
    const int layer = dt::CurrentLayerNumber();
    wantedKind = kEditCommunication;
    if (Find(LoadStr(ids::kPromptSplit)) != kEditCommunication || foundObject == 0) return;
    const CSegment whole(foundObject);
    if (whole.Object() == 0 || whole.segPar.pieces.size() < 2) continue;
    std::vector<std::unique_ptr<CSegment>> parts;
    for (const CElementLine& piece : whole.segPar.pieces) {
      auto part = std::make_unique<CSegment>(0);
      part->segPar.CopyParameters(whole.segPar);
      part->segPar.pieces = {piece};  // identities and links kept: the parts stay connected
      part->segPar.RecomputeJoints();
      parts.push_back(std::move(part));
    }
    // The old communication goes only when every part exists.
    if (EditMakeAll(parts, whole.Object())) dt::DeleteObj(whole.Object());
    if (layer >= 0) dt::MakeLayerCurrent(layer, 0, 0, {});
  }
}

void CEditEntity::BreakAtPoint(bool interactive, int connectKind) {
  do {
    found = false;
    wantedKind = kEditCommunication;
    foundKind = -1;
    if (interactive) {
      Find(LoadStr(ids::kPromptBreak));
    } else {
      foundKind = kEditCommunication;
    }
    if (!EditCommunicationPicked(*this)) return;
    BreakOnce(connectKind);
  } while (interactive);
}

bool CEditEntity::BreakOnce(int connectKind) {
  CSegment whole(foundObject);
  const auto& pieces = whole.segPar.pieces;
  const int n = static_cast<int>(pieces.size());
  if (whole.Object() == 0 || n == 0) return false;
  const coord p = pickPoint;
  // A point on the communication's outer faces is no break.
  if (DistanceToSegment(p, pieces.front().corners[0], pieces.front().corners[1]) < kTolerance ||
      DistanceToSegment(p, pieces.back().corners[2], pieces.back().corners[3]) < kTolerance)
    return false;
  coord onAxis;
  const int k = FindPiece(onAxis, whole);
  if (k < 0) return false;

  // The neighbours let go of the old ends first; the parts are made from what is left.
  whole.ConnectEnds(false, -1);
  const CElementLine broken = whole.segPar.pieces[static_cast<std::size_t>(k)];

  auto first = std::make_unique<CSegment>(0);
  first->segPar.CopyParameters(whole.segPar);
  auto& a = first->segPar.pieces;
  a.assign(whole.segPar.pieces.begin(), whole.segPar.pieces.begin() + k);
  if (!a.empty()) a.back().end.link = Guid{};
  CElementLine n1;
  n1.state = broken.state;
  n1.start.pos = broken.start.pos;
  n1.start.z = n1.end.z = broken.start.z;
  n1.end.pos = onAxis;
  n1.Recompute();
  if (n1.planLength != 0) {
    if (!a.empty()) a.back().end.Connect(n1.start);
    a.push_back(n1);
  }
  first->segPar.RecomputeJoints();

  auto second = std::make_unique<CSegment>(0);
  second->segPar.CopyParameters(whole.segPar);
  auto& b = second->segPar.pieces;
  CElementLine n2;
  n2.state = broken.state;
  n2.start.pos = onAxis;
  n2.start.z = n2.end.z = broken.end.z;
  n2.end.pos = broken.end.pos;
  n2.Recompute();
  if (n2.planLength != 0) b.push_back(n2);
  for (int i = k + 1; i < n; ++i) {
    b.push_back(whole.segPar.pieces[static_cast<std::size_t>(i)]);
    if (i == k + 1 && b.size() > 1) {
      b.back().start.link = Guid{};
      b[b.size() - 2].end.Connect(b.back().start);
    }
  }
  second->segPar.RecomputeJoints();
  if (!a.empty() && !b.empty()) {
    a.back().end.Connect(b.front().start);
    first->segPar.RecomputeJoints();
    second->segPar.RecomputeJoints();
  }

  const bool hasFirst = !a.empty(), hasSecond = !b.empty();
  std::vector<std::unique_ptr<CSegment>> parts;
  if (hasFirst) parts.push_back(std::move(first));
  if (hasSecond) parts.push_back(std::move(second));
  if (parts.empty() || !EditMakeAll(parts, whole.Object())) {
    whole.ConnectEnds(true, -1);  // the pipe stays whole and connected
    return false;
  }
  dt::DeleteObj(whole.Object());
  for (auto& part : parts) {
    if (!part->ConnectEnds(true, connectKind)) continue;
    const dt::reference old = part->Object();
    part->CreateMacro(false);  // drawn again with the cuts of its new connections
    if (old != part->Object()) dt::DeleteObj(old);
  }
  firstNew = hasFirst ? parts.front()->Object() : 0;
  secondNew = hasSecond ? parts.back()->Object() : 0;
  return true;
}

}  // namespace utilnet
