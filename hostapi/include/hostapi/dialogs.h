#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/records.h"

// The host's own dialogs. Each asks the toolkit's back end with its request ("density", "material",
// "text", "sheet-format": ui/requests.h gives the answers' shapes); a session script answers them.

namespace dt {

// Density dialog: returns true with the chosen density (g/cm³) and material name.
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
