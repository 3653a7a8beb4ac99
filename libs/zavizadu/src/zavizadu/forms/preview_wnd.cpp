/*
 * Draws one host group, or a two-dot frame when there is none, into a picture control: Paint goes
 * through the virtual Draw with the active document, DrawInDocument takes a given one, and both
 * end in DrawThrough.
 */
#include "zavizadu/forms/preview_wnd.h"

namespace zavizadu {
namespace {

constexpr int kTemporaryGroup = 1, kKeptGroup = 0;
constexpr double kFrameDot = 0.001;
constexpr double kFrameFar = 1000;
constexpr int kFrameStyle = 1;

dt::reference MakeFrame(const appbase::DocumentDriver& document, bool temporary) {
  if (!document->BeginGroup(temporary ? kTemporaryGroup : kKeptGroup)) return 0;
  document->DrawCircle(0, 0, kFrameDot, kFrameStyle);
  document->DrawCircle(kFrameFar, kFrameFar, kFrameDot, kFrameStyle);
  return document->EndGroup();
}

}  // namespace

void CPreviewWnd::Paint() {
  ui::TPanel::Paint();
  Draw();
}

void CPreviewWnd::Draw() { DrawThrough(appbase::GetDocument2D(), true); }

void CPreviewWnd::DrawInDocument(const appbase::DocumentDriver& document) { DrawThrough(document, false); }

void CPreviewWnd::DrawThrough(const appbase::DocumentDriver& document, bool temporaryFrame) {
  if (!document) return;
  if (object != 0) {
    document->DrawGroupInWindow(Handle(), object);
    return;
  }
  // The frame is made once and its reference kept, so the first call that needs it decides whether
  // it is a temporary or a kept group.
  if (frame == 0) frame = MakeFrame(document, temporaryFrame);
  if (frame != 0) document->DrawGroupInWindow(Handle(), frame);
}

}  // namespace zavizadu
