#pragma once

#include <string>
#include <vector>

#include "hostapi/records.h"

namespace rizizi {

// Size of the active document's sheet in mm; returns the document type (1 or 2; 3 for a fragment,
// whose size is -1 by -1), 0 on failure with both sizes 0.
int GetSheetSize(double& width, double& height);
// The same for a document record.
int SheetSizeOf(const dt::DocumentRecord& record, double& width, double& height);

// Type, style library, style number and format of the host's current sheet settings; false (the
// record unchanged) when the host gives none.
bool FillFromHostSheet(dt::DocumentRecord& record);

// Deletes the sheet views named "Главный вид", "Развертка" or "Вид сверху" (nothing in a fragment).
void DeleteDevelopmentViews();
// Deletes the active sheet's views with any of the names.
void DeleteViewsNamed(const std::vector<std::string>& names);

}  // namespace rizizi
