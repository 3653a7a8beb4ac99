#pragma once

#include <cstdint>
#include <memory>

#include "hostapi/automation.h"

namespace appbase {

// The three library-wide drivers of the host's automation object. Each holds one reference of what it
// was given; putting in another lets the previous one go. "Bound" means it holds an object.
using HostDriver = std::shared_ptr<dt::automation::IDraftonRoot>;
using MathDriver = std::shared_ptr<dt::automation::IMathematic2D>;
using DocumentDriver = std::shared_ptr<dt::automation::IDocument2D>;

// The drivers themselves (never null; whether they are bound is read from them).
HostDriver& GetDraftonObject();
MathDriver& GetMath2D();
DocumentDriver& GetDocument2D();

// Binds the host's automation object once, from the automation module beside the host's program, and
// calls its 16 once. True when already bound or when the module's factory could be called (an empty
// answer leaves the driver unbound, and the next call tries again); false, with nothing shown, when
// the program's path, the module or its factory is missing.
bool BindHost();
// The mathematics object (the host's 8), once; does not bind the host.
bool BindMath2D();
// Binds the host when it is not bound, then takes the active 2D document (the host's 5) into the
// document driver, whatever it is; false when there is no host or no active 2D document.
bool AttachActiveDocument();
// Lets every driver go, as an unload of the library does.
void ReleaseHostBindings();

// The host's main window (its 21); 0 without a host.
std::int32_t GetHostWindow();
// The host's library-window state around a modeless library dialog: 38 with the return prompt, shown
// right after the dialog; 37 once when it starts closing.
void BeginLibraryWindow();
void EndLibraryWindow();
// Hands a library dialog window to the host (its 75).
void PassWindowToHost(std::int32_t window);

// The caption of the host's return command while a library window is open.
inline constexpr const char* kReturnToLibraryText = "Вернуться в библиотеку";

}  // namespace appbase
