#pragma once

namespace symdoc {

// Hears the host's own move, turn and mirror of macros while the library is loaded, so the symbols
// that keep document positions in their blocks follow them. Advising twice advises once.
bool AdviseMotionSink();
void UnadviseMotionSink();

}  // namespace symdoc
