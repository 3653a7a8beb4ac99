/*
 * Shows a text in a box with an OK button, as information or as an error.
 */
#include "hostapi/messages.h"
#include "ui/messagebox.h"

namespace dt {

void Message(const std::string& text) { ui::MessageBox(text, "Сообщение", ui::MB_OK | ui::MB_ICONINFORMATION); }

void Error(const std::string& text) { ui::MessageBox(text, "Ошибка", ui::MB_OK | ui::MB_ICONERROR); }

}  // namespace dt
