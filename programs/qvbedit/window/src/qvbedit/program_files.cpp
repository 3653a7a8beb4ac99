/*
 * Builds paths inside the program's folder and opens help topics through the shell.
 */
#include "qvbedit/program_files.h"

#include <cstdio>

#include "platform/paths.h"
#include "platform/shell.h"
#include "ui/frt/form.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

std::string ProgramFile(std::string_view name) { return platform::JoinPath(ui::frt::App().path, name); }

// Numbers below 10 are padded to two digits: 7 gives "07.bmp".
std::string HintPicture(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d.bmp", number);
  return ui::frt::App().path + "\\pic\\" + name;
}

void ShowHelpTopic(std::string_view helpFile, std::string_view topic) {
  // An empty name falls back to kHelpFile; a topic "a.htm" is then appended as "::/a.htm".
  std::string argument(helpFile.empty() ? std::string_view(kHelpFile) : helpFile);
  if (!topic.empty()) argument += "::/" + std::string(topic);
  platform::ShellExecute("open", kHelpViewer, argument, ui::frt::App().path + "\\");
}

}  // namespace qvbedit
