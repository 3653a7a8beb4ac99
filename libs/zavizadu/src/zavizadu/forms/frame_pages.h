#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/formwork/formwork_entry.h"
#include "hostapi/types.h"

// What the command dialog frame needs of its pages. Each page registers itself as the module's current
// page of its kind when it is made and clears the pointer when it is destroyed; every user tests it.
namespace zavizadu {

class IPreviewPage {
 public:
  virtual ~IPreviewPage() = default;
  virtual void RebuildIfPending() = 0;
  virtual void RefreshWithSections() = 0;
  virtual void RefreshWithoutSections() = 0;
  // 0 top, 1 front, 2 side.
  virtual int GetView() const = 0;
  virtual void SetView(int view) = 0;
  virtual void EnableControls(bool enable, int mode) = 0;
  // Copies the finished drawing into the user's document as one group; its box. Corner -1: the
  // selected marker.
  virtual dt::reference MakeInsertGroup(double& x1, double& y1, double& x2, double& y2, int corner) = 0;
  // The hidden drawing the preview builds in; none for a preview without one.
  virtual appbase::DocumentDriver PreviewDocument() const { return nullptr; }
  // The slide's lines restyled (CSldPreview::SetThinLines).
  virtual void SetThinLines(int /*thin*/, bool /*repaint*/) {}
};

// An outline the preview took from the user's drawing, moved to the origin in the preview's sheet.
struct PlacedOutline {
  dt::reference topView = 0;  // the outline moved to the origin (a group of the preview's sheet)
  dt::reference outline = 0;  // the captured outline where it was
  int length = 0, width = 0, height = 0;
  bool rectangular = false;
};

class IFormworkPage {
 public:
  virtual ~IFormworkPage() = default;
  // Rebuilds the edited object where it is; true when that finished the edit.
  virtual bool RebuildEditedInPlace() = 0;
  // The current entry's top view exists, or its record is rectangular.
  virtual bool HasTopViewOrRectangular() const = 0;
  virtual void PlaceViews(double x, double y, double angle, dt::reference object, bool fix, bool keepGroup) = 0;
  // Every other placed view of the current element built again from the record in its own frame (after
  // the view the preview shows was placed), with the bill of what it draws.
  virtual void PlaceOtherViews(bool /*keepGroup*/) {}
  virtual void HighlightViews() = 0;
  // Null when there is none.
  virtual const CFormworkEntry* CurrentEntry() const = 0;
  // A cover value changed (the first or the second); the preview is refreshed when asked.
  virtual void OnCoverChanged(bool /*first*/, bool /*refresh*/) {}
  // The sizes typed into the page become the formwork's, and it is drawn again.
  virtual void ApplyDimensions() {}
  // The line style the preview gives the formwork it shows (-1: their own).
  virtual int PreviewLineStyle() const { return -1; }
  // The thin-lines value a new slide is restyled by (0 normal, 1 thin; -1 leaves its lines).
  virtual int SlideThinLines() const { return -1; }
  // (x1, y1) and (x2, y2): the current view's origin and the corner's point; answers the corner.
  virtual int GetViewCorner(double& x1, double& y1, double& x2, double& y2, int corner) const {
    x1 = y1 = x2 = y2 = 0;
    return corner;
  }
  // The current formwork follows the outline; the page's answer to being enabled.
  virtual bool AdoptPlacedOutline(const PlacedOutline& /*placed*/) { return false; }
  // Draws the current entry's view into the preview's drawing (for a front or side view not yet drawn).
  virtual void DrawPreviewView(int /*view*/) {}
};

class IInsertModePage {
 public:
  virtual ~IInsertModePage() = default;
  // 0 "Создать по точке", 1 "Создать по точке и углу".
  virtual int SelectedMode() const = 0;
  virtual void SetInsertionRunning(bool running) = 0;
};

class IOptionsPage {
 public:
  virtual ~IOptionsPage() = default;
  virtual int CreateSpc() const = 0;
  virtual void SetCreateSpc(int on) = 0;
};

IPreviewPage*& CurrentPreviewPage();
// Where the library draws: the preview's hidden drawing while a preview exists, else the active
// document.
appbase::DocumentDriver DrawingDocument();
// The host draws into the current document: a scope that draws into the drawing document makes it
// current and gives the place back to the document current before on every way out.
class CDrawingScope {
 public:
  CDrawingScope();
  ~CDrawingScope();
  CDrawingScope(const CDrawingScope&) = delete;
  CDrawingScope& operator=(const CDrawingScope&) = delete;
  const appbase::DocumentDriver& Document() const { return drawing_; }

 private:
  appbase::DocumentDriver drawing_;
  appbase::DocumentDriver previous_;
};

IFormworkPage*& CurrentFormworkPage();
IInsertModePage*& CurrentInsertModePage();
IOptionsPage*& CurrentOptionsPage();

inline constexpr int kInsertByPoint = 0;
inline constexpr int kInsertByPointAndAngle = 1;

}  // namespace zavizadu
