// Installs the dialogs into the model's hooks, and hands them the context's settings, when the library
// loads. Compiled into the plug-in and into every program that runs the whole library, never into a
// static library (nothing would pull this object in).
#include "roda/app/dialog_hooks.h"
#include "roda/dialogs/dialog_settings.h"
#include "roda/dialogs/model_dialogs.h"
#include "roda/frame/vore_app.h"

namespace {

const bool kRodaDialogsInstalled = [] {
  roda::InstallDialogs(roda::ModelDialogs());
  roda::UseDialogSettings(roda::GetVoreApp().context.settings);
  return true;
}();

}  // namespace
