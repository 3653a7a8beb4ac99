#pragma once

#include <string>

// What the road test knows before it runs: the edits it leaves out and the steps that rightly differ.

namespace road {

// An edit left out of the unchanged-edit check: the example it holds for ("" every one), the library
// file's name without its folder, the command (0 every one) and what the edit asks beyond OK.
struct EditLeftOut {
  const char* example;
  const char* library;
  int command;
  const char* reason;
};

// The entry by which the edit of a library macro asks more than OK (a point, a choice, a second
// question): out of the unchanged-edit check. Null when the edit is checked.
const EditLeftOut* EditAskingMore(const std::string& example, const std::string& library, int command);

// This example's step ("reopen", "edit", "copy", "delete", "mirror in x", "mirror in y",
// "mirror slanted"; an entry's "mirror" names the three, its example "name-*" every example that
// begins "name-") rightly differs from what the road
// expects: why, null when the step must pass. `library` and `command` are those of the macro the
// road copied ("" and 0 when it copied none): some differences come of what was copied, wherever.
const char* RightlyDiffers(const std::string& example, const std::string& step, const std::string& library = "",
                           int command = 0);

// This example's step fails for a fault found and not mended yet (its entry says which): the road
// shows the failure and goes on; one whose step passes fails the test, as a stale difference does.
const char* OpenFault(const std::string& example, const std::string& step);

// The copy of this example's macro is rightly shaped by where it lands, so its box is not the
// original's moved by the offset: why, null when the copy's box is checked.
const char* CopyShapedByItsPlace(const std::string& example);

}  // namespace road
