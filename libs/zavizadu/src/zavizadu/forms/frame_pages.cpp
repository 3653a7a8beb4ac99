#include "zavizadu/forms/frame_pages.h"

#include "appbase/host/host_documents.h"

namespace zavizadu {

IPreviewPage*& CurrentPreviewPage() {
  static IPreviewPage* page = nullptr;
  return page;
}

appbase::DocumentDriver DrawingDocument() {
  if (const IPreviewPage* preview = CurrentPreviewPage()) {
    if (appbase::DocumentDriver document = preview->PreviewDocument()) return document;
  }
  return appbase::GetDocument2D();
}

CDrawingScope::CDrawingScope() : drawing_(DrawingDocument()) {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (!drawing_ || !host) return;
  appbase::DocumentDriver active = host->ActiveDocument2D();
  if (active && active->Reference() == drawing_->Reference()) return;
  previous_ = active;
  appbase::ReactivateDocument(drawing_);
}

CDrawingScope::~CDrawingScope() {
  if (previous_) appbase::ReactivateDocument(previous_);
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
