#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/records.h"

namespace ui {
class TForm;
}

// The host's own dialogs. Each asks the toolkit's back end with its request ("density", "material",
// "text", "sheet-format": ui/requests.h gives the answers' shapes); a session script answers them.

namespace dt {

// Density dialog: returns true with the chosen density (g/cm³) and material name.
// Lets the host handle what waits while a library works with a modeless window open (a progress
// window): posted messages, and the script's next step when it is an action on that window. A step
// may wait for the library's step number: {"form": "...", "click": "#2", "beforeStep": 3} is taken
// while the library reports step 2 (so that step 3 is not done). False when nothing was taken.
DT_API bool PumpWaitingMessages(ui::TForm* modeless, int step);

DT_API bool DensityDialog(double& density, std::string& name);

// Sortament size of a material choice.
struct SortamentSize {
  int kind = 0;          // 1 = a sheet thickness
  double thickness = 0;  // mm
};
// Material and sortament choice; filter: category numbers, empty for all. Returns 1 when chosen, -1 when the
// user asked to type a text instead, 0 when cancelled.
DT_API int MaterialDialog(const std::string& filter, std::string& name, double& densityKgM3,
                          SortamentSize& size, std::string& itemReference);
// Text input; returns true when confirmed.
DT_API bool TextInputDialog(const std::string& prompt, std::string& text);
// Sheet format on a document record; returns true when confirmed.
DT_API bool SheetFormatDialog(DocumentRecord& record);
// Draws a group into a window (recorded for the window's owner to show); true on success.
DT_API bool DrawGroupInWindow(reference group, int window, double width, double height);
// Draws a library's slide (its picture resource `slide`) into a window: recorded, as a drawing is.
DT_API bool DrawSlide(int window, const std::string& library, int slide);

}  // namespace dt
