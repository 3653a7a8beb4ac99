// Installs the dialogs into the model's hooks when the library loads; each call hands its dialog the
// settings of the caller's context. Compiled into the plug-in and into every program that runs the
// whole library, never into a static library (nothing would pull this object in).
#include "roda/app/dialog_hooks.h"
#include "roda/forms/model_dialogs.h"

namespace {

const bool kRodaDialogsInstalled = [] {
  roda::InstallDialogs(roda::ModelDialogs());
  return true;
}();

}  // namespace
