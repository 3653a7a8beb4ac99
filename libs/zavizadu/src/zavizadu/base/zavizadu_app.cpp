/*
 * Answers the base layer's requests for strings and help, and shows help topics in the shell's
 * viewer. A topic number becomes a page name, the help file is looked for in the Help subfolder
 * and then beside the library, and file and page go to the viewer as one path.
 */
#include "zavizadu/base/zavizadu_app.h"

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/base/lib_strings.h"
#include "platform/paths.h"
#include "platform/shell.h"

namespace zavizadu {
namespace {

const char* TopicName(int topic) {
  switch (topic) {
    case kHelpSetup: return "Setup";
    case kHelpPlita: return "Plita";
    case kHelpSetka: return "Setka";
    case kHelpKarkas: return "Karkas";
    case kHelpForm: return "Form";
    case kHelpProem: return "Proem";
    case kHelpPerem: return "Perem";
    default: return "";
  }
}

}  // namespace

std::string CZavizaduApp::ResourceString(int id) const { return ZavizaduString(id); }

void CZavizaduApp::ShowLibHelp(int context) const { ShowZavizaduHelp(context); }

void ShowZavizaduHelp(int topic) {
  const std::string dir = appbase::GetLibDir();
  std::string path = dir + "Help\\zavizadu.chm";
  if (!platform::FileExists(path)) path = dir + "zavizadu.chm";
  if (!platform::FileExists(path)) {
    appbase::ShowHostMessage(kStrHelpMissing);
    return;
  }
  // The viewer takes the page after "::/", so topic 1001 ends the path with
  // "zavizadu.chm::/Plita.htm".
  path += std::string("::/") + TopicName(topic) + ".htm";
  // The owner window is the host's main window; the shell stand-in records the rest.
  appbase::GetHostWindow();
  platform::ShellExecute("open", "hh", path, dir);
}

}  // namespace zavizadu
