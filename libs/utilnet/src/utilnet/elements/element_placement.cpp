// The element's placement callback: free placement, and the insertion into a communication that
// turns the element along the piece under the cursor and cuts the pipe at its taps.

#include <algorithm>
#include <cmath>
#include <memory>

#include "utilnet/commands/edit_entity.h"
#include "utilnet/elements/element.h"
#include "utilnet/elements/element_ids.h"
#include "utilnet/elements/update_lock.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "hostapi/boundary.h"
#include "hostapi/fragments.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/macro_edit.h"
#include "hostapi/processes.h"
#include "hostapi/view_params.h"
#include "utilnet/items/segment.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

constexpr int kPlaceCommunication = 2;
constexpr int kPlaceAnyKind = -1;
constexpr double kPlaceAxisLimit = 360;
constexpr double kPlaceTapAxisLimit = 180;

coord PlaceScaled(coord p, double h, bool simplified) { return simplified ? p * coord(1 / h, 1 / h) : p; }

// Whether some piece of the communication on the object holds the point.
bool PlaceHolds(dt::reference communication, const coord& p) {
  if (communication == 0 || !dt::ExistObj(communication)) return false;
  CSegment s(communication);
  CEditEntity probe(0);
  probe.pickPoint = p;
  coord projected;
  return probe.FindPiece(projected, s) >= 0;
}

// Whether both tap points lie on the straight run of the communication through the piece (that
// piece and its neighbours along the same axis line), clear of the mitres at its ends: a tap inside
// a bend's mitre would leave a stub whose inner side runs backwards.
bool TapsOnStraightRun(const CSegmentPar& communication, int piece, const coord& p1, const coord& p2) {
  const auto& pieces = communication.pieces;
  const CElementLine& axis = pieces[static_cast<std::size_t>(piece)];
  const auto onAxis = [&](std::size_t i) {
    const CElementLine& p = pieces[i];
    return !p.IsVertical() && axis.IsOnAxisLine(p.start.pos) && axis.IsOnAxisLine(p.end.pos);
  };
  std::size_t first = static_cast<std::size_t>(piece), last = first;
  while (first > 0 && onAxis(first - 1)) --first;
  while (last + 1 < pieces.size() && onAxis(last + 1)) ++last;
  const auto held = [&](const coord& p) {
    for (std::size_t i = first; i <= last; ++i)
      if (OutlineHolds(pieces[i].corners.data(), p)) return true;
    return false;
  };
  if (!held(p1) || !held(p2)) return false;
  // Along the run's axis: the outline is straight from the start's corner farther in to the end's
  // corner farther in.
  const CElementLine& head = pieces[first];
  const CElementLine& tail = pieces[last];
  const coord origin = head.start.pos;
  const coord u = coord(CosDeg(head.angle), SinDeg(head.angle));
  const auto along = [&](const coord& p) { return (p.x - origin.x) * u.x + (p.y - origin.y) * u.y; };
  const double from = std::max(along(head.corners[0]), along(head.corners[1]));
  const double to = std::min(along(tail.corners[2]), along(tail.corners[3]));
  const auto clear = [&](const coord& p) {
    const double t = along(p);
    return t >= from - kTolerance && t <= to + kTolerance;
  };
  return clear(p1) && clear(p2);
}

}  // namespace

double RotationToPiece(double pieceAngle, double axisAngle) { return FoldAngle(pieceAngle - axisAngle); }

coord CElement::BasePoint() const {
  if (elemPar.featurePoints.empty()) return {};
  const std::size_t i = static_cast<std::size_t>(baseIndex) < elemPar.featurePoints.size() ? static_cast<std::size_t>(baseIndex) : 0;
  return elemPar.featurePoints[i].pos;
}

void CElement::NextBasePoint() {
  const int n = static_cast<int>(elemPar.featurePoints.size());
  if (n == 0) return;
  const coord before = BasePoint();
  baseIndex = (baseIndex + 1) % n;
  const coord offset = (BasePoint() - before).LocalToGlobal({}, elemPar.rotation);
  phantom.x += offset.x;
  phantom.y += offset.y;
  dt::RequestChanged(request, &phantom);
  dt::RefreshDocument();
}

int CElement::OnPlacement(int command, double& x, double& y, double& angle, int dynamic) {
  if (repeatPlacement) return 0;  // a new mode was chosen: the process starts again
  // Without a drawing of the catalogue nothing is placed.
  if (dynamic == 0 && command == dt::kCommandPick && !dt::ExistFragmentInLibrary(FragmentPath())) return 1;
  if (placementMode == kPlacementInsert) return PlaceInserted(x, y, command, dynamic);
  return PlaceFree(x, y, angle, command, dynamic);
}

int CElement::PlaceInserted(double& x, double& y, int command, int dynamic) {
  const double h = CBasePar::ViewScale(object);
  const coord b = BasePoint();
  const bool simplified = elemPar.simplified != 0;
  CEditEntity edit(0);
  edit.pickPoint = {x, y};
  coord a;
  if (dynamic != 0) {
    dt::reference found = 0;
    if (FindItemAt(found, edit.pickPoint, kPlaceAnyKind) == kPlaceCommunication) {
      // The cursor stays on one communication most of the time: it is read again only when another
      // is under the cursor.
      if (found != lastCommunication || !lastSegment) {
        lastCommunication = found;
        lastSegment = std::make_unique<CSegment>(found);
      }
      lastPiece = edit.FindPiece(a, *lastSegment);
      if (lastPiece >= 0 && std::fabs(elemPar.axisAngle) < kPlaceAxisLimit) {
        const double pieceAngle = lastSegment->segPar.pieces[static_cast<std::size_t>(lastPiece)].angle;
        dt::RotateObj(elementGroup, b.x, b.y, -elemPar.rotation);
        elemPar.rotation = RotationToPiece(pieceAngle, elemPar.axisAngle);
        dt::RotateObj(elementGroup, b.x, b.y, elemPar.rotation);
      }
    } else {
      lastCommunication = 0;
      lastSegment.reset();
      lastPiece = -1;
      if (elemPar.rotation != 0) {
        dt::RotateObj(elementGroup, b.x, b.y, -elemPar.rotation);
        elemPar.rotation = 0;
      }
    }
    return 1;
  }
  if (command != dt::kCommandPick) return 1;
  lastCommunication = 0;
  lastSegment.reset();
  lastPiece = -1;

  // A fixed point: snapped onto the piece under it, the element made, the pipe cut at its taps.
  std::unique_ptr<CSegment> communication;
  dt::reference found = 0;
  int pickPiece = -1;
  if (FindItemAt(found, edit.pickPoint, kPlaceAnyKind) == kPlaceCommunication) {
    communication = std::make_unique<CSegment>(found);
    pickPiece = edit.FindPiece(a, *communication);
  }
  const int n = static_cast<int>(elemPar.featurePoints.size());
  // Beside the pipe's outline nothing is cut.
  const bool cuts = communication && pickPiece >= 0 && firstTap >= 0 && firstTap < n && secondTap >= 0 &&
                    secondTap < n && std::fabs(elemPar.axisAngle) <= kPlaceTapAxisLimit;
  const double rotation = FoldAngle(elemPar.rotation);
  const coord at = pickPiece >= 0 ? a : coord{x, y};
  coord p1, p2, m;
  if (cuts) {
    const coord e{-b.x, -b.y};
    p1 = PlaceScaled(elemPar.featurePoints[static_cast<std::size_t>(firstTap)].pos + e, h, simplified);
    p2 = PlaceScaled(elemPar.featurePoints[static_cast<std::size_t>(secondTap)].pos + e, h, simplified);
    m = (p1 + p2) * coord(0.5, 0.5);
    p1 = p1.LocalToGlobal(at, rotation);
    p2 = p2.LocalToGlobal(at, rotation);
    m = m.LocalToGlobal(at, rotation);
    // Cutting at a tap off the straight run under the element would take the pipe beyond it (past
    // a corner, over an end): such an element does not fit there and is not placed.
    if (!TapsOnStraightRun(communication->segPar, pickPiece, p1, p2)) {
      LibMessageId(element::kNoRoomOnPiece, ui::MB_ICONWARNING);
      return 1;
    }
  }
  if (pickPiece >= 0) {
    x = a.x;
    y = a.y;
  }
  // The drawing goes into the macro unturned: the macro's placement turns it.
  dt::RotateObj(elementGroup, b.x, b.y, -elemPar.rotation);
  elemPar.rotation = rotation;
  elemPar.basePoint.pos = {x, y};
  elemPar.angle = elemPar.rotation;
  object = 0;
  CreateMacro(true);
  UpdateLockScope lock;
  phantom.x = b.x;
  phantom.y = b.y;
  coord d{-b.x, -b.y};
  if (simplified) {
    d = d * coord(1 / h, 1 / h);
    if (dt::Mtr(0, 0, 0, 1 / h)) {
      dt::TransformObj(object);
      dt::DeleteMtr();
    }
  }
  const coord origin = d.LocalToGlobal(at, elemPar.rotation);
  lock.Release();
  if (cuts) {
    CEditEntity onPiece(0);
    onPiece.Reset();
    onPiece.pickPoint = at;
    coord projected;
    const int piece = onPiece.FindPiece(projected, *communication);
    if (piece >= 0) {
      elemPar.basePoint.pos = projected;
      elemPar.basePoint.z = communication->segPar.pieces[static_cast<std::size_t>(piece)].start.z + communication->Level();
      StoreParameters();
    }
    const dt::reference cutFirst = found;
    edit.pickPoint = p1;
    edit.foundObject = found;
    edit.foundKind = kPlaceCommunication;
    edit.BreakAtPoint(false, kPlaceCommunication);
    edit.pickPoint = p2;
    const dt::reference firstParts[2] = {edit.firstNew, edit.secondNew};
    bool held = false;
    for (const dt::reference part : firstParts) {
      if (PlaceHolds(part, p2)) {
        edit.foundObject = part;
        held = true;
        break;
      }
    }
    if (held) {
      edit.BreakAtPoint(false, kPlaceCommunication);
    } else if (dt::ExistObj(cutFirst)) {
      edit.foundObject = cutFirst;
      edit.BreakAtPoint(false, kPlaceCommunication);
    }
    // The part between the taps goes.
    for (const dt::reference part : {edit.firstNew, edit.secondNew}) {
      if (!PlaceHolds(part, m)) continue;
      CSegment middle(part);
      middle.ConnectEnds(false, -1);
      dt::DeleteObj(part);
    }
  }
  dt::SetMacroPlacement(object, origin.x, origin.y, elemPar.angle, dt::kPlaceAbsolute);
  if (dt::MacroUnderEdit() != 0) dt::PutInPlaceOfEdited(object);
  dt::RefreshDocument();
  elemPar.rotation = 0;
  TakeDrawing();
  dt::SetPhantomGroup(phantom, elementGroup);
  return cancelPressed || IsEditing ? 0 : 1;
}

int CElement::PlaceFree(double x, double y, double angle, int command, int dynamic) {
  if (dynamic != 0 || command != dt::kCommandPick) return 1;
  const double h = CBasePar::ViewScale(object);
  const coord b = BasePoint();
  elemPar.basePoint.pos = {x, y};
  elemPar.angle = angle;
  object = 0;
  CreateMacro(true);
  UpdateLockScope lock;
  phantom.x = b.x;
  phantom.y = b.y;
  coord d{-b.x, -b.y};
  if (elemPar.simplified) {
    d = d * coord(1 / h, 1 / h);
    if (dt::Mtr(0, 0, 0, 1 / h)) {
      dt::TransformObj(object);
      dt::DeleteMtr();
    }
  }
  const coord origin = d.LocalToGlobal({x, y}, angle);
  dt::SetMacroPlacement(object, origin.x, origin.y, angle, dt::kPlaceAbsolute);
  // An element placed again takes the edited one's place: its specification objects (and attributes)
  // follow the new macro, the old one goes.
  if (dt::MacroUnderEdit() != 0) dt::PutInPlaceOfEdited(object);
  lock.Release();
  TakeDrawing();
  dt::SetPhantomGroup(phantom, elementGroup);
  return cancelPressed || IsEditing ? 0 : 1;
}

int ElementCallBackP(int command, double* x, double* y, double* angle, dt::RequestInfo*, void*, int dynamic) {
  return dt::Guarded("CElement::CallBackP", 0, [&] {
    auto* e = dynamic_cast<CElement*>(Library().currentItem);
    if (!e || !x || !y) return dynamic;
    double unused = 0;
    return e->OnPlacement(command, *x, *y, angle ? *angle : unused, dynamic);
  });
}

}  // namespace utilnet
