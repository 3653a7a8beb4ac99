#pragma once

// Runs one command of the library: checks the active document, runs the command's object and frees
// it before returning.
namespace girdex {

void DispatchCommand(int command);

}  // namespace girdex
