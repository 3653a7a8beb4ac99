#pragma once

#include <vector>

#include "zavizadu/forms/slide_fitting.h"
#include "zavizadu/drawing/bar_rows.h"
#include "zavizadu/drawing/run_dimensions.h"
#include "zavizadu/forms/preview_wnd.h"

namespace zavizadu {

// The slide window of the preview page: the host draws the slide (a group of the preview's sheet)
// into it, and the window paints the four corner markers on top, one of them the corner the element
// is inserted by. A slide the host cannot draw, or none, shows the frame.
class CSldPreview : public CPreviewWnd {
 public:
  static constexpr int kMarkerCursor = 8039;
  static constexpr ui::TColor kSelectedColour = 0x0000FF;

  explicit CSldPreview(ui::TComponent* owner);

  void Attach(const appbase::DocumentDriver& document);
  CSlideMarkers& Markers() { return markers_; }
  const std::vector<PaintedMarker>& Painted() const { return painted_; }
  bool OverMarker() const { return overMarker_; }
  // The host's picture and the markers; tests call it as a paint would.
  void PaintSlide();
  // Restyles the slide's lines of styles 1, 2 and 7 to style thin + 1 (1 normal, 2 thin); nothing for a
  // negative value or without a slide. With repaint the next paint is forced.
  void SetThinLines(int thin, bool repaint);

  // The drawing side: the row engine and the dimension chains of the preview's drawings.
  CBarRows& Rows() { return rows_; }
  CDimensionChains& Chains() { return chains_; }
  // Set while the drawing is built for insertion into the user's document.
  bool inserting = false;

  void MouseMove(ui::TShiftState shift, int x, int y) override;
  void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;

 protected:
  void Paint() override;

 private:
  appbase::DocumentDriver document_;
  CSlideMarkers markers_;
  std::vector<PaintedMarker> painted_;
  bool overMarker_ = false;
  dt::reference lastPainted_ = -1;  // the slide painted last; -1 forces the next paint's restyle
  CBarRows rows_;
  CDimensionChains chains_;
};

}  // namespace zavizadu
