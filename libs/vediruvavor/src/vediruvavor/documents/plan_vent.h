#pragma once

#include <cstdint>
#include <vector>

#include "hostapi/processes.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/base/records.h"
#include "vediruvavor/documents/fan_inserts_along.h"
#include "vediruvavor/documents/section_geometry.h"

namespace vent {

// The command object of command 106: moves the elements that lie on a vertical plane of a plan into a
// section view, or, run in a section view, moves them back.
class CPlanVent : public CMainVent {
 public:
  explicit CPlanVent(Frame& frame);
  ~CPlanVent() override;

  bool ChangeViewPlane() override { return BuildSectionView() != 0; }
  void EndCommand() override {}

  // 1 done, 0 cancelled or nothing shown.
  int BuildSectionView();
  int ReturnToPlan();
  // 1 or -1: the side of the line the user looks from; 0 on the line; -3 cancelled.
  int PickViewDirection(PlanPoint origin, double angle);
  // The direction cursor's callback; 0 while no direction is being picked.
  static int CallBackCV(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

  // Copies an element that lies on the line into the current (section) view; false when it could not
  // be rebuilt. With `collect`, the far ends of transitions met at one end join `points`.
  bool MoveToSection(std::int32_t object, PlanPoint origin, double angle, bool collect,
                     std::vector<PlanPoint>& points);
  // Copies an element of a section view of `angle` into the current (plan) view; `reversed` as the
  // view's record gives it (`SectionXReversed`).
  bool MoveToPlan(double angle, bool reversed, std::int32_t object, int type, const CElemData& data);
  // Deletes the elements copied so far and empties the list.
  void DeleteMovedObjects();

  // Whether an element touches the section line: the ends and axis point near it, or the segment
  // between its ends crossing it. `end` tells which end touched (1 or 2; 0 otherwise).
  static bool OnLine(const CElemData& data, PlanPoint origin, double angle, int* end = nullptr);

  std::vector<std::int32_t> movedObjects;
  PlanPoint linePoint;
  double lineAngle = 0;
  // Whether the section being made runs its x against the line's angle (every new one does).
  bool sectionReversed = true;
  // The view the section line stands in (the picked element's) and the one the cursor picks in.
  std::int32_t lineView = 0, cursorView = 0;
  bool done = false;
  std::int32_t arrow = 0;
  double zoom = 0;
  double viewScale = 1.0;
  bool incomplete = false;
  // The fans' inserts of the view being moved: each goes with its fan, never on its own.
  FanInserts fanInserts;

 private:
  int OnDirectionStep(double x, double y, int dynamic);
  // A line picked by its points in a view of no plan, taken into the first plan view.
  void CarryLineIntoPlan(PlanPoint& origin, double& angle);
  // A point of the current view in the line's view, and back.
  PlanPoint InLineView(double x, double y) const;
  PlanPoint InCursorView(PlanPoint p) const;
  void DrawArrow(PlanPoint foot, double direction);
  int MoveViewIntoSection(int view, int target, double angle, double offset, PlanPoint foot, int direction);
  // A fan drawn anew in the current view: its old inserts go, new ones stand at its connections.
  void TakeInsertsAlong(std::int32_t fan, CElement& moved);
};

}  // namespace vent
