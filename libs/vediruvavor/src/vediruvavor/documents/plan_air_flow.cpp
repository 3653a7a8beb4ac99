#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/documents/floor_plans.h"
#include "vediruvavor/documents/flow_marks.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/selection.h"
#include "vediruvavor/base/vent_services.h"

// The air-flow marks of straight ducts switched before a plan is made: by the selection, by pointing
// and by a frame.

namespace vent {
namespace {

constexpr const char* kSelectionGroupName = "+";
// The process's menu command that asks for a frame; the process then ends with state 1.
constexpr int kFrameCommand = 2;
constexpr std::int16_t kFrameWanted = 1;
constexpr const char* kFrameCaption = "Рамка";

// The answer to a question as a mark state: no answer keeps the marks.
int MarkStateOfAnswer(int answer) { return answer < 0 ? -1 : answer; }

// Asks a point of the frame; false when the user gave none. The second point is asked with the
// rectangle drawn from the first.
bool FramePoint(const std::string& title, const std::string& commands, const std::string& prompt,
                const double* from, double& x, double& y) {
  dt::RequestInfo request;
  request.title = title;
  request.commands = commands;
  request.prompt = prompt;
  if (from) {
    request.phantomKind = dt::kRequestPhantomRectangle;
    request.phantomX = from[0];
    request.phantomY = from[1];
  }
  dt::SetCriticalProcess();
  return dt::Cursor(request, x, y, nullptr) == dt::kCommandPick;
}

}  // namespace

void FloorPlans::AskMarksForSelection() {
  if (dt::SelectionCount() == 0) return;
  const dt::reference group = dt::StoreSelection(kSelectionGroupName);
  if (group == 0) return;
  if (c_.SetAirFlowMarks(group, -1, false)) c_.SetAirFlowMarks(group, MarkStateOfAnswer(YesNoMsg(docs::kMarksOfSelection)), false);
  dt::ClearGroup(group);
}

bool FloorPlans::AirFlowMarksForView() {
  AskMarksForSelection();
  const dt::reference view = dt::CurrentView();
  if (view == 0) return false;
  c_.SetAirFlowMarks(view, -1, true);
  return AirFlowMarksProcess(true);
}

bool FloorPlans::AirFlowMarksForViews(const std::vector<int>& views, bool skip) {
  AskMarksForSelection();
  for (const int number : views) {
    if (const dt::reference view = dt::ViewByNumber(number)) c_.SetAirFlowMarks(view, -1, true);
  }
  return AirFlowMarksProcess(skip);
}

bool FloorPlans::AirFlowMarksProcess(bool skip) {
  if (skip && docs::MacrosOfView(dt::ViewNumber(dt::CurrentView())).empty()) return true;
  const std::string title = c_.Text(docs::kAirFlowTitle);
  for (;;) {
    c_.processState = 0;
    dt::RequestInfo request;
    request.title = title;
    // The library has no menu of the number the process names; the frame gets an item of its own.
    request.menu = {{kFrameCommand, kFrameCaption, 0}};
    request.prompt = c_.Text(docs::kAirFlowPrompt);
    request.callback = &CallBackSetPacx;
    request.libraryObject = &c_;
    double x = 0, y = 0;
    dt::SetCriticalProcess();
    dt::Cursor(request, x, y, nullptr);
    if (c_.processState != kFrameWanted) break;
    double first[2] = {0, 0};
    double x2 = 0, y2 = 0;
    if (!FramePoint(title, c_.Text(docs::kFrameFirstPoint), c_.Text(docs::kFrameFirstPrompt), nullptr, first[0],
                    first[1]) ||
        !FramePoint(title, c_.Text(docs::kFrameSecondPoint), c_.Text(docs::kFrameSecondPrompt), first, x2, y2))
      continue;
    const dt::reference group = dt::NewGroup(0);
    dt::EndGroup();
    dt::FillGroup(group, dt::kFillInside, 0, first[0], first[1], x2, y2);
    // The frame also selects in the document, so the person sees what it took.
    dt::FillGroup(0, dt::kFillInside, 0, first[0], first[1], x2, y2);
    if (!dt::GroupObjects(group).empty() && c_.SetAirFlowMarks(group, -1, false))
      c_.SetAirFlowMarks(group, MarkStateOfAnswer(YesNoMsg(docs::kMarksInFrame)), true);
    dt::ClearGroup(group);
    dt::ClearSelection();
  }
  return true;
}

}  // namespace vent
