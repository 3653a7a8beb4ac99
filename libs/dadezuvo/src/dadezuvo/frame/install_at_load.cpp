// Installs the dialogs into the model's hooks when the library loads. Compiled into the plug-in and
// into every program that runs the whole library, never into a static library (nothing would pull
// this object in).
#include "appbase/forms/progress_dlg.h"

namespace {

const bool kDadezuvoHooksInstalled = [] {
  appbase::InstallProgress(appbase::WindowProgress());
  return true;
}();

}  // namespace
