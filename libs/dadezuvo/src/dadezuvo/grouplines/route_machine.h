#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dadezuvo/grouplines/group_state.h"
#include "dadezuvo/grouplines/route_geometry.h"
#include "dadezuvo/app/lit_object.h"
#include "dadezuvo/grouplines/switching.h"

namespace dadezuvo {

// Route states of the group-line building.
namespace routestate {
inline constexpr int kNone = 0;
inline constexpr int kPickStart = 1;
inline constexpr int kRun = 3;
inline constexpr int kPickSwitch = 5;
inline constexpr int kSwitchGroup = 6;
inline constexpr int kDeciding = 7;
inline constexpr int kFromBoard = 9;
inline constexpr int kDelete = 10;
}  // namespace routestate

// Context menus and their commands.
namespace routecmd {
inline constexpr int kMenuRoute = 9002;
inline constexpr int kMenuSwitching = 9003;
inline constexpr int kMenuDeleteSwitching = 9004;
inline constexpr int kParameters = 501;
inline constexpr int kNewRoute = 502;
inline constexpr int kDeleteRoute = 503;
inline constexpr int kDeleteFromSwitching = 504;
inline constexpr int kSwitchingGroups = 505;
}  // namespace routecmd

// What the route building needs of the dialog and the settings.
struct CRouteContext {
  dt::reference group = 0;  // the host group of the group's consumers
  dt::reference board = 0;
  double boardValue = 0;
  std::function<bool()> firstFlag;  // the group's first flag; none: no groups grid
  double angleObject = 0;           // A, degrees, 0 off
  double angleLine = 0;             // B, degrees
  double viewScale = 1;
  std::function<int(double code)> connectionCode;  // the cable tables' ConnectionCode
  std::function<bool()> askDeleteRun;              // question 9311
  std::function<void()> parameters;                // command 501
  std::function<void(dt::reference segment)> linkSegment;  // a finished segment linked with the board line
  CatalogueReader read = RecordOnlyReader;
};

// The states, prompts and clicks of the route building as plain code; the cursor process only hands
// on the host's calls.
class CRouteMachine {
 public:
  explicit CRouteMachine(CRouteContext context);
  ~CRouteMachine();

  // Classifies the group and decides the first step; false: the process does not start.
  bool Start();
  // 1 goes on, 0 ends the process.
  int OnCommand(int command);
  int OnPoint(double x, double y);
  // Cursor moved: the candidate under it lit; in a run the rubber segment drawn into the open phantom
  // (`draw` off: only the points are worked out and lit).
  void OnPhantom(double x, double y, bool draw);
  // The process ended: the unfinished run goes, the segments are handed on.
  void Finish();

  int State() const { return state_; }
  int PromptId() const { return promptId_; }
  const std::string& PromptText() const { return promptText_; }
  std::string Prompt() const;
  int Menu() const { return menu_; }
  // Whether the request must be refreshed (cleared by the call).
  bool TakeRefresh();
  CGroupState& Groups() { return state_groups_; }
  CSwitching& Switching() { return switching_; }
  dt::reference SegmentsGroup() const { return segments_; }
  dt::reference Lit() const { return lit_.Object(); }
  const std::vector<PointRec>& RoutePoints() const { return points_; }
  dt::reference StartObject() const { return start_.object; }

  // The object of the candidates under a point (a square of half-side 50) with its kind code.
  struct CPick {
    dt::reference object = 0;
    double code = 0;
  };
  std::optional<CPick> PickAt(double x, double y) const;

  // Decisions of the group state (also used by the dialog's commands).
  bool DecideNextStep(int message);
  bool StartSwitching(int message);
  bool DecideSwitching();

  static constexpr double kPickHalfSide = 50.0;
  static constexpr double kRightAngleTolerance = 0.01;  // degrees

 private:
  struct CEnd {
    dt::reference object = 0;
    double id = 0, code = 0;
    LineKind kind = LineKind::None;
    int mode = 0;
    RefPoints points{};
    PointRec leave{};
  };
  void SetPrompt(int id);
  void SetPromptText(const std::string& text);
  void SetMenu(int menu);
  void SetState(int state) { state_ = state; }
  void GoDeleting(int menu);
  bool TakeStart(dt::reference object, double code);
  void StartFromBoard();
  RefPoints PointsOf(dt::reference object) const;
  // Whether the pick lies in the object's turned frame (widened by the pick's half side).
  bool MeetsTurnedFrame(dt::reference object, double x, double y) const;
  int ModeOf(double code) const;
  double IdOf(dt::reference object, double code, bool create);
  std::optional<PointRec> Connection(const CEnd& end, const PointRec& toward, int* side = nullptr) const;
  std::optional<CEnd> EndAt(const PointRec& t) const;
  void FirstSegment(PointRec t, bool click);
  void FollowingSegment(PointRec t, bool click);
  dt::reference DrawSegment(const PointRec& a, const PointRec& b, bool phantom);
  double WriteSegmentRecords(dt::reference segment, const PointRec& q, bool firstOfRun);
  void ConnectEnd(dt::reference segment, double segmentId, const PointRec& e, CEnd end, const PointRec& clicked);
  void DiscardRun();
  void Settle(int& result);
  void Light(dt::reference object);

  CRouteContext ctx_;
  CGroupState state_groups_;
  CSwitching switching_;
  int state_ = routestate::kNone;
  int promptId_ = 0;
  std::string promptText_;
  int menu_ = 0;
  bool refresh_ = false;
  bool deletedSinceDecision_ = false;
  CEnd start_, end_;
  std::vector<PointRec> points_;
  std::vector<dt::reference> drawn_;  // segment i of the run
  std::vector<double> drawnIds_;
  dt::reference segments_ = 0;
  int layer_ = -1;
  CLitObject lit_;
};

}  // namespace dadezuvo
