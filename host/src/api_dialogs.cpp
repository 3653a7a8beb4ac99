/*
 * Turns queued JSON answers into the results of the host's dialogs. Each dialog asks the driver
 * under its own kind word and treats an answer of the wrong JSON type as a cancel. Drawing into a
 * window shows nothing either: the session notes which group the window holds, and the driver
 * traces it.
 */
#include "api_model.h"
#include "hostapi/dialogs.h"
#include "ui/driver.h"

// The host's own dialogs take their answers from the run's input queue: nothing is shown here.

namespace dt {
namespace {

using nlohmann::json;

json Ask(const std::string& kind, const std::string& prompt) {
  // Unanswered, a host dialog is cancelled, as a person closing it would.
  return ui::TheDriver().TakeRequestAnswer(kind, json(), prompt);
}

// A missing key or a value that is no number gives the fallback instead of an exception from the
// JSON library.
double Number(const json& j, const char* key, double fallback) {
  return j.contains(key) && j.at(key).is_number() ? j.at(key).get<double>() : fallback;
}

std::string Text(const json& j, const char* key) {
  return j.contains(key) && j.at(key).is_string() ? j.at(key).get<std::string>() : std::string();
}

}  // namespace

bool DensityDialog(double& density, std::string& name) {
  const json a = Ask("density", "Плотность материала");
  if (!a.is_object()) return false;
  const double d = Number(a, "density", 0);
  // Refuses a missing density, which reads as 0, as well as a negative one; the caller's values
  // are then untouched.
  if (!(d > 0)) return false;
  density = d;
  name = Text(a, "name");
  return true;
}

// Answers 1 for a chosen material, 0 for a cancel or an answer without a name, and -1 when the
// answer holds "text": true, in which case no output is written.
int MaterialDialog(const std::string& filter, std::string& name, double& densityKgM3, SortamentSize& size,
                   std::string& itemReference) {
  const json a = Ask("material", filter.empty() ? "Материал" : "Материал (" + filter + ")");
  if (!a.is_object()) return 0;
  if (a.value("text", false)) return -1;
  name = Text(a, "name");
  if (name.empty()) return 0;
  densityKgM3 = Number(a, "density", 0);
  itemReference = Text(a, "reference");
  // Cleared first, so without a positive thickness the caller gets an empty size and not its
  // earlier contents.
  size = {};
  const double thickness = Number(a, "thickness", 0);
  if (thickness > 0) {
    size.kind = 1;
    size.thickness = thickness;
  }
  return 1;
}

// The answer is a bare string, not an object, and an empty string is still an answer.
bool TextInputDialog(const std::string& prompt, std::string& text) {
  const json a = Ask("text", prompt);
  if (!a.is_string()) return false;
  text = a.get<std::string>();
  return true;
}

bool SheetFormatDialog(DocumentRecord& record) {
  const json a = Ask("sheet-format", "Формат листа");
  if (!a.is_object()) return false;
  // Either key chooses a user format, and then both must be positive: a width alone is refused,
  // since the height reads as 0.
  if (a.contains("width") || a.contains("height")) {
    const double w = Number(a, "width", 0), h = Number(a, "height", 0);
    if (!(w > 0 && h > 0)) return false;
    record.type = kDocSheetUser;
    record.sheet.format.user = {w, h};
    return true;
  }
  const std::string f = a.value("format", "A3");
  // Accepts the letter A in either case and one digit from 0 to 5. "a4" with multiplicity 2 and no
  // orientation ends as {4, 2, 1}.
  if (f.size() != 2 || (f[0] != 'A' && f[0] != 'a') || f[1] < '0' || f[1] > '5') return false;
  const int multiplicity = a.value("multiplicity", 1);
  if (multiplicity < 1 || multiplicity > 9) return false;
  record.type = kDocSheetStandard;
  // Only "portrait" gives 0; any other orientation text counts as landscape.
  record.sheet.format.standard = {static_cast<std::uint8_t>(f[1] - '0'), static_cast<std::uint8_t>(multiplicity),
                                  static_cast<std::uint8_t>(a.value("orientation", "landscape") == "portrait" ? 0 : 1)};
  return true;
}

bool DrawGroupInWindow(reference group, int window, double /*width*/, double /*height*/) {
  if (!api::Docs().FindGroup(api::GroupRef(group))) return false;
  // Only the group's reference is kept, and a later drawing in the same window replaces it.
  api::Session().windowDrawings[window] = api::GroupRef(group);
  ui::TheDriver().Trace("draw group in window " + std::to_string(window));
  return true;
}

}  // namespace dt
