#pragma once

#include "ui/mfc/dialog.h"

namespace zavizadu {

// The buttons every command dialog has besides OK.
inline constexpr int kCommandExit = 2, kCommandHelp = 9;

// The frame of a command dialog: its buttons OK, "Выход" and "Справка" in one row from the left
// given at the top given, and the hidden help topic; the pages are placed into it afterwards.
struct CommandFrame {
  int templateId = 0;
  const char* caption = "";
  int width = 0, height = 0;
  int firstButtonLeft = 0, buttonTop = 0;
  const char* helpTopic = "";
};
ui::mfc::DialogTemplate CommandDialogFrame(const CommandFrame& frame);

}  // namespace zavizadu
