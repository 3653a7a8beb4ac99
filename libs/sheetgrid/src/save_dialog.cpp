/*
 * Turns the scripted answer to a save request into a full, normalised file name. FileName is set
 * only when Execute returns true, so a cancelled or refused dialog leaves the earlier name in
 * place.
 */
#include "save_dialog.h"

#include "platform/paths.h"
#include "ui/driver.h"
#include "ui/messagebox.h"

namespace sheetgrid {

bool TSaveDialog::Execute() {
  const nlohmann::json answer = ui::TheDriver().TakeRequestAnswer("savefile", nullptr, Title);
  std::string name;
  bool replace = false;
  if (answer.is_string()) {
    name = answer.get<std::string>();
  } else if (answer.is_object() && answer.contains("name") && answer["name"].is_string()) {
    name = answer["name"].get<std::string>();
    replace = answer.value("replace", false);
  }
  // An answer of another shape, such as a cancel, leaves the name empty and ends here.
  if (name.empty()) return false;
  if (!DefaultExt.empty() && platform::ExtractFileExt(name).empty()) name += "." + DefaultExt;
  const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\');
  // With starting folder "/out" and extension "txt", the answer "a" becomes "/out/a.txt".
  if (!absolute && !InitialDir.empty()) name = platform::JoinPath(InitialDir, name);
  name = platform::NormalizePath(name);
  // The question comes only for an existing file that the answer has not already released for
  // replacing; No is the default button.
  if (platform::FileExists(name) && !replace &&
      ui::MessageBox(platform::ExtractFileName(name) + " уже существует.\nЗаменить его?", Title,
                     ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2) != ui::IDYES)
    return false;
  FileName = name;
  return true;
}

}  // namespace sheetgrid
