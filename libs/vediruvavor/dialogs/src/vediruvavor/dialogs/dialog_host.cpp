#include "vediruvavor/dialogs/dialog_host.h"

#include "platform/paths.h"

namespace vent::dialogs {

bool DialogHost::FileExists(const std::string& path) { return !path.empty() && platform::FileExists(path); }
namespace {

DialogHost* g_dialogHost = nullptr;

}  // namespace

DialogHost& TheDialogHost() {
  static DialogHost quiet;
  return g_dialogHost ? *g_dialogHost : quiet;
}

void SetDialogHost(DialogHost* host) { g_dialogHost = host; }

}  // namespace vent::dialogs
