#pragma once

#include <string>

namespace host {

// The library-window state of the automation root. Begin runs the host's input loop while a library's
// modeless window is shown: form steps go to the shown forms, any other step is the person's input in
// the drawing, where the return command captioned `returnPrompt` is offered (a "cursor" request whose
// menu holds it). It returns when End has been called (the window closed) or the person chose return,
// cancelled, or the run failed.
int BeginLibraryWindow(const std::string& returnPrompt);
void EndLibraryWindow();

// The command of the return item in the drawing's menu while the state lasts.
inline constexpr int kReturnToLibraryCommand = 1;

}  // namespace host
