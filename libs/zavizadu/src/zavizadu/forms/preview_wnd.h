#pragma once

#include "appbase/binding/host_binding.h"
#include "ui/panel.h"

namespace zavizadu {

// A picture control that shows one host group through the host (the document's 159). Without one it
// shows its frame, made on first use: two dots at (0, 0) and (1000, 1000), so the view spans 0..1000.
// Painting the window draws it; picture controls that show something else replace Draw.
class CPreviewWnd : public ui::TPanel {
 public:
  explicit CPreviewWnd(ui::TComponent* owner) : ui::TPanel(owner) {}

  dt::reference object = 0;  // what to show; 0 for none
  dt::reference frame = 0;   // the frame group, 0 until made

  // Through the active document.
  virtual void Draw();
  // Through `document`; the frame is made there (kept in it) when missing.
  virtual void DrawInDocument(const appbase::DocumentDriver& document);

 protected:
  void Paint() override;

 private:
  void DrawThrough(const appbase::DocumentDriver& document, bool temporaryFrame);
};

}  // namespace zavizadu
