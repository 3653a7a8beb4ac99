#include "automation/cursor_process.h"

#include <optional>
#include <string>

#include "hostapi/boundary.h"
#include "hostapi/processes.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/backend.h"

namespace host {
namespace {

namespace param = dt::automation::param;

std::string TextProperty(const dt::automation::PropertyValue& value) {
  const auto* t = std::get_if<std::string>(&value);
  return t ? *t : std::string();
}

platform::Module CallbackModule(const std::string& file) {
  platform::Module module = platform::FindLoadedModule(platform::ExtractFileName(file));
  if (!module && !file.empty()) module.Open(file);
  return module;
}

}  // namespace

int RunAutomationCursor(dt::automation::IParamStruct& request, double& x, double& y,
                        dt::automation::IParamStruct& phantom) {
  if (request.Type() != param::kCursorRequest || phantom.Type() != param::kPhantom) return 0;
  const platform::Module module = CallbackModule(TextProperty(request.Property(13)));
  const auto callback = module ? module.Function<AutomationCursorCallback>(TextProperty(request.Property(12))) : nullptr;
  ui::PointRequest question;
  question.kind = ui::PointRequest::kCursor;
  question.prompt = TextProperty(request.Property(1));
  // The callback gets the cursor point of each step; (x, y) receive only the point given at the end.
  double cx = x, cy = y;
  for (;;) {
    const ui::PointAnswer e = ui::CurrentBackend().AskPoint(question);
    if (e.kind == ui::PointAnswer::kCancel) return 0;
    if (e.kind != ui::PointAnswer::kMenu) {
      cx = e.x;
      cy = e.y;
    }
    if (!callback) {
      if (e.kind != ui::PointAnswer::kPick) continue;
      x = cx;
      y = cy;
      return 1;
    }
    const int command = e.kind == ui::PointAnswer::kPick ? dt::kCommandPick
                        : e.kind == ui::PointAnswer::kMenu ? e.command
                                                            : 0;
    const int dynamic = e.kind == ui::PointAnswer::kMove ? 1 : 0;
    const std::optional<int> answer = dt::Guarded("the cursor callback", std::optional<int>(), [&] {
      return std::optional<int>(callback(command, &cx, &cy, &request, &phantom, dynamic));
    });
    if (!answer) return 0;
    // The point given ends the process; a callback answering 0 ends it without one.
    if (e.kind == ui::PointAnswer::kPick) {
      x = cx;
      y = cy;
      return 1;
    }
    if (*answer == 0) return 0;
  }
}

}  // namespace host
