#include "zavizadu/base/lib_utilities.h"

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/text/unique_key.h"

namespace zavizadu {

void ShowWarningIdOwned(std::int32_t owner, int textId, int captionId) {
  if (textId == 0) return;
  appbase::WarnBox(owner, appbase::LoadLibString(textId), captionId);
}

void ShowInfoId(int textId, int captionId) { appbase::ShowInfo(appbase::LoadLibString(textId), captionId); }

std::string MakeIdentityText(bool withDecimal) { return appbase::NewUniqueKeyText(withDecimal); }

}  // namespace zavizadu
