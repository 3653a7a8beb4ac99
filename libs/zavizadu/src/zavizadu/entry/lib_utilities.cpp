/*
 * Small helpers that load message texts by id before showing them and fetch a new key text.
 */
#include "zavizadu/entry/lib_utilities.h"

#include "binding/lib_messages.h"
#include "binding/lib_strings.h"
#include "text/unique_key.h"

namespace zavizadu {

void ShowWarningIdOwned(std::int32_t owner, int textId, int captionId) {
  if (textId == 0) return;
  appbase::WarnBox(owner, appbase::LoadLibString(textId), captionId);
}

// Unlike the warning above, this one has no early return for text id 0.
void ShowInfoId(int textId, int captionId) { appbase::ShowInfo(appbase::LoadLibString(textId), captionId); }

std::string MakeIdentityText(bool withDecimal) { return appbase::NewUniqueKeyText(withDecimal); }

}  // namespace zavizadu
