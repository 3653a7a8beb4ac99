/*
 * Hands out the dialog host that was set last, without owning it, or a default-built one while
 * none is set.
 */
#include "dialog_host.h"

namespace vent::dialogs {
namespace {

DialogHost* g_dialogHost = nullptr;

}  // namespace

DialogHost& TheDialogHost() {
  static DialogHost quiet;
  return g_dialogHost ? *g_dialogHost : quiet;
}

void SetDialogHost(DialogHost* host) { g_dialogHost = host; }

}  // namespace vent::dialogs
