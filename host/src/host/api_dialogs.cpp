/*
 * Puts the host's dialogs to the current back end and copies accepted answers into the caller's
 * variables, checking an answer before anything is written. It also notes in the session which
 * group or slide belongs to a window, and lets a modeless form take its next driver step while a
 * command is running.
 */
#include "host/api_model.h"
#include "hostapi/dialogs.h"
#include "ui/backend.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "host/window_preview.h"

// The host's own dialogs ask through the toolkit's back end (ui/requests.h); a cancelled or
// unanswered one leaves the caller's values as they were.

namespace dt {

bool DensityDialog(double& density, std::string& name) {
  const auto answer = ui::CurrentBackend().AskDensity({"Плотность материала"});
  // A density that is zero, negative or not a number is treated like a cancelled dialog, and the
  // name is not taken either.
  if (!answer || !(answer->density > 0)) return false;
  density = answer->density;
  name = answer->name;
  return true;
}

int MaterialDialog(const std::string& filter, std::string& name, double& densityKgM3, SortamentSize& size,
                   std::string& itemReference) {
  const auto answer =
      ui::CurrentBackend().AskMaterial({filter.empty() ? "Материал" : "Материал (" + filter + ")", filter});
  if (!answer) return 0;
  // The three results are 1 for a chosen material, 0 for none and -1 for an answer marked as text;
  // only 1 comes with the output values filled.
  if (answer->asText) return -1;
  if (answer->name.empty()) return 0;
  name = answer->name;
  densityKgM3 = answer->density;
  itemReference = answer->reference;
  // Cleared first so that the size of an earlier choice does not survive a material without a
  // thickness.
  size = {};
  if (answer->thickness > 0) {
    size.kind = 1;
    size.thickness = answer->thickness;
  }
  return 1;
}

bool TextInputDialog(const std::string& prompt, std::string& text) {
  const auto answer = ui::CurrentBackend().AskText({prompt});
  if (!answer) return false;
  text = *answer;
  return true;
}

bool SheetFormatDialog(DocumentRecord& record) {
  const auto answer = ui::CurrentBackend().AskSheetFormat({"Формат листа"});
  if (!answer) return false;
  if (answer->user) {
    if (!(answer->width > 0 && answer->height > 0)) return false;
    record.type = kDocSheetUser;
    record.sheet.format.user = {answer->width, answer->height};
    return true;
  }
  // Formats 0 to 5 and multiplicities 1 to 9 are accepted, which also means the casts to a byte
  // below lose nothing.
  if (answer->format < 0 || answer->format > 5 || answer->multiplicity < 1 || answer->multiplicity > 9) return false;
  record.type = kDocSheetStandard;
  record.sheet.format.standard = {static_cast<std::uint8_t>(answer->format),
                                  static_cast<std::uint8_t>(answer->multiplicity),
                                  static_cast<std::uint8_t>(answer->portrait ? 0 : 1)};
  return true;
}

bool DrawGroupInWindow(reference group, int window, double /*width*/, double /*height*/) {
  const host::Group* found = api::Docs().FindGroup(api::GroupRef(group));
  if (!found) return false;
  // The group is noted for the window even when no control is found for it; painting at once
  // happens only if there is one.
  api::Session().windowDrawings[window] = api::GroupRef(group);
  if (ui::TControl* control = ui::FindAnyControl(window)) host::PaintGroupIntoWindow(*found, api::Docs(), *control);
  ui::CurrentBackend().Notice("draw group in window " + std::to_string(window));
  return true;
}

bool DrawSlide(int window, const std::string& library, int slide) {
  api::Session().windowSlides[window] = slide;
  // A slide takes the place of a group drawn there before: the next painting of the window drops it.
  if (ui::TControl* control = ui::FindAnyControl(window); control && control->GetCanvas()) control->GetCanvas()->Drop();
  ui::CurrentBackend().Notice("draw slide " + std::to_string(slide) + " of " + library + " in window " +
                              std::to_string(window));
  return true;
}

bool PumpWaitingMessages(ui::TForm* modeless, int step) {
  // Messages are handled before the form is tested, so a call with no form still keeps the
  // application responding.
  ui::Application().ProcessMessages();
  if (!modeless) return false;
  const auto* next = ui::TheDriver().NextStep();
  // Steps that carry a request or a message are not meant for a form and stay in the queue.
  if (!next || !next->is_object() || next->contains("request") || next->contains("message")) return false;
  // The step is held until the caller's count reaches the one before the wanted number: with
  // beforeStep 5, step 3 still waits (4 < 5) and step 4 goes on.
  if (next->contains("beforeStep") && next->at("beforeStep").is_number_integer() &&
      step + 1 < next->at("beforeStep").get<int>())
    return false;
  // A step for another form waits for that form (a list shown after the progress, say).
  if (next->contains("form") && next->at("form").is_string()) {
    const std::string wanted = next->at("form").get<std::string>();
    // The wanted form may be given by caption, class name or name; a step naming no form goes to
    // whichever form was passed in.
    if (wanted != modeless->Caption() && wanted != modeless->ClassName() && wanted != modeless->Name()) return false;
  }
  return ui::TheDriver().ApplyNextStep(*modeless);
}

}  // namespace dt
