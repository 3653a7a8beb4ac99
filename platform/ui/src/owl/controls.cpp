/*
 * Thin wrappers over the ui controls: adding a tab creates a captioned sheet, attaches it and
 * returns its index, and a glyph button loads its picture from a file.
 */
#include "ui/owl/controls.h"

namespace ui::owl {

TTabControl::TTabControl(TComponent* owner) : ui::TPageControl(owner) {}

int TTabControl::Add(const std::string& text) {
  auto* page = new TTabSheet(Owner());
  page->SetCaption(text);
  page->SetPageControl(this);
  return page->PageIndex();
}

TGlyphButton::TGlyphButton(TComponent* owner) : ui::TButton(owner) {}

bool TGlyphButton::SetGlyph(const std::string& bitmapFile, int bitmapId) {
  glyphId_ = bitmapId;
  return glyph_.LoadFromFile(bitmapFile);
}

}  // namespace ui::owl
