/*
 * Paints the preview's slide and lays the corner markers over it. Attach supplies the document;
 * until then painting only clears the marker list. A paint lets the host draw the group, fits the
 * group's box with FitSlide, places the markers from the slide's point objects and draws them as
 * circles. The mouse handlers test against the marker places left by the last paint, and a left
 * click on a marker selects it and repaints.
 */
#include "zavizadu/forms/sld_preview.h"

#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "appbase/host/host_documents.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/obj_walkers.h"
#include "appbase/host/object_styles.h"

namespace zavizadu {

namespace {

constexpr int kPointObject = 5;
constexpr int kSlideNormalLine = 1, kSlideThinStyle = 2, kSlideThickStyle = 7;

// Only the drawing's own lines change: normal, thin and thick ones.
class CSlideLineFilter final : public appbase::CRestyleCallback {
 public:
  bool BeforeRestyle(const appbase::DocumentDriver&, dt::reference, int oldStyle) override {
    return oldStyle == kSlideNormalLine || oldStyle == kSlideThinStyle || oldStyle == kSlideThickStyle;
  }
};

// The point objects of the slide in the host's order, as their boxes give them.
class CSlidePointWalker : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    double x1, y1, x2, y2, w, h;
    appbase::GetObjectGabarit(document, object, x1, y1, x2, y2, w, h, false);
    points.push_back({x1, y1, 0});
    return true;
  }
  std::vector<OutlinePoint> points;
};

}  // namespace

CSldPreview::CSldPreview(ui::TComponent* owner)
    : CPreviewWnd(owner), rows_(EnsureCfg().HeldSetup().nUseCopyObjEx == 0), chains_(nullptr, appbase::GetSheetScale()) {}

void CSldPreview::Attach(const appbase::DocumentDriver& document) {
  document_ = document;
  chains_ = CDimensionChains(document, appbase::GetSheetScale());
}

void CSldPreview::Paint() {
  // The panel's paint is called directly, past CPreviewWnd::Paint, which would draw through the
  // active document instead of the attached one.
  ui::TPanel::Paint();
  PaintSlide();
}

void CSldPreview::PaintSlide() {
  painted_.clear();
  if (!document_) return;
  // The frame is drawn into the preview's sheet, which the host draws into only while it is current.
  const CDrawingScope scope;
  if (object == 0 || document_->GroupHasObjects(object) == 0) {
    const dt::reference slide = object;
    // DrawInDocument shows the frame only while object is 0, so the reference is put aside for the
    // call and restored after it.
    object = 0;
    DrawInDocument(document_);
    object = slide;
    return;
  }
  if (object != lastPainted_) {
    // Recorded before the restyle, which runs without repaint: with repaint it would reset
    // lastPainted_ and invalidate the window from inside its own paint.
    lastPainted_ = object;
    // A new slide takes the lines the formwork page asks for (-1: as they were drawn).
    if (const IFormworkPage* page = CurrentFormworkPage()) SetThinLines(page->SlideThinLines(), false);
  }
  DrawInDocument(document_);
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(document_, object, x1, y1, x2, y2, w, h, false);
  const int cw = Width(), ch = Height();
  SlideFit fit;
  if (!FitSlide(x1, y1, x2, y2, cw, ch, fit)) return;
  CSlidePointWalker walker;
  walker.Walk(document_, object, kPointObject);
  // Place must come before Paint: it computes fresh places from the fit, and Paint then moves them
  // inside the window.
  markers_.Place(fit, walker.points, ch);
  painted_ = markers_.Paint(cw, ch);
  ui::TCanvas& canvas = Canvas();
  const ui::TBrush held = canvas.Brush();
  for (const PaintedMarker& m : painted_) {
    // Back to the original brush for each marker, so the red fill of a selected one does not carry
    // over to the next.
    canvas.Brush() = held;
    if (m.selected) {
      canvas.Brush().Color = kSelectedColour;
      canvas.Brush().Style = ui::bsSolid;
    }
    canvas.Ellipse(m.x - kMarkerRadius, m.y - kMarkerRadius, m.x + kMarkerRadius, m.y + kMarkerRadius);
  }
  canvas.Brush() = held;
}

void CSldPreview::SetThinLines(int thin, bool repaint) {
  if (thin < 0 || !document_ || object == 0) return;
  const CDrawingScope scope;
  CSlideLineFilter filter;
  // 0 gives style 1 and 1 gives style 2. The filter accepts both, so lines can be switched again
  // later, but former style 7 lines do not return to 7.
  appbase::WalkStyled(document_, object, thin + 1, &filter);
  if (!repaint) return;
  // Makes the next paint treat the slide as new and apply the formwork page's line setting again.
  lastPainted_ = -1;
  Invalidate();
}

void CSldPreview::MouseMove(ui::TShiftState shift, int x, int y) {
  overMarker_ = markers_.Hit(x, y, false);
  SetCursor(overMarker_ ? kMarkerCursor : 0);
  CPreviewWnd::MouseMove(shift, x, y);
}

void CSldPreview::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  if (button == ui::mbLeft && markers_.Hit(x, y, true)) Repaint();
  CPreviewWnd::MouseUp(button, shift, x, y);
}

}  // namespace zavizadu
