// Building a recorded duct run: straight pieces, a bend at every corner, the S-bends, and the
// outlines the process left in the drawing removed again.

#include <cmath>
#include <cstring>
#include <memory>

#include "vediruvavor/elements/bends.h"
#include "vediruvavor/elements/duct_run.h"
#include "vediruvavor/elements/duct_run_plan.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {
namespace {

constexpr int kRunNotBuilt = 1012;
constexpr int kRunNoBendRow = 1008;
constexpr int kRunTrackStyle = 2;
constexpr int kRunCode45 = 45, kRunCode90 = 90, kRunCode225 = 225, kRunCode270 = 270;
constexpr double kRunNoRadius = 0.1;

}  // namespace

void CRubConst::DrawTrack(double x, double y, double angle, double length, double width) {
  dt::Mtr(x, y, angle, 1.0);
  std::memset(&outline, 0, sizeof outline);
  const double w = std::fabs(width);
  // The host's rectangle runs its first side along the angle: the length, from whichever end lies
  // behind, so that an outline pointing back from the base point is shown too.
  outline.x = length < 0 ? length : 0;
  outline.y = -w / 2;
  outline.first = std::fabs(length);
  outline.second = w;
  outline.style = kRunTrackStyle;
  dt::RectangleByRecord(outline, 0);
  dt::DeleteMtr();
}

void CRubConst::NewTrackGroup() {
  phantom.kind = dt::kPhantomGroupOnly;
  const dt::reference group = dt::NewGroup(1);
  DrawTrack(0, 0, 0, 1, 1);
  dt::EndGroup();
  dt::SetPhantomGroup(phantom, group);
}

void CRubConst::DeleteTrackGroup() {
  const dt::reference group = dt::PhantomGroup(phantom);
  if (group != 0 && dt::ExistObj(group)) dt::DeleteGroup(group);
  dt::SetPhantomGroup(phantom, 0);
}

void CRubConst::StorePhantom() {
  const dt::reference group = dt::PhantomGroup(phantom);
  if (group == 0 || !dt::ExistObj(group)) return;
  const std::vector<dt::reference> objects = dt::GroupObjects(group);
  if (dt::GroupStorable(group) && dt::StoreTmpGroup(group)) traces.insert(traces.end(), objects.begin(), objects.end());
  dt::ClearGroup(group);
  dt::SetPhantomGroup(phantom, 0);
}

void CRubConst::ClearRunTraces(bool editing) {
  if (editing) return;
  // Only what this run stored goes: the user's own objects of the drawing stay.
  for (dt::reference o : traces)
    if (dt::ExistObj(o)) dt::DeleteObj(o);
  traces.clear();
}

void CRubConst::PlaceStraight(const CElemData& piece) {
  CElemData record = piece;
  record.axis = 0;
  record.direction = 0;
  Duct().DrawFromRecord(record);
}

void CRubConst::PlaceBend(const CElemData& block, int code) {
  if (block.dimension2 < kRunNoRadius) return;
  std::unique_ptr<CTurn> bend = MakeBendForCode(code, block.conn1.height > kRoundBelow);
  if (!bend) return;
  bend->TakeInsulation();
  bend->SetFromRecord(block);
}

bool CRubConst::BuildSegments(CElemData& piece) {
  const bool secondExecution = run.orientation != 0 && run.conn1.height >= kRoundBelow;
  RunBends bends;
  bends.width = run.conn1.width;
  bends.c45 = secondExecution ? kRunCode225 : kRunCode45;
  bends.c90 = secondExecution ? kRunCode270 : kRunCode90;
  CElemData b45 = run, b90 = run;
  b45.variant = static_cast<std::int16_t>(bends.c45);
  b90.variant = static_cast<std::int16_t>(bends.c90);
  LookupBendRadius(b45, bends.c45);
  LookupBendRadius(b90, bends.c90);
  bends.r45 = b45.dimension2;
  bends.r90 = b90.dimension2;
  piece.optionFlag = b45.optionFlag = b90.optionFlag = 0;

  std::vector<bool> offsets;
  for (const CParamElem& p : pieces) offsets.push_back(p.type == kOffset);
  const RunPlan plan = PlanRun(points, offsets, bends);
  if (!plan.ok) {
    // Every corner is checked first: a run that cannot be built leaves nothing half built.
    ErrorMsg(kRunNotBuilt);
    return false;
  }
  for (const RunStep& step : plan.steps) {
    switch (step.kind) {
      case RunStep::kStraight:
        piece.x = step.from.x, piece.y = step.from.y;
        piece.length = dt::DistancePntPnt(step.from.x, step.from.y, step.to.x, step.to.y);
        piece.angle = dt::AngleOf(step.from.x, step.from.y, step.to.x, step.to.y);
        piece.anchor = 1;
        if (step.build) PlaceStraight(piece);
        break;
      case RunStep::kBend: {
        CElemData& block = step.code == bends.c45 ? b45 : b90;
        block.direction = step.direction;
        block.angle = step.angle;
        block.x = step.from.x, block.y = step.from.y;
        block.variant = static_cast<std::int16_t>(step.code);
        PlaceBend(block, step.code);
        break;
      }
      case RunStep::kOffset:
        if (pieces.size() == 1)
          offsetBend->Replace();
        else
          offsetBend->PlaceFromRecord(pieces[static_cast<std::size_t>(step.piece)]);
        break;
    }
  }
  // A corner without a bend in the catalogue is built without one, and the user is told.
  if (plan.bendMissing) ErrorMsg(kRunNoBendRow);
  return true;
}

}  // namespace vent
