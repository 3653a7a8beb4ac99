/*
 * Runs a nested input loop that lasts while the session's libraryWindowOpen flag is set, handing
 * each waiting driver step to a shown form or asking for a point in the drawing.
 * BeginLibraryWindow sets the flag and blocks its caller. EndLibraryWindow only clears the flag,
 * so it has to be reached from code the loop itself runs, such as a form's handler, and the loop
 * sees the change at its next test.
 */
#include "host/automation/library_window.h"

#include "host/api_model.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/driver.h"
#include "ui/form.h"

namespace host {
namespace {

// Searches from the last form down, so of two forms that match, the later one in the screen's list
// wins. Name and class go through SameText, while a caption must match exactly.
ui::TForm* FormNamed(const std::string& wanted) {
  for (int i = ui::Screen().FormCount() - 1; i >= 0; --i) {
    ui::TForm* form = ui::Screen().Forms(i);
    if (ui::SameText(wanted, form->Name()) || ui::SameText(wanted, form->ClassName()) || wanted == form->Caption())
      return form;
  }
  return nullptr;
}

bool IsFormStep(const nlohmann::json& step) { return !step.contains("message") && !step.contains("request"); }

}  // namespace

int BeginLibraryWindow(const std::string& returnPrompt) {
  auto& session = dt::api::Session();
  session.libraryWindowOpen = true;
  ui::Driver& driver = ui::TheDriver();
  driver.Trace("library window: \"" + returnPrompt + "\"");
  while (session.libraryWindowOpen && !driver.Failed()) {
    ui::Application().ProcessMessages();
    // A handler run by ProcessMessages may have closed the window. Testing again here keeps the
    // next step for whatever runs after this loop.
    if (!session.libraryWindowOpen) break;
    const nlohmann::json* next = driver.NextStep();
    if (next != nullptr && IsFormStep(*next) && ui::Screen().FormCount() > 0) {
      ui::TForm* target = ui::Screen().ActiveForm();
      if (next->contains("form") && (*next)["form"].is_string()) {
        const std::string wanted = (*next)["form"].get<std::string>();
        target = FormNamed(wanted);
        if (target == nullptr) driver.FailRun("step " + next->dump() + ": no form \"" + wanted + "\" is shown");
      }
      // With no form named and none active, the last form in the list takes the step.
      if (target == nullptr) target = ui::Screen().Forms(ui::Screen().FormCount() - 1);
      driver.ApplyNextStep(*target);
      continue;
    }
    // The person works in the drawing; the return command ends the state.
    ui::PointRequest question;
    question.kind = ui::PointRequest::kCursor;
    question.prompt = returnPrompt;
    question.menu.push_back({kReturnToLibraryCommand, returnPrompt, 0});
    const ui::PointAnswer answer = ui::CurrentBackend().AskPoint(question);
    // Any other answer, such as a picked point, is dropped and the loop goes round again.
    if (answer.kind == ui::PointAnswer::kCancel ||
        (answer.kind == ui::PointAnswer::kMenu && answer.command == kReturnToLibraryCommand))
      break;
  }
  session.libraryWindowOpen = false;
  driver.Trace("library window ended");
  return 1;
}

void EndLibraryWindow() { dt::api::Session().libraryWindowOpen = false; }

}  // namespace host
