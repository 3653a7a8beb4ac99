#pragma once

#include <vector>

#include "host/model/document.h"
#include "host/render/display_list.h"
#include "host/render/object_layout.h"
#include "host/render/render.h"

// The layout of a whole document, for the display list and for the painter alike.

namespace host::render {

// The page in sheet mm: a sheet's own size; for other documents the extents of what they draw with a
// margin (found by laying them out once). Throws std::runtime_error for a sheet without a valid size.
DT_API Page PageOf(const Document& doc, const RenderOptions& options);

// Everything the document shows, in drawing order: the sheet's frame, the objects, the technical
// requirements and the title block, then the auxiliary lines cut to `page`.
void LayOut(const Document& doc, const RenderOptions& options, const Page& page, DisplaySink& sink);

// The page (as PageOf) and everything LayOut puts on it, in drawing order, into `items`. A fragment is
// laid out once where the page's visible area cannot change its layout (it bounds only the lines of
// hatches), instead of once to measure and once to draw.
Page LayOutWithPage(const Document& doc, const RenderOptions& options, std::vector<DisplayItem>& items);

// Pixel size of a PNG of the page, after the cap.
DT_API std::pair<int, int> PngSizeOf(const Page& page, const RenderOptions& options);

}  // namespace host::render
