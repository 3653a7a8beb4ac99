#pragma once

// The library's binding to the host, which every entry and some symbols make first.

namespace symdoc {

// Registers the library's texts and folder with the application base layer.
void RegisterLibModule();
// Binds the host and the active document; the first binding also finds the run's library folder
// and reads the settings. False, after a warning, without a document.
bool BindSymdocHost();
// The base layer has an active 2D document.
bool HasActiveDocument();

}  // namespace symdoc
