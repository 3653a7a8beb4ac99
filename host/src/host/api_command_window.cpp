/*
 * Runs a command window by asking the current back end again and again until it is cancelled, a
 * command is chosen with no callback set, or the callback ends it.
 */
#include <optional>

#include "hostapi/boundary.h"
#include "hostapi/command_window.h"
#include "ui/backend.h"

namespace dt {
namespace {

ui::PointAnswer NextWindowCommand(const RequestInfo& request) {
  ui::PointRequest question;
  question.kind = ui::PointRequest::kCommandWindow;
  question.prompt = request.prompt;
  for (const RequestMenuItem& item : request.menu) question.menu.push_back({item.command, item.caption, item.level});
  return ui::CurrentBackend().AskPoint(question);
}

}  // namespace

int CommandWindow(RequestInfo& request) {
  for (;;) {
    // The question is rebuilt from the request each round, so a callback's changes to the prompt
    // or menu show next time.
    const ui::PointAnswer e = NextWindowCommand(request);
    if (e.kind == ui::PointAnswer::kCancel) return 0;
    if (e.kind != ui::PointAnswer::kMenu) continue;  // the window takes no points
    if (request.commandCallback == nullptr) return e.command;
    const std::optional<int> answer = Guarded("the command window callback", std::optional<int>(), [&] {
      return std::optional<int>(request.commandCallback(e.command, &request));
    });
    if (!answer) return 0;
    if (*answer == 0) return 1;
  }
}

}  // namespace dt
