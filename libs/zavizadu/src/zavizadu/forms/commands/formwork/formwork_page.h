#pragma once

#include <string>

#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/formwork_entry.h"
#include "zavizadu/formwork/view_frame.h"
#include "appbase/forms/dlg_base.h"
#include "appbase/forms/number_combo.h"

namespace zavizadu {

class CDlgBaseLib;
class CDlgChPrmForm;

// Length, width or height of the formwork: typing marks the preview changed and stores a value in
// range; choosing an item stores it and redraws.
class CDimensionComboBox : public appbase::CNumberComboBox {
 public:
  CDimensionComboBox(CDlgChPrmForm& page, int axis);
  void OnValue(const std::string& value) override;
  void OnEditChange() override;

 private:
  CDlgChPrmForm& page_;
  int axis_;
  bool choosing_ = false;
};

// The formwork parameters page: the formworks the command works on (a list of entries with their
// designations), the current one's sizes, its views drawn into the preview's drawing and, at the end,
// placed into the user's drawing.
class CDlgChPrmForm : public appbase::CDlgBase2, public IFormworkPage {
 public:
  static constexpr int kTemplateMesh = 9027, kTemplateDrawing = 8043;
  static constexpr int kLength = 9038, kWidth = 8003, kHeight = 8005, kDesignation = 8002, kLevel = 8004,
                       kZero = 8049;
  static constexpr int kIconLength = 9007, kIconWidth = 9008, kIconHeight = 9009, kIconName = 8059,
                       kIconHeight2 = 8060, kIconLevel = 8061;
  static constexpr int kGroupBox = 8068, kNewFormwork = 8019, kThinLines = 8039;
  static constexpr int kAxisLength = 1, kAxisWidth = 2, kAxisHeight = 3;

  explicit CDlgChPrmForm(int templateId = kTemplateMesh);
  ~CDlgChPrmForm() override;

  // Slots of the page kinds.
  virtual bool AddDesignation(std::string& out, bool select);
  virtual void SetDimension(int value, int axis);
  virtual void ClearView(int view);
  virtual dt::reference DrawView(int view, bool refresh);
  virtual void OnDesignationSelected() {}
  int PreviewLineStyle() const override { return 2; }
  virtual void OnBeforeRebuild() {}
  virtual int DefaultThinLines() const { return -1; }
  virtual void OnDimensionsChanged(int axis);
  // Called once the drawn top view has been stretched to new sizes, before the preview shows it.
  virtual void OnTopViewStretched() {}
  virtual CFormworkEntry* GetLastEntry() { return GetCurrentEntry(); }
  virtual CFormworkEntry* GetCurrentEntry() { return &list_.At(0); }
  virtual CFormworkEntry* GetEntry(int /*index*/) { return GetCurrentEntry(); }
  virtual void InitSubPage() {}
  virtual void AfterInit();
  virtual void ResetAttributeTypes();
  virtual void EnableControls(bool enable, int ignored, bool rectangular);
  virtual void EnablePage(bool enable, bool rectangular);
  virtual bool CanEditLengthWidth(bool enable, bool rectangular) const { return rectangular ? enable : false; }
  void OnCoverChanged(bool first, bool refresh) override;
  virtual void GroupViews();
  // The page in the dialog (made from the template when asked), the record lent by the dialog or none.
  virtual void Init(CDlgBaseLib& dialog, CFormworkRecord* record, int kind, int templateId, bool create);
  int GetViewCorner(double& x1, double& y1, double& x2, double& y2, int corner) const override;

  // IFormworkPage.
  bool RebuildEditedInPlace() override { return false; }
  bool HasTopViewOrRectangular() const override;
  void PlaceViews(double x, double y, double angle, dt::reference object, bool fix, bool group) override;
  void PlaceOtherViews(bool group) override;
  void HighlightViews() override { SelectSourceViews(); }
  const CFormworkEntry* CurrentEntry() const override;
  void ApplyDimensions() override;
  void DrawPreviewView(int view) override { DrawView(view, false); }
  bool AdoptPlacedOutline(const PlacedOutline& placed) override;

  int GetLength() const { return ComboInt(kLength); }
  int GetWidth() const { return ComboInt(kWidth); }
  int GetHeight() const { return ComboInt(kHeight); }
  // Sizes and the typed designation ("~" made "-") into the record; the reals and the thin-lines
  // flag cleared.
  void ReadRecordFromControls(CFormworkRecord& record);
  // The current entry's sizes shown in the three boxes.
  void FillCombos(const CFormworkRecord& record);
  void SelectSourceViews();
  // In edit mode: the corner points inserted with the edited view (they stand beside its macro, which
  // the host replaces by the new one), found through the formwork group that holds it.
  std::vector<dt::reference> EditedViewPoints();
  // In edit mode: the frame of the edited view's macro; false otherwise.
  bool EditedFrame(ViewFrame& frame) const;
  // In edit mode: the formwork that holds the edited macro becomes the current entry's, with its
  // designation and its views (groups made for the search, dropped with the page).
  void AdoptEditedFormwork();
  void DropSearchGroups();
  // Makes the views of the current entry drawn in the preview; answers the top view's rectangle.
  dt::reference RebuildEntry();
  // The formwork drawing dialog's list for a new element: the document's formworks by name.
  void PrepareNewList();

  // Typed into the designation box: kept in the current record's name.
  void OnDesignationTyped(const std::string& text);
  void OnDesignationChosen();

  std::string prefix;
  std::string alternatePrefix;
  FormworkAttrTypes types = kMeshFormworkTypes;
  CFormworkList& List() { return list_; }
  CFormworkFinder& Finder() { return finder_; }
  CDlgBaseLib* Dialog() const { return dialog_; }
  int Kind() const { return kind_; }
  int RememberedIndex() const { return rememberedIndex_; }

  bool CanClose(bool ok) override;

 protected:
  int ComboInt(int id) const;
  int DesignationSelection() const;
  int DesignationCount() const;
  void SelectDesignation(int index);
  ui::TComboBox* DesignationBox() const { return Item<ui::TComboBox>(kDesignation); }

  CDlgBaseLib* dialog_ = nullptr;
  CFormworkList list_;
  CFormworkFinder finder_;
  int kind_ = 0;
  int rememberedIndex_ = -1;
  std::string typed_;
  ViewRefs searchGroups_{};
};

// The formwork drawing command's page: every formwork of the drawing in its list, "Новая опалубка",
// the thin-lines box.
class CDlgChPrmFormDlgForm : public CDlgChPrmForm {
 public:
  CDlgChPrmFormDlgForm();

  void OnDesignationSelected() override;
  // Each view drawn gets its overall dimensions (the formwork drawing's own; the element dialogs draw
  // their bar chains instead).
  dt::reference DrawView(int view, bool refresh) override;
  void OnTopViewStretched() override { DrawViewDimensions(kViewTop); }
  void DrawViewDimensions(int view);
  int PreviewLineStyle() const override { return -1; }
  void OnBeforeRebuild() override;
  int DefaultThinLines() const override { return 0; }
  int SlideThinLines() const override;
  CFormworkEntry* GetLastEntry() override;
  CFormworkEntry* GetCurrentEntry() override;
  CFormworkEntry* GetEntry(int index) override;
  void AfterInit() override;
  void EnableControls(bool enable, int ignored, bool rectangular) override;
  void EnablePage(bool enable, bool rectangular) override;
  void GroupViews() override;
  void Init(CDlgBaseLib& dialog, CFormworkRecord* record, int kind, int templateId, bool create) override;

  // "Новая опалубка"; with the tail the host selection is emptied afterwards.
  void NewFormwork(bool tail);
  // The designations of a new element, one per entry.
  void RefillDesignations();

  // The name of the object the host asked to edit, or the marker text.
  std::string editedName;
  static constexpr const char* kEditedMarker = "+!@#$%^&*&^%";

 protected:
  bool OnCommand(int id) override;

 private:
  void EnableNewButton();
  void SelectEditedFormwork();
};

// The module's current formwork page (null when none lives).
CDlgChPrmForm*& CurrentFormworkParamsPage();

}  // namespace zavizadu
