#pragma once

#include <string>
#include <vector>

#include "judging.h"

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

// The entries of this example's step that rightly differ: each accepts its one finding, every other
// finding of the step fails it, and an entry that accepts none no longer holds.
std::vector<Accepted> RightlyDiffering(const std::string& example, const std::string& step);

// The entries of faults found and not mended yet: the road shows each such finding and goes on; one
// that no longer shows fails the test, as a stale difference does.
std::vector<Accepted> OpenFaults(const std::string& example, const std::string& step);

}  // namespace road
