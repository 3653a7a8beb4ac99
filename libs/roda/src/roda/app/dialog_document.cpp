// What the dialogs call without a document (the room dialog's refresh, the style dialogs' previews):
// the host's active document as the library's binding holds it, which every entry binds together with
// its context's. The model's own calls hand the context's document.
#include "appbase/binding/host_binding.h"
#include "roda/app/document_view.h"
#include "roda/styles/style_previews.h"

namespace roda {

double CurrentViewScale() { return CurrentViewScale(appbase::GetDocument2D()); }

void DrawWallStylePreview(std::int32_t window, const CWallStyle& style, int highlighted) {
  DrawWallStylePreview(appbase::GetDocument2D(), window, style, highlighted);
}

void DrawColumnStylePreview(std::int32_t window, const CPoleStyle& style) {
  DrawColumnStylePreview(appbase::GetDocument2D(), window, style);
}

void DrawStairStylePreview(std::int32_t window, const CLadderStyle& style) {
  DrawStairStylePreview(appbase::GetDocument2D(), window, style);
}

}  // namespace roda
