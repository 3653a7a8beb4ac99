/*
 * Implements the segment item: it loads its parameters from a host object, joins or releases its
 * outer ends with neighbours, and stores or redraws the result. segPar holds the segment's pieces,
 * `current` the piece still being entered. ConnectEnds and UpdateNeighbour look up the item at an
 * end's position and call its ConnectPoint, FitJoint or DisconnectPoint; these change the
 * neighbour's end and, through the passed point and pointer, the caller's end as well. After such
 * a call both items need Recompute and then storing or redrawing. Angles are in degrees.
 */
#include "utilnet/items/segment.h"

#include <cmath>

#include "utilnet/commands/library_objects.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/object_events.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/draw.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/view_params.h"
#include "utilnet/items/panel_ids.h"
#include "platform/module.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {

namespace {

namespace app7 = dt::app7;
namespace com = dt::com;

constexpr int kSegStoreFlags = 2;
constexpr int kSegHelpTopic = 2;

bool SegSamePlace(const C2DPoint& a, const C2DPoint& b) { return a.pos == b.pos; }

// θ − a is a real turn: neither straight on nor straight back.
bool SegTurns(double difference) {
  // The sign and whole turns are dropped first: -270 becomes 270, a turn, while 540 becomes 180,
  // straight back. The test against 360 catches values just short of a full turn, which fmod
  // leaves near 360 instead of 0.
  const double d = std::fmod(std::fabs(difference), 360.0);
  return std::fabs(d) > 1e-6 && std::fabs(d - 180) > 1e-6 && std::fabs(d - 360) > 1e-6;
}

}  // namespace

// Numbers rise by 3 for each mode from 9219, so mode 3 gives 9228; mode 0 and unknown modes get
// 9219.
int CInputState::ModeButtonId(int mode) {
  switch (mode) {
    case 1: return 9222;
    case 2: return 9225;
    case 3: return 9228;
    case 4: return 9231;
    case 5: return 9234;
    case 6: return 9237;
    case 7: return 9240;
    case 8: return 9243;
    default: return 9219;
  }
}

// A zero reference gives a new segment with default parameters. Otherwise the stored parameters
// are loaded, and if that fails `object` becomes 0, so callers have to test Object() before they
// use the item.
CSegment::CSegment(dt::reference hostObject) : CBaseItem(0, kSegmentKind) {
  CSegment::Init();
  kind = kSegmentKind;
  object = hostObject;
  if (object == 0) {
    segPar.SetDefaults();
    CSegment::Init();  // the defaults take the current system's maps again
    kind = kSegmentKind;
    return;
  }
  if (LoadParameters()) {
    IsEditing = true;
    segPar.ResolveStyles();
    TakeFrameMissed();
  } else {
    object = 0;
  }
}

CSegment::~CSegment() { ReleaseSegmentControls(); }

void CSegment::Init() {
  CBaseItem::Init();
  ReleaseSegmentControls();
  // Base-class code reaches the parameters through `par`, such as the leaders' comments and the
  // annotation layer, so it must point at this segment's own set.
  par = &segPar;
  hotKind = hotIndex = 0;
  offsetAngle = offsetValue = 0;
  current.Init();
  request.callback = &SegmentCallBackP;
  if (CSystemProp* system = Settings().CurrentSystem()) {
    segPar.paramMap = system->GetParamMap(kSegmentKind);
    segPar.specMap = system->GetSpcMap(kSegmentKind);
  }
  segPar.ReadDisplayName();
}

void CSegment::ReleaseSegmentControls() {
  for (auto* c : {&startXCtl, &startYCtl, &endXCtl, &endYCtl, &angleCtl, &indentCtl, &actualLengthCtl, &specLengthCtl,
                  &currentLengthCtl, &lengthIncrementCtl, &newLengthCtl, &offsetCtl, &lengthCtl})
    c->Reset();
  displayModeGroup.Reset();
  creationModeGroup.Reset();
  specLengthCheck.Reset();
}

void CSegment::ReleaseControls() {
  CBaseItem::ReleaseControls();
  ReleaseSegmentControls();
}

void CSegment::ShowHelp() { ShowHelpTopic(kSegHelpTopic); }

void CSegment::RefreshPhantom() {
  // Until there is a piece or a given start or end, there is nothing to show and the phantom stays
  // as it is.
  if (segPar.pieces.empty() && !input.startGiven && !input.endGiven) return;
  dt::reference group = dt::PhantomGroup(phantom);
  MakePhantomGroup(group);
  dt::SetPhantomGroup(phantom, group);
}

void CSegment::StoreParameters() {
  if (object == 0) return;
  const std::vector<std::uint8_t> bytes = segPar.Store();
  dt::SetMacroParam(object, bytes.data(), static_cast<int>(bytes.size()), LibraryModulePath(), LoadStr(ids::kLibraryTitle),
                    cmd::kSegment, kSegStoreFlags);
}

void CSegment::ApplySettings() {
  CBaseItem::ApplySettings();
  if (const CSystemProp* system = Settings().CurrentSystem()) segPar.displayMode = system->displayMode;
  if (displayModeGroup) {
    // The position in this array is the display mode, so the order must follow the mode values.
    const int ids[] = {panel::kModeSingleLine, panel::kModeGeneratrices, panel::kModeWithAxis};
    for (int mode = 0; mode < 3; ++mode)
      com::Check(app7::kIidButtonControl, displayModeGroup->SetItemChecked(ids[mode], segPar.displayMode == mode));
  }
}

bool CSegment::ShowOffsetPanel() {
  if (!MakePanel(panel::kOffsetPanel, {{{panel::kPageCommunication, true, true}, {}}})) return false;
  return true;
}

void CSegment::DrawPhantom() {
  for (const CElementLine& piece : segPar.pieces) segPar.DrawPieceQuick(piece);
  // While a stored segment is edited its pieces are the whole drawing; `current` belongs to the
  // input of a new one.
  if (!IsEditing) segPar.DrawPieceQuick(current);
}

// The result points into segPar.pieces, so do not keep it across a change of that list. Null means
// that no piece has the id.
C2DPoint* CSegment::FindPoint(const Guid& id) {
  for (CElementLine& piece : segPar.pieces) {
    if (piece.start.id == id) return &piece.start;
    if (piece.end.id == id) return &piece.end;
  }
  return nullptr;
}

// Sets only the cut angles where `point` meets an outer end; links stay untouched. `a` is the
// angle of the other item's piece, and otherIsStart tells which end of that piece `point` is.
void CSegment::FitJoint(C2DPoint& point, double a, bool otherIsStart, double* otherCut) {
  if (segPar.pieces.empty() || !otherCut) return;
  CElementLine& first = segPar.pieces.front();
  if (SegSamePlace(point, first.start) && point.z == first.start.z && !first.IsVertical() && SegTurns(first.angle - a)) {
    if (!otherIsStart) {
      // Start against end: both pieces run the same way round the joint and share half the turn.
      // With first.angle 90 and a 0 both cuts are 45. Start against start, one piece counts as
      // reversed, hence the 180 and the opposite signs: -45 here and 45 for the other.
      first.start.cutAngle = (first.angle - a) / 2;
      *otherCut = first.start.cutAngle;
    } else {
      first.start.cutAngle = (first.angle - a - 180) / 2;
      *otherCut = -first.start.cutAngle;
    }
  }
  CElementLine& last = segPar.pieces.back();
  if (SegSamePlace(point, last.end) && point.z == last.end.z && !last.IsVertical() && SegTurns(last.angle - a)) {
    if (!otherIsStart) {
      last.end.cutAngle = (a - last.angle - 180) / 2;
      *otherCut = -last.end.cutAngle;
    } else {
      last.end.cutAngle = (a - last.angle) / 2;
      *otherCut = last.end.cutAngle;
    }
  }
}

bool CSegment::ConnectPoint(C2DPoint& point, double a, double level, bool otherIsStart, bool noCut, double* otherCut) {
  if (segPar.pieces.empty()) return false;
  bool answer = false;
  const auto join = [&](SegPt& end, const CElementLine& piece, bool atStart) {
    // Heights are relative to each item's level, so the sums are compared: z 0 at level 3000 meets
    // z 3000 at level 0. The comparison is exact.
    if (!SegSamePlace(point, end) || point.z + level != end.z + Level()) return;
    if (!end.Connect(point)) {
      answer = false;
      return;
    }
    answer = true;
    // The link is already made at this step; a vertical piece, a straight run or noCut just leaves
    // both cut angles as they were.
    if (piece.IsVertical() || !otherCut || noCut || !SegTurns(piece.angle - a)) return;
    if (atStart) {
      // These are the formulas of FitJoint; a change to one has to be made in the other, or a
      // joint would change its cut when it is refitted.
      end.cutAngle = otherIsStart ? (piece.angle - a - 180) / 2 : (piece.angle - a) / 2;
      *otherCut = otherIsStart ? -end.cutAngle : end.cutAngle;
    } else {
      end.cutAngle = otherIsStart ? (a - piece.angle) / 2 : (a - piece.angle - 180) / 2;
      *otherCut = otherIsStart ? end.cutAngle : -end.cutAngle;
    }
  };
  join(segPar.pieces.front().start, segPar.pieces.front(), true);
  join(segPar.pieces.back().end, segPar.pieces.back(), false);
  return answer;
}

bool CSegment::DisconnectPoint(C2DPoint& point, double* otherCut) {
  if (segPar.pieces.empty()) return false;
  bool answer = false;
  for (SegPt* end : {&segPar.pieces.front().start, &segPar.pieces.back().end}) {
    // Disconnect clears the links only if both points name each other, and only then do both cuts
    // go back to 0.
    if (end->link == point.id && end->Disconnect(point)) {
      end->cutAngle = 0;
      if (otherCut) *otherCut = 0;
      answer = true;
    }
  }
  return answer;
}

bool CSegment::ConnectEnds(bool connect, int wantedKind) {
  if (segPar.pieces.empty()) return false;
  bool changed = false;
  for (const bool atStart : {true, false}) {
    CElementLine& piece = atStart ? segPar.pieces.front() : segPar.pieces.back();
    SegPt& end = atStart ? piece.start : piece.end;
    // Connecting looks at free ends only, releasing at linked ends only.
    if (connect != end.IsFree()) continue;
    dt::reference found = 0;
    const int foundKind = FindItemAt(found, end.pos, wantedKind);
    if (found == 0 || foundKind == -1) continue;
    // A neighbour the host changed whose notice has yet to come is joined when it comes: its stored
    // points are still the ones before the change (a run on a mirror's line would match them).
    if (connect && AwaitsNotice(found)) continue;
    if (const auto other = CreateItem(foundKind, found)) {
      // The neighbour gets this end and the address of its cut angle, so one call updates both
      // sides of the joint. atStart goes in as otherIsStart, since for the neighbour this segment
      // is the other one.
      const bool answered = connect ? other->ConnectPoint(end, piece.angle, Level(), atStart, piece.IsVertical(),
                                                          &end.cutAngle)
                                    : other->DisconnectPoint(end, &end.cutAngle);
      if (answered) {
        other->MarkChanged();
        changed = true;
      }
    }
  }
  // A free end has no joint to fit, so a cut left on it is cleared; that alone makes the method
  // store the segment and return true.
  for (SegPt* end : {&segPar.pieces.front().start, &segPar.pieces.back().end}) {
    if (end->IsFree() && end->cutAngle != 0) {
      end->cutAngle = 0;
      changed = true;
    }
  }
  if (changed) {
    Recompute();
    StoreParameters();
  }
  return changed;
}

void CSegment::UpdateNeighbour(SegPt& point, int pieceIndex, double level, bool connect, bool isStart) {
  if (segPar.pieces.empty() || pieceIndex < 0 || pieceIndex >= static_cast<int>(segPar.pieces.size())) return;
  const CElementLine& piece = segPar.pieces[static_cast<std::size_t>(pieceIndex)];
  bool done = false;
  std::vector<std::unique_ptr<CBaseItem>> touched;
  dt::reference found = 0;
  const int foundKind = FindItemAt(found, point.pos, -1);
  if (found != 0 && foundKind != -1) {
    if (auto other = CreateItem(foundKind, found)) {
      done = connect ? other->ConnectPoint(point, piece.angle, level, isStart, piece.IsVertical(), &point.cutAngle)
                     : other->DisconnectPoint(point, &point.cutAngle);
      touched.push_back(std::move(other));
    }
  }
  // With a single piece both ends share one angle, so a change at this end alters the joint at the
  // other end too. That joint only gets new cuts; its link stays.
  if (segPar.pieces.size() == 1) {
    CElementLine& only = segPar.pieces.front();
    SegPt& otherEnd = isStart ? only.end : only.start;
    if (!otherEnd.IsFree()) {
      dt::reference at = 0;
      const int atKind = FindItemAt(at, otherEnd.pos, -1);
      if (at != 0 && atKind != -1) {
        if (auto other = CreateItem(atKind, at)) {
          other->FitJoint(otherEnd, only.angle, !isStart, &otherEnd.cutAngle);
          touched.push_back(std::move(other));
          done = true;
        }
      }
    }
  }
  CElementLine& first = segPar.pieces.front();
  CElementLine& last = segPar.pieces.back();
  // The run closes on itself: its two outer ends link to each other by id and share one cut, as
  // when an end meets a start in FitJoint. With first.angle 90 and last.angle 0 it is 45.
  if (last.end.pos == first.start.pos && last.end.z == first.start.z) {
    if (!connect) {
      first.start.link = Guid{};
      last.end.link = Guid{};
    } else {
      first.start.link = last.end.id;
      last.end.link = first.start.id;
      first.start.cutAngle = last.end.cutAngle = (first.angle - last.angle) / 2;
    }
    done = true;
  }
  if (done) {
    Recompute();
    RedrawInPlace(false);
    for (const auto& item : touched) {
      if (item->kind != kSegmentKind || item->Object() == 0) continue;
      item->Recompute();
      // The reference is taken before CreateMacro runs, because ReplaceObject needs the object
      // that the new drawing replaces.
      const dt::reference previous = item->Object();
      item->CreateMacro(false);
      item->ReplaceObject(previous);
    }
  }
  touched.clear();
  dt::RefreshDocument();
}

bool CSegment::IsSameItem(dt::reference hostObject) {
  if (hostObject == 0) return false;
  if (hostObject == object) return true;
  if (GetObjectCommand(hostObject, cmd::kSegment) != cmd::kSegment) return false;
  // Different references can still stand for one segment, so the other one is loaded and the
  // stored ids are compared. This costs a full read and therefore comes after the cheaper tests;
  // an unreadable object counts as different.
  const CSegment other(hostObject);
  return other.Object() != 0 && other.segPar.id == segPar.id;
}

bool CSegment::ChooseFromCatalog() { return SelectFromCatalog(1); }

dt::reference CSegment::Draw(bool temporary) { return segPar.Draw(temporary); }

// Draws a sample 40 long: generatrices at 3 and -3, the axis or the single line at 0. The mode
// with an axis falls through and so gets three lines.
dt::reference CSegment::UpdatePreview() {
  const dt::reference group = dt::NewGroup(1);
  (void)group;
  const CDisplayStyle& styles = segPar.documentStyle;
  switch (segPar.displayMode) {
    case kGeneratricesWithAxis:
      dt::LineSeg(0, 0, 40, 0, styles.axisStyle);
      [[fallthrough]];
    case kGeneratrices:
      dt::LineSeg(0, 3, 40, 3, styles.generatrixStyle);
      dt::LineSeg(0, -3, 40, -3, styles.generatrixStyle);
      break;
    default:
      dt::LineSeg(0, 0, 40, 0, styles.singleLineStyle);
      break;
  }
  return dt::EndGroup();
}

void CSegment::ShowPreview() {
  const dt::reference group = UpdatePreview();
  if (!group || !fourth) return;
  libkit::ComPtr<app7::IPreviewControl> preview = fourth.Query<app7::IPreviewControl>();
  if (preview) com::Check(app7::kIidPreviewControl, preview->SetShown(group));
}

void CSegment::Rebuild() {
  if (object == 0) return;  // an unreadable block is left as it is
  const dt::reference old = object;
  CreateMacro(false);
  // The pipe drawn anew keeps its specification objects, as an edited one does.
  ReplaceObject(old);
}

// Run this after cut angles or links change and before storing or drawing. `current` is recomputed
// before its outline is built from the diameter; for the stored pieces the joints are worked out
// again.
void CSegment::Recompute() {
  current.Recompute();
  current.BuildOutline(segPar.diameter);
  segPar.RecomputeJoints();
}

}  // namespace utilnet
