/*
 * Holds the current preview, formwork, insert mode and options pages, each null until set through
 * the returned reference.
 */
#include "dialogs/frame_pages.h"

namespace zavizadu {

IPreviewPage*& CurrentPreviewPage() {
  static IPreviewPage* page = nullptr;
  return page;
}

appbase::DocumentDriver DrawingDocument() {
  if (const IPreviewPage* preview = CurrentPreviewPage()) {
    // A preview that has no document yet falls through to the host's 2D document.
    if (appbase::DocumentDriver document = preview->PreviewDocument()) return document;
  }
  return appbase::GetDocument2D();
}

IFormworkPage*& CurrentFormworkPage() {
  static IFormworkPage* page = nullptr;
  return page;
}

IInsertModePage*& CurrentInsertModePage() {
  static IInsertModePage* page = nullptr;
  return page;
}

IOptionsPage*& CurrentOptionsPage() {
  static IOptionsPage* page = nullptr;
  return page;
}

}  // namespace zavizadu
