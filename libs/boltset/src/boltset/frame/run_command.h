#pragma once

namespace boltset {

// One command as LIBRARYENTRY runs it: settings read and attribute types checked, the host bound,
// then the configuration dialog or one thing inserted. Nothing runs without an active drawing.
void RunCommand(unsigned command);

}  // namespace boltset
