#include "roda/dialogs/dialog_settings.h"

namespace roda {
namespace {

LibrarySettings* g_dialogSettings = nullptr;

}  // namespace

void UseDialogSettings(LibrarySettings& settings) { g_dialogSettings = &settings; }

LibrarySettings& DialogSettings() {
  // Before the frame hands its settings over (a form shown on its own), the dialogs keep their own.
  static LibrarySettings own;
  return g_dialogSettings ? *g_dialogSettings : own;
}

}  // namespace roda
