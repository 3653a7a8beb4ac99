/*
 * Shows the library's message boxes through one helper that turns the caption id into text. The
 * public functions differ in whether they take a text or its id, and in whether the owner is given
 * or is the host's main window, which is 0 without a host.
 */
#include "appbase/binding/lib_messages.h"

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_strings.h"
#include "ui/messagebox.h"

namespace appbase {
namespace {

int Box(std::int32_t owner, const std::string& text, int captionId, unsigned flags) {
  return ui::MessageBox(owner, text, GetLibMessageCaption(captionId), flags);
}

}  // namespace

std::string GetLibMessageCaption(int captionId) {
  // The default caption is a constant, so it needs neither a registered library nor a host.
  return captionId == 0 ? std::string(kLibMessageCaption) : LoadLibString(captionId);
}

bool AskYesNo(int textId, int captionId) { return AskYesNoText(LoadLibString(textId), captionId); }

bool AskYesNoText(const std::string& text, int captionId) { return AskYesNoOwner(GetHostWindow(), text, captionId); }

bool AskYesNoOwner(std::int32_t owner, const std::string& text, int captionId) {
  // Any result other than IDYES counts as no.
  return Box(owner, text, captionId, ui::MB_ICONQUESTION | ui::MB_YESNO) == ui::IDYES;
}

void ShowWarning(const std::string& text, int captionId) { WarnBox(GetHostWindow(), text, captionId); }

void ShowWarningId(int textId, int captionId) {
  if (textId != 0) ShowWarning(LoadLibString(textId), captionId);
}

void WarnBox(std::int32_t owner, const std::string& text, int captionId) {
  Box(owner, text, captionId, ui::MB_ICONWARNING | ui::MB_OK);
}

void ShowInfo(const std::string& text, int captionId) { Box(GetHostWindow(), text, captionId, ui::MB_OK); }

}  // namespace appbase
