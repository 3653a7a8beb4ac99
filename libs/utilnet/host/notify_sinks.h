#pragma once

// The library's sinks of the host's notification interfaces: advised once the host hands the library
// its application object (LibInterfaceNotifyEntry), dropped when it takes it back.

namespace utilnet {

// Advises the application, document-file, 2D document and 2D object sinks (once); false when the host
// refused one.
bool AdviseNotifySinks();
void UnadviseNotifySinks();

}  // namespace utilnet
