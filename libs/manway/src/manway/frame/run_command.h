#pragma once

namespace manway {

// One command as LIBRARYENTRY runs it: the host bound, the settings read, Boltset loaded from the
// library's folder, the command's object inserted and freed, Boltset freed, the settings freed.
void RunCommand(unsigned command);

}  // namespace manway
