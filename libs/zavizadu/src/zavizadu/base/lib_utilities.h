#pragma once

#include <cstdint>
#include <string>

namespace zavizadu {

// Message boxes whose text is a string id (nothing for text id 0); caption the text of the caption id,
// or the library's message caption for 0.
void ShowWarningIdOwned(std::int32_t owner, int textId, int captionId);
void ShowInfoId(int textId, int captionId);

// A unique identity text (a random number and the local time's digits), ".0" appended when asked.
std::string MakeIdentityText(bool withDecimal);

}  // namespace zavizadu
