#pragma once

#include <cstdint>
#include <string>

#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/forms/sld_preview.h"
#include "appbase/forms/dlg_base.h"

namespace zavizadu {

class CDlgBaseLib;
class CDlgChShowSld;

// What an element command draws over the formwork in its preview: the reinforcement and dimension
// chains of one view. The preview owns the scratch drawing and the slide; the command owns the element.
class IPreviewDrawing {
 public:
  virtual ~IPreviewDrawing() = default;
  // Called with the slide made, the scratch drawing open and a view of 0..2.
  virtual void DrawView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) = 0;
  // Reasons of the element's own for drawing the bars again when they are inserted.
  virtual bool RedrawForSpec(const CDlgChShowSld& /*preview*/) const { return false; }
};

// The preview page at the top left of an element dialog: the slide of the element in a hidden drawing
// of its own, the view buttons, the step-side buttons and the rebuild button. It keeps the view and the
// pending changes and decides when the drawing must be built again.
class CDlgChShowSld : public appbase::CDlgBase2, public IPreviewPage {
 public:
  static constexpr int kTemplateId = 8037;
  static constexpr int kSlide = 9034;
  static constexpr int kConnect = 8054;
  static constexpr int kStepLeft = 8032, kStepRight = 8033, kStepBottom = 8030, kStepTop = 9025;
  static constexpr int kViewTopButton = 8040, kViewFrontButton = 8036, kViewSideButton = 8041;
  static constexpr int kRebuild = 8055;

  CDlgChShowSld();
  ~CDlgChShowSld() override;

  // Creates the page in the owner at (x, y). With flags and a record of four step flags (left, right,
  // bottom, top) the step buttons show it; otherwise they are hidden.
  void Create(CDlgBaseLib& owner, std::int32_t* stepFlags, int x, int y, bool withFlags);

  int GetView() const override;
  void SetView(int view) override;
  void SetThinLines(int thin, bool repaint) override {
    if (slideWnd_) slideWnd_->SetThinLines(thin, repaint);
  }
  void EnableControls(bool enable, int kind) override;
  void EnableConnectButton(bool enable) { EnableItem(kConnect, enable); }
  // The connect button hidden (the cage and opening dialogs); with the layout the other buttons move
  // left by its width and 3 pixels.
  void HideConnectButton(bool layout);
  // Only the left and right step flags: the record's two values (left on when both are 0).
  void UseHorizontalStepFlags(std::int32_t* record);
  // The connect button: a contour of the user's drawing becomes the current formwork's top view.
  bool ConnectContour();
  void SetParamsChanged(bool on);
  void SetFormworkChanged(bool on);
  void SetRebuildNeeded(bool on) { rebuildNeeded_ = on; }
  bool Pending() const { return paramsChanged_ || formworkChanged_ || rebuildNeeded_; }

  // The central update; a pending change turns it into a rebuild. 0 when nothing could be shown.
  int Refresh(const CFormworkEntry* entry, bool redraw, bool withSections);
  void RefreshWithSections() override { Refresh(nullptr, true, true); }
  void RefreshWithoutSections() override { Refresh(nullptr, true, false); }
  int Rebuild();
  void RebuildIfPending() override {
    if (Pending()) Rebuild();
  }

  dt::reference MakeInsertGroup(double& x1, double& y1, double& x2, double& y2, int corner) override;
  // The reinforcement of the current view built again for insertion: its bars carry their
  // specification data when the settings ask the bars to (nothing when neither that nor the options
  // page's create-specification is on).
  void RecreateForSpec();
  appbase::DocumentDriver PreviewDocument() const override { return previewDocument_; }
  // The group shown in the slide window (0: none).
  dt::reference Slide() const { return slide_; }
  void SetSlide(dt::reference group) { slide_ = group; }

  // Shows the current entry's view anew (the top view after a new formwork or designation).
  void ResetView();
  // The view an edited element opens in: the view-number attribute of the edited object (0 when the
  // dialog creates, or the object has none or another number); the create-specification box follows
  // it (top view only). Refreshes with sections when asked. Answers the view chosen.
  int InitViewFromObject(bool refresh);
  // The slide rebuilt for the entry's current view: its corner points and its drawn view.
  void ShowView(const CFormworkEntry& entry);
  CSlideMarkers& Markers() { return slideWnd_ ? slideWnd_->Markers() : markers_; }
  // The slide window (null before the page is made).
  CSldPreview* SlideWindow() const { return slideWnd_; }

  // The scratch drawing's file (never saved).
  static std::string PreviewFileName();

  // The element's drawing over the formwork (none: the formwork drawing's own preview).
  void SetDrawing(IPreviewDrawing* drawing) { drawing_ = drawing; }
  // Deletes the view's reinforcement and dimensions from the preview drawing before they are drawn anew;
  // the chains start a fresh group.
  void ClearViewGroups(CFormworkEntry& entry, int view);

 protected:
  bool OnCommand(int id) override;

 private:
  // The element's reinforcement and dimensions of the view built into the entry.
  void RebuildViews(CFormworkEntry& entry, int view);
  // Whether the insertion must build the reinforcement again rather than take the preview's.
  bool NeedsRebuildForSpec() const;
  void OnViewChosen(int id);
  void StoreStepFlags();
  CDlgBaseLib* owner_ = nullptr;
  IPreviewDrawing* drawing_ = nullptr;
  std::int32_t* stepFlags_ = nullptr;
  int stepFlagCount_ = 4;
  bool paramsChanged_ = false;
  bool formworkChanged_ = false;
  bool rebuildNeeded_ = false;
  appbase::DocumentDriver previewDocument_;
  dt::reference slide_ = 0;
  int refreshes_ = 0;
  CSlideMarkers markers_;
  CSldPreview* slideWnd_ = nullptr;  // a control of the page: the page frees it
  // What the slide shows of the current view.
  dt::reference formworkShown_ = 0;
  dt::reference cornerPoints_ = 0;
  dt::reference armGroup_ = 0;
  dt::reference dimGroup_ = 0;

 public:
  // How often a refresh reached the drawing (tests read it).
  int Refreshes() const { return refreshes_; }
};

}  // namespace zavizadu
