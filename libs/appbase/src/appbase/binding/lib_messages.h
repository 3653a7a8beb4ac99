#pragma once

#include <cstdint>
#include <string>

namespace appbase {

// The caption of the library's message boxes: the library text of the id, "Сообщение библиотеки" for 0.
std::string GetLibMessageCaption(int captionId = 0);
inline constexpr const char* kLibMessageCaption = "Сообщение библиотеки";

// The library's message boxes, owned by the host's main window unless an owner is given.
bool AskYesNo(int textId, int captionId = 0);
bool AskYesNoText(const std::string& text, int captionId = 0);
bool AskYesNoOwner(std::int32_t owner, const std::string& text, int captionId = 0);
void ShowWarning(const std::string& text, int captionId = 0);
// Shows nothing for text id 0.
void ShowWarningId(int textId, int captionId = 0);
void WarnBox(std::int32_t owner, const std::string& text, int captionId = 0);
void ShowInfo(const std::string& text, int captionId = 0);

}  // namespace appbase
