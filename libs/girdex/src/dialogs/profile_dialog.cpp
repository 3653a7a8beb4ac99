/*
 * Both functions return false at once and leave the passed profile unchanged.
 */
#include "dialogs/profile_dialog.h"

namespace girdex {
bool RunProfileDialog(Profile&, void*, bool) { return false; }
bool ChooseProfileSize(void*, Profile&) { return false; }
}  // namespace girdex
