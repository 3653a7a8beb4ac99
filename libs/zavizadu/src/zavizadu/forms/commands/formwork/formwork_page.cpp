/*
 * Runs the dialog page that edits a formwork's designation and sizes, draws its views for the
 * preview and puts finished views into the user's drawing. The combos write into the record of the
 * current entry, and that record drives the drawing. An entry's drawnViews, pointGroups, dimGroups
 * and outline belong to the drawing document, its sourceViews and formwork to the user's active
 * document, so each reference must be used with its own document. Init comes first, as it supplies
 * the dialog, the record and the attribute types; AfterInit then adopts an edited formwork or
 * starts a new one.
 */
#include "zavizadu/forms/commands/formwork/formwork_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/drawing/object_walkers.h"
#include "zavizadu/drawing/side_view_drawing.h"
#include "zavizadu/formwork/element_copies.h"
#include "zavizadu/formwork/formwork_names.h"
#include "zavizadu/formwork/formwork_sizes.h"
#include "zavizadu/formwork/outline_redraw.h"
#include "zavizadu/forms/commands/formwork/outline_search.h"
#include "zavizadu/formwork/view_drawing.h"
#include "zavizadu/formwork/view_frame.h"
#include "zavizadu/catalogue/bar_catalogue.h"
#include "zavizadu/objects/element_spec.h"
#include "hostapi/macro_edit.h"
#include "zavizadu/formwork/view_geometry.h"
#include "appbase/geometry/object_frames.h"
#include "zavizadu/forms/combo_fill.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/lib_attr.h"
#include "appbase/text/number_text.h"

namespace zavizadu {

namespace {

using ui::mfc::Kind;
using FP = CDlgChPrmForm;

// Lower bound of both the length and the width; the height has a smaller one of its own.
constexpr const char* kLengthMin = "100";
// No designation bears this text: filling the list selects nothing.
constexpr const char* kSelectNone = "##@@$$";
// Upper bound shared by the length, the width and the height.
constexpr const char* kSizeMax = "200000";
constexpr const char* kHeightMin = "10";
constexpr int kLevelDecimals = 2;

// Both templates share six rows spaced 34 units apart, from 22 to 192. The drawing template is 300
// high instead of 270 and ends its group box at 262, which leaves room for the button at 268. Its
// check box starts hidden.
ui::mfc::DialogTemplate FormworkPageLayout(int templateId) {
  const bool drawing = templateId == FP::kTemplateDrawing;
  const auto icon = [](int id, int row) { return ui::mfc::LayoutItem{id, Kind::Static, ui::Rect(10, row, 34, row + 24), "", 0}; };
  const auto combo = [](int id, int row, unsigned style) {
    return ui::mfc::LayoutItem{id, Kind::ComboDropDown, ui::Rect(40, row, 200, row + 24), "", style};
  };
  ui::mfc::DialogTemplate layout{templateId, "", 210, drawing ? 300 : 270, {}};
  layout.items = {
      {FP::kGroupBox, Kind::GroupBox, ui::Rect(2, 0, 208, drawing ? 262 : 266), "Параметры опалубки", 0},
      icon(FP::kIconName, 22),
      combo(FP::kDesignation, 22, 0),
      icon(FP::kIconLength, 56),
      combo(FP::kLength, 56, 0),
      icon(FP::kIconWidth, 90),
      combo(FP::kWidth, 90, 0),
      icon(FP::kIconHeight, 124),
      combo(FP::kHeight, 124, 0),
      icon(FP::kIconHeight2, 158),
      combo(FP::kZero, 158, ui::mfc::kDisabled),
      icon(FP::kIconLevel, 192),
      combo(FP::kLevel, 192, ui::mfc::kDisabled),
  };
  if (drawing) {
    layout.items.push_back({FP::kThinLines, Kind::CheckBox, ui::Rect(10, 228, 200, 250), "Рисовать тонкими", ui::mfc::kHidden});
    layout.items.push_back({FP::kNewFormwork, Kind::Button, ui::Rect(40, 268, 200, 294), "Новая опалубка", 0});
  }
  return layout;
}

// Null when there is no preview page or when it is of another class, so each caller tests the
// result.
CDlgChShowSld* PreviewPage() { return dynamic_cast<CDlgChShowSld*>(CurrentPreviewPage()); }

// Attributes the page keeps while it lives; the marker is removed from the whole document on making.
void RemoveMarkersOfDocument() {
  appbase::CLibAttr marker(kMarkerAttr);
  marker.DeleteAll(0, kMarkerAttr, 0, 0, 0, "");
}

}  // namespace

// Handed out by reference because the page's constructor and destructor assign it; null until a
// page is made.
CDlgChPrmForm*& CurrentFormworkParamsPage() {
  static CDlgChPrmForm* page = nullptr;
  return page;
}

// Wraps whatever OnSelect handler is already set and raises choosing_ while it runs. OnValue reads
// that flag to tell a pick from the list from typing, so the flag must be raised before the text
// is set and dropped only after the earlier handler returns.
CDimensionComboBox::CDimensionComboBox(CDlgChPrmForm& page, int axis) : CNumberComboBox(&page), page_(page), axis_(axis) {
  const auto chosen = OnSelect;
  OnSelect = [this, chosen](ui::TObject* sender) {
    choosing_ = true;
    if (ItemIndex() >= 0) SetText(Items()[ItemIndex()]);
    if (chosen) chosen(sender);
    choosing_ = false;
  };
}

// Typing only marks the preview as out of date; the redraw waits for a pick from the list or for
// ApplyDimensions.
void CDimensionComboBox::OnEditChange() {
  CNumberComboBox::OnEditChange();
  if (auto* preview = PreviewPage()) {
    preview->SetFormworkChanged(true);
    preview->SetParamsChanged(true);
  }
}

// Rounds to whole units, so 249.6 is stored as 250, and leaves the record alone when the number is
// out of range. A typed value is stored without a redraw; one picked from the list is also drawn.
void CDimensionComboBox::OnValue(const std::string& value) {
  int v = static_cast<int>(std::lround(appbase::StrToReal(value)));
  if (!IsIntInRange(v)) return;
  page_.SetDimension(v, axis_);
  if (!choosing_) return;
  // A height does not change the plan sizes, so the top view is drawn through DrawView without the
  // stretching that a length or width needs.
  if (axis_ == CDlgChPrmForm::kAxisHeight) {
    page_.DrawView(kViewTop, true);
  } else {
    page_.OnDimensionsChanged(axis_);
  }
}

// Registers the page under both global pointers, through which it can be reached without the
// dialog, and clears markers left in the document.
CDlgChPrmForm::CDlgChPrmForm(int templateId) : CDlgBase2(FormworkPageLayout(templateId)) {
  CurrentFormworkParamsPage() = this;
  CurrentFormworkPage() = this;
  RemoveMarkersOfDocument();
}

// The temporary view groups go first. Each global is cleared only if it still points here: when a
// second page was made before this one is destroyed, the second page's registration survives.
CDlgChPrmForm::~CDlgChPrmForm() {
  DropSearchGroups();
  if (CurrentFormworkParamsPage() == this) CurrentFormworkParamsPage() = nullptr;
  if (CurrentFormworkPage() == this) CurrentFormworkPage() = nullptr;
}

// Reads a size from the combo's text, rounded and passed through the combo's own clamp, so the
// result can differ from the text shown. A missing control gives 0.
int CDlgChPrmForm::ComboInt(int id) const {
  const auto* combo = Item<appbase::CNumberComboBox>(id);
  if (!combo) return 0;
  int value = static_cast<int>(std::lround(appbase::StrToReal(combo->Text())));
  combo->ClampInt(value);
  return value;
}

int CDlgChPrmForm::DesignationCount() const {
  const auto* box = DesignationBox();
  return box ? box->Items().Count() : 0;
}

int CDlgChPrmForm::DesignationSelection() const {
  const auto* box = DesignationBox();
  return box ? box->ItemIndex() : -1;
}

// Keeps four things in step: the selected item, rememberedIndex_, the shown text and typed_. An
// index outside the list changes none of them.
void CDlgChPrmForm::SelectDesignation(int index) {
  auto* box = DesignationBox();
  if (!box || index < 0 || index >= box->Items().Count()) return;
  box->SetItemIndex(index);
  rememberedIndex_ = index;
  box->SetText(box->Items()[index]);
  typed_ = box->Text();
}

// GetCurrentEntry is not const; the cast lets const methods share its choice of entry, and the
// result is handed out as const again.
const CFormworkEntry* CDlgChPrmForm::CurrentEntry() const { return const_cast<CDlgChPrmForm*>(this)->GetCurrentEntry(); }

// During an edit no name is made: the first item is selected and out stays as it was. Otherwise
// the next designation is worked out from the listed ones and both prefixes, added to the list
// and, with select, written into the record of the entry at the same index.
bool CDlgChPrmForm::AddDesignation(std::string& out, bool select) {
  auto* box = DesignationBox();
  if (!box) return false;
  if (dialog_ && dialog_->editMode) {
    SelectDesignation(0);
    return true;
  }
  std::vector<std::string> items;
  for (int i = 0; i < box->Items().Count(); ++i) items.push_back(box->Items()[i]);
  out = NextDesignation(items, prefix, alternatePrefix);
  box->Items().Add(out);
  if (select) {
    // The position is looked up after adding instead of being taken as the last one, so it holds
    // wherever the list put the text.
    int index = box->Items().IndexOf(out);
    if (index < 0) index = 0;
    SelectDesignation(index);
    CFormworkEntry* entry = GetEntry(index);
    if (!entry) return false;
    entry->EnsureRecord().strName = out;
  }
  return box->Items().Count() > 0;
}

// Stores one size and draws nothing; the caller decides whether a redraw follows.
void CDlgChPrmForm::SetDimension(int value, int axis) {
  CFormworkEntry* entry = GetCurrentEntry();
  if (!entry) return;
  CFormworkRecord& record = entry->EnsureRecord();
  if (axis == kAxisLength) record.nWxf = value;
  if (axis == kAxisWidth) record.nHyf = value;
  if (axis == kAxisHeight) record.nHzf = value;
}

void CDlgChPrmForm::ClearView(int view) {
  CFormworkEntry* entry = GetCurrentEntry();
  if (!entry || view < 0 || view >= kViewCount) return;
  // An outline's top view is kept, since its shape cannot be drawn again from the three sizes.
  if (view == kViewTop && entry->Record() && entry->Record()->nRect == 0) return;
  const appbase::DocumentDriver document = DrawingDocument();
  const auto v = static_cast<std::size_t>(view);
  for (dt::reference* object : {&entry->drawnViews[v], &entry->pointGroups[v], &entry->armGroups[v], &entry->dimGroups[v]}) {
    DeleteWithObjects(document, *object);
  }
  // The outline belongs to the top view alone, so clearing the front or side view leaves it.
  if (view == kViewTop) DeleteWithObjects(document, entry->outline);
}

// The result is nonzero only for a view made by DrawFormworkView. A 0 does not mean failure: an
// outline that is already present, or a side view built from the outline's vertices, gives 0 as
// well.
dt::reference CDlgChPrmForm::DrawView(int view, bool refresh) {
  auto* preview = PreviewPage();
  CFormworkEntry* entry = GetCurrentEntry();
  if (!preview || !entry) return 0;
  dt::reference drawn = 0;
  const bool outlineTop = view == kViewTop && entry->Record() && entry->Record()->nRect == 0;
  if (outlineTop) {
    // An outline being edited is taken from its view in the user's drawing with the contour the host
    // finds in it, never drawn as a rectangle; one already in the preview (captured or taken) stays.
    const appbase::DocumentDriver source = appbase::GetDocument2D();
    bool present = false;
    {
      // The view is looked up in the drawing document, where drawnViews live. The scope ends
      // before TakeOutlineTopView works from the user's document.
      const CDrawingScope scope;
      present = ObjectExists(scope.Document(), entry->drawnViews[kViewTop]);
    }
    // Taking the view over is tried before redrawing it, and each step runs only if no top view is
    // there yet.
    if (!present) present = TakeOutlineTopView(source, *entry);
    if (!present) {
      const CDrawingScope scope;
      present = RedrawOutlineTopView(source, scope.Document(), *entry);
    }
    if (present) {
      if (refresh) preview->Refresh(entry, true, false);
      return 0;
    }
  }
  {
    const CDrawingScope scope;
    // An outline's front and side views come from its own vertices; a plain formwork's are rectangles.
    const bool outline = view != kViewTop && entry->Record() && entry->Record()->nRect == 0 &&
                         ObjectExists(scope.Document(), entry->drawnViews[kViewTop]);
    // The vertices are tried first. DrawFormworkView steps in for a plain formwork, for an outline
    // whose top view is gone, and when the vertices give no view.
    if (!outline || !DrawSideViewFromTopView(scope.Document(), *entry, view)) drawn = DrawFormworkView(scope.Document(), *entry, view);
  }
  if (refresh) preview->Refresh(entry, true, false);
  return drawn;
}

// Brings all drawn views up to the record's sizes. The top view must exist first, because
// stretching works on it and an outline's front and side views are read from it. The inner calls
// pass false for refresh, so the preview is refreshed once, at the end.
void CDlgChPrmForm::OnDimensionsChanged(int /*axis*/) {
  CFormworkEntry* entry = GetCurrentEntry();
  auto* preview = PreviewPage();
  if (!entry) return;
  const appbase::DocumentDriver document = DrawingDocument();
  if (!ObjectExists(document, entry->drawnViews[kViewTop])) DrawView(kViewTop, false);
  // Drawing can fail to leave a top view; then there is nothing to stretch or to derive the other
  // views from.
  if (!ObjectExists(document, entry->drawnViews[kViewTop])) return;
  // A rectangular top view is stretched to the new sizes (whatever object it is, a captured contour
  // included); a captured outline is not rescaled.
  if (entry->Record() && entry->Record()->nRect != 0) {
    const CDrawingScope scope;
    StretchTopView(scope.Document(), *entry);
  }
  OnTopViewStretched();
  // The front and side views follow the top view.
  for (const int view : {kViewFront, kViewSide}) {
    // Only views drawn before are redrawn; a view never shown stays undrawn until it is asked for.
    if (entry->drawnViews[static_cast<std::size_t>(view)] != 0) DrawView(view, false);
  }
  if (preview) preview->Refresh(entry, true, false);
}

// Adoption goes first: it fills the record and the designation list of an edited formwork, which
// RebuildEntry then shows instead of making a new name.
void CDlgChPrmForm::AfterInit() {
  AdoptEditedFormwork();
  RebuildEntry();
  if (auto* preview = PreviewPage()) preview->ResetView();
}

// Collects the document's formworks once the name type is set. A finder that already has names is
// left alone, so code that adds a formwork must call Collect itself, as AdoptEditedFormwork does.
// An empty result is searched again on the next call.
void CDlgChPrmForm::ResetAttributeTypes() {
  if (!finder_.Names().empty() || types.name == 0) return;
  finder_.Collect(types);
}

// The designation and height follow enable alone, the length and width also depend on the shape.
// kLevel and kZero stay disabled whatever is passed, in line with ReadRecordFromControls, which
// stores 0 in dHz_set and dHz0_set.
void CDlgChPrmForm::EnableControls(bool enable, int /*ignored*/, bool rectangular) {
  EnableItem(kDesignation, enable);
  EnableItem(kHeight, enable);
  const bool sizes = CanEditLengthWidth(enable, rectangular);
  EnableItem(kLength, sizes);
  EnableItem(kWidth, sizes);
  EnableItem(kLevel, false);
  EnableItem(kZero, false);
}

// Passes the state on to the preview, the insert mode page and the dialog. The page's own controls
// come last, so the rules for sizes and level are applied after the dialog's call.
void CDlgChPrmForm::EnablePage(bool enable, bool rectangular) {
  if (auto* preview = CurrentPreviewPage()) preview->EnableControls(enable, 0);
  if (auto* modes = dynamic_cast<CDlgChSldToCad*>(CurrentInsertModePage())) modes->EnableModeChoice(enable);
  if (dialog_) dialog_->EnableChildren(enable, 0);
  EnableControls(enable, 0, rectangular);
}

void CDlgChPrmForm::OnCoverChanged(bool /*first*/, bool refresh) {
  if (refresh && CurrentPreviewPage()) CurrentPreviewPage()->RefreshWithoutSections();
}

// Groups the current entry only; the drawing page replaces this with a pass over its whole list.
void CDlgChPrmForm::GroupViews() {
  if (CFormworkEntry* entry = GetCurrentEntry()) GroupFormworkViews(appbase::GetDocument2D(), *entry, types);
}

// The entry gets its record before anything else, since the sizes, lists and combos below are read
// from it. The child page is created before the combos are subclassed, because Subclass needs
// existing controls.
void CDlgChPrmForm::Init(CDlgBaseLib& dialog, CFormworkRecord* record, int kind, int templateId, bool create) {
  dialog_ = &dialog;
  kind_ = kind;
  EnableOwnTips(true);
  CFormworkEntry& entry = list_.At(0);
  if (record) {
    entry.LendRecord(record);
  } else {
    entry.EnsureRecord();
  }
  // A length below 1 marks a record without sizes, which then takes those kept in the
  // configuration.
  if (entry.Record()->nWxf < 1) EnsureCfg().LoadFormSize(*entry.Record());
  // The drawing page sets its prefixes in its constructor, so these serve only a page that has
  // none. The two strings look alike but begin with different letters, one Cyrillic and one Latin.
  if (prefix.empty()) {
    prefix = "С-";
    alternatePrefix = "C-";
  }
  // The type numbers are compared with 0.1 instead of 0, so a value of 0 counts as unset. Both
  // numbers are needed; if either is missing, the whole set is replaced.
  if (types.name < 0.1 || types.identity < 0.1) types = kMeshFormworkTypes;
  if (create) dialog.AddChildPage(*this, 0, 0, true);
  (void)templateId;
  // Kind 4 is an opening, so the group box gets the opening's title instead of the formwork's.
  if (kind == 4) SetDlgItemText(kGroupBox, "Параметры проема");

  const CFormLists& lists = EnsureCfg().GetFormLists();
  // A combo that is already a CDimensionComboBox is reused, so a second Init does not subclass the
  // control again. The range is set before the list is filled and the current value shown.
  const auto number = [this](int id, int axis, const char* low, const std::vector<std::int32_t>& values, int current) {
    auto* combo = Item<CDimensionComboBox>(id);
    if (!combo) combo = Subclass(id, new CDimensionComboBox(*this, axis));
    if (!combo) return;
    combo->SetMode(false, false);
    combo->SetRange(low, kSizeMax, kStrOutOfRange, false);
    FillIntCombo(combo, values, current, false);
  };
  const CFormworkRecord& r = *GetCurrentEntry()->Record();
  number(kLength, kAxisLength, kLengthMin, lists.lstWxHyf, r.nWxf);
  number(kWidth, kAxisWidth, kLengthMin, lists.lstWxHyf, r.nHyf);
  number(kHeight, kAxisHeight, kHeightMin, lists.lstHzf, r.nHzf);
  SetDlgItemText(kZero, "0");
  // The cast recognises a box replaced by an earlier Init, so it is subclassed only once.
  if (auto* box = DesignationBox(); box && !dynamic_cast<appbase::CNumberComboBox*>(box)) {
    auto* names = Subclass(kDesignation, new appbase::CNumberComboBox(this));
    if (names) {
      // A designation is text, so the number check of the combo class has to be off.
      names->SetNoCheck(true);
      names->OnChange = [this, names](ui::TObject*) { OnDesignationTyped(names->Text()); };
      names->OnSelect = [this](ui::TObject*) { OnDesignationChosen(); };
    }
  }
  // Must follow the choice of types above, since nothing is collected while the name type is 0;
  // the list of designations below needs the result.
  ResetAttributeTypes();
  // A new element is named beside the drawing's formworks of its kind: their designations are listed.
  if (!dialog.editMode) {
    if (auto* box = DesignationBox()) {
      std::vector<CTextValueItem> items;
      for (const std::string& name : finder_.NameTexts()) items.push_back({StripIdentity(name), 0});
      FillComboBox(box, items, kSelectNone, false, true);
    }
  }
  if (auto* level = Item<ui::TComboBox>(kLevel)) {
    level->Items().Clear();
    FillRealCombo(level, lists.lstHz_set, r.dHz_set, kLevelDecimals, false);
  }
  EnableItem(kLevel, false);
  EnableItem(kZero, false);
}

// Shows the three sizes only; the designation is shown through SelectDesignation.
void CDlgChPrmForm::FillCombos(const CFormworkRecord& record) {
  const auto show = [this](int id, int value) {
    if (auto* combo = Item<ui::TComboBox>(id)) combo->SetText(std::to_string(value));
  };
  show(kLength, record.nWxf);
  show(kWidth, record.nHyf);
  show(kHeight, record.nHzf);
}

// Copies the page's state into a record given by the caller. The line style and both level fields
// are set to 0 whatever they held, so a thin-line flag in that record does not survive the call.
void CDlgChPrmForm::ReadRecordFromControls(CFormworkRecord& record) {
  record.nWxf = GetLength();
  record.nHyf = GetWidth();
  record.nHzf = GetHeight();
  if (const auto* box = DesignationBox()) typed_ = box->Text();
  record.strName = DesignationFromTyped(typed_);
  record.dHz_set = 0;
  record.dHz0_set = 0;
  record.nLineStyle = 0;
}

// strName follows every change of the text, while the entry's name is filled only when empty and
// so keeps the first designation it was given.
void CDlgChPrmForm::OnDesignationTyped(const std::string& text) {
  typed_ = text;
  CFormworkEntry* entry = GetCurrentEntry();
  if (!entry) return;
  entry->EnsureRecord().strName = text;
  if (entry->name.empty()) entry->name = text;
}

void CDlgChPrmForm::OnDesignationChosen() {
  auto* box = DesignationBox();
  if (!box) return;
  int index = box->ItemIndex();
  // With no item selected the last remembered one counts: after item 2 was selected, an index of
  // -1 leads back to 2. If nothing is remembered, item 0 is taken.
  if (index < 0) index = std::max(rememberedIndex_, 0);
  if (index < box->Items().Count()) {
    rememberedIndex_ = index;
    box->SetText(box->Items()[index]);
    typed_ = box->Text();
  }
  // Reached even if the index lies past the list's end, so the page still shows the current entry.
  OnDesignationSelected();
}

// Starts the last entry of the list afresh: its old top view is deleted, a designation is made
// unless an edit supplies one, and the page shows the record.
dt::reference CDlgChPrmForm::RebuildEntry() {
  CFormworkEntry* entry = GetLastEntry();
  if (!entry) return 0;
  DeleteWithObjects(DrawingDocument(), entry->drawnViews[kViewTop]);
  CFormworkRecord& record = entry->EnsureRecord();
  if (!(dialog_ && dialog_->editMode)) {
    std::string name;
    AddDesignation(name, true);
  }
  FillCombos(record);
  dt::reference drawn = 0;
  // Only a rectangle can be drawn from the sizes; for an outline nothing is drawn here and the
  // result is 0.
  if (record.nRect != 0) drawn = DrawView(kViewTop, false);
  InitSubPage();
  EnablePage(true, record.nRect != 0);
  return drawn;
}

// Builds the entry list from the formworks found in the user's drawing. The callback returns false
// for a name whose formwork is gone or has no views.
void CDlgChPrmForm::PrepareNewList() {
  ResetAttributeTypes();
  std::vector<std::string> names = finder_.NameTexts();
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  const auto exists = [&document](dt::reference r) { return ObjectExists(document, r); };
  const auto& found = finder_.Names();
  list_.RebuildFromNames(names, prefix, exists, [&](std::size_t i, CFormworkEntry& entry) {
    if (i >= found.size()) return false;
    // Pairs the name at i with the object at i, which holds because both lists are taken from the
    // same finder without a new Collect in between.
    const dt::reference object = found[i].second;
    if (!ObjectExists(document, object)) return false;
    ViewRefs views;
    if (!CollectViewGroups(document, object, views)) return false;
    entry.formwork = object;
    entry.sourceViews = views;
    CFormworkRecord& record = entry.EnsureRecord();
    // The name read from the object is set before the views are evaluated, and the entry's name is
    // then copied from the record.
    record.strName = ReadFormworkName(object, types.name);
    FillRecordFromViews(document, entry);
    entry.name = record.strName;
    return true;
  });
}

// A top view in the user's drawing is enough. Without one the formwork must be rectangular,
// because only then do the sizes alone describe its plan.
bool CDlgChPrmForm::HasTopViewOrRectangular() const {
  const CFormworkEntry* entry = CurrentEntry();
  if (!entry) return false;
  if (ObjectExists(appbase::GetDocument2D(), entry->sourceViews[kViewTop])) return true;
  return entry->Record() && entry->Record()->nRect != 0;
}

// Without a preview page the top view is assumed. Without a record the box is all zeros and the
// corner comes back unchanged.
int CDlgChPrmForm::GetViewCorner(double& x1, double& y1, double& x2, double& y2, int corner) const {
  const CFormworkEntry* entry = CurrentEntry();
  const IPreviewPage* preview = CurrentPreviewPage();
  const int view = preview ? preview->GetView() : kViewTop;
  x1 = y1 = x2 = y2 = 0;
  if (!entry || !entry->Record()) return corner;
  return zavizadu::GetViewCorner(*entry->Record(), view, corner, x1, y1, x2, y2);
}

void CDlgChPrmForm::SelectSourceViews() {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  const CFormworkEntry* entry = CurrentEntry();
  if (!document || !entry) return;
  // Group 0 is emptied first, so it ends up with this entry's existing views and none of an
  // earlier selection.
  document->DissolveGroup(0, 0);
  for (const dt::reference view : entry->sourceViews) {
    if (ObjectExists(document, view)) document->AddToGroup(0, view);
  }
}

// Finds the formwork that contains the edited macro and makes the current entry stand for it.
// Outside an edit, or when the edited object is gone, nothing changes. The first formwork
// containing the macro is taken.
void CDlgChPrmForm::AdoptEditedFormwork() {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  CFormworkEntry* entry = GetCurrentEntry();
  if (!dialog_ || !dialog_->editMode || !entry || !ObjectExists(document, dialog_->editedObject)) return;
  ResetAttributeTypes();
  dt::reference holder = 0;
  std::string name;
  for (const auto& [listed, formwork] : finder_.Names()) {
    if (ObjectExists(document, formwork) &&
        appbase::GroupContains(document, dialog_->editedObject, formwork, appbase::kMacroObject)) {
      holder = formwork;
      name = listed;
      break;
    }
  }
  if (holder == 0) {
    // A view in no formwork of its kind (a copy the library did not hear of) is a formwork of its own.
    holder = FormworkOfLoneView(document, dialog_->editedObject, entry->EnsureRecord().strName, types);
    if (holder == 0) return;
    name = ReadFormworkName(holder, types.name);
    // Collect is called directly, as ResetAttributeTypes would skip a finder that already has
    // names.
    finder_.Collect(types);
  }
  // The element keeps its designation, and its formwork group gives way to the new one.
  const std::string designation = StripIdentity(name);
  entry->formwork = holder;
  entry->name = designation;
  // A view placed after the formwork was named stores the name with its identity: kept, an edit
  // without a change is no change.
  if (CFormworkRecord& record = entry->EnsureRecord(); StripIdentity(record.strName) != designation) record.strName = designation;
  if (auto* box = DesignationBox()) {
    // The list is reduced to the one edited designation; AddDesignation relies on this when it
    // selects item 0 during an edit.
    box->Items().Clear();
    box->Items().Add(designation);
    SelectDesignation(0);
  }
  typed_ = designation;
  ViewRefs views;
  if (CollectViewGroups(document, holder, views)) {
    entry->sourceViews = views;
    // Remembered separately, so that DropSearchGroups can remove the temporary groups even after
    // sourceViews point to rebuilt views.
    searchGroups_ = views;
  }
}

// Dissolving a group before deleting it spares the view's own objects. A macro is skipped, since
// deleting it would take drawn geometry away. The references are zeroed, so a second call finds
// nothing to do.
void CDlgChPrmForm::DropSearchGroups() {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  for (dt::reference& group : searchGroups_) {
    if (ObjectExists(document, group) && document->ObjectType(group) != appbase::kMacroObject) {
      document->DissolveGroup(group, 0);
      document->DeleteObject(group);
    }
    group = 0;
  }
}

// Returns the point objects of the view group that contains the edited macro. PlaceViews fetches
// them before it builds the new view and deletes them afterwards.
std::vector<dt::reference> CDlgChPrmForm::EditedViewPoints() {
  std::vector<dt::reference> out;
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  if (!dialog_ || !dialog_->editMode || !ObjectExists(document, dialog_->editedObject)) return out;
  const dt::reference edited = dialog_->editedObject;
  ResetAttributeTypes();
  for (const auto& [name, formwork] : finder_.Names()) {
    if (!ObjectExists(document, formwork) || !appbase::GroupContains(document, edited, formwork, appbase::kMacroObject))
      continue;
    ViewRefs views;
    CollectViewGroups(document, formwork, views);
    for (const dt::reference view : views) {
      if (view == 0) continue;
      if (appbase::GroupContains(document, edited, view, appbase::kMacroObject)) {
        CPointObjWalker points;
        points.Walk(document, view, dt::POINT_OBJ);
        // Noted before the group is dissolved below, because afterwards nothing links the points
        // to the view.
        for (const WalkedPoint& p : points.points) out.push_back(p.object);
      }
      // The view groups were made for the search alone.
      document->DissolveGroup(view, 0);
      document->DeleteObject(view);
    }
    // Only the first formwork holding the edited macro is examined.
    break;
  }
  return out;
}

namespace {

// A new view put with its corner points' lower left on (x, y), turned about it by the angle.
dt::reference PlaceViewAtPoint(const appbase::DocumentDriver& document, dt::reference object, double x, double y,
                               double angle) {
  double x1, y1, x2, y2, w, h;
  // The base point is the corner points' lower left: the bars of an opening reach past them.
  GetObjectBox(document, object, false, x1, y1, x2, y2, w, h, false);
  // With the lower left at (100, 50) and the target (500, 500) the view moves by (400, 450).
  // Taking the minimum works whichever corner of the box comes first.
  document->MoveObject(object, x - std::min(x1, x2), y - std::min(y1, y2));
  angle = NormalizedAngle(angle);
  // An angle up to kMinPlacementAngle counts as no turn; the rotation, the turn back and the
  // macro's placement all use this one decision.
  const bool turned = angle > kMinPlacementAngle;
  if (turned) document->RotateObject(object, x, y, angle);
  const dt::reference macro = appbase::FindFirstMacro(document, object);
  if (macro != 0) {
    // The macro moves with its parts: it is turned back, and its own origin is placed where the
    // turn about (x, y) takes it, so its parts stay with the corner points.
    if (turned) document->RotateObject(macro, x, y, -angle);
    double px = 0, py = 0, pa = 0;
    document->ReadPlacement(macro, px, py, pa);
    const double turn = (turned ? angle : 0.0) * M_PI / 180.0;
    // For a turn of 90 degrees an origin 10 to the right of (x, y) lands 10 above it: the cosine
    // is 0 and the sine 1, so ox = x and oy = y + 10.
    const double ox = x + (px - x) * std::cos(turn) - (py - y) * std::sin(turn);
    const double oy = y + (px - x) * std::sin(turn) + (py - y) * std::cos(turn);
    document->SetMacroPlacement(macro, ox, oy, turned ? angle : 0.0, 0);
  }
  return macro;
}

// The points of a view group that are none of its macro's parts: its corner points.
std::vector<dt::reference> CornerPointsOf(const appbase::DocumentDriver& document, dt::reference group, dt::reference macro) {
  CPointObjWalker all, own;
  all.Walk(document, group, dt::POINT_OBJ);
  // Without a macro the list of own points stays empty and every point of the group counts as a
  // corner point.
  if (macro != 0) own.Walk(document, macro, dt::POINT_OBJ);
  std::vector<dt::reference> out;
  for (const WalkedPoint& p : all.points) {
    if (std::none_of(own.points.begin(), own.points.end(), [&](const WalkedPoint& q) { return q.object == p.object; }))
      out.push_back(p.object);
  }
  return out;
}

}  // namespace

// False for a new formwork, which makes PlaceViews use the given point and angle.
bool CDlgChPrmForm::EditedFrame(ViewFrame& frame) const {
  if (!dialog_ || !dialog_->editMode) return false;
  return ReadViewFrame(appbase::GetDocument2D(), dialog_->editedObject, frame);
}

// Puts the finished view of the preview's current kind into the user's drawing and makes it the
// entry's source view. The steps depend on their order: what is needed of the old view is read
// first, the new view is placed, and only then does the old one go.
void CDlgChPrmForm::PlaceViews(double x, double y, double angle, dt::reference object, bool fix, bool group) {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  CFormworkEntry* entry = GetCurrentEntry();
  IPreviewPage* preview = CurrentPreviewPage();
  if (!document || !entry) return;
  // An edited view is built again in its own frame, mirror and turn included: the point given does not
  // move it.
  ViewFrame edited;
  const bool inFrame = EditedFrame(edited);
  // Read before placing, while the old view and its groups are still whole.
  const std::vector<dt::reference> oldPoints = EditedViewPoints();
  dt::reference macro = 0;
  // A pasted group waits as a temporary group until it is fixed: it is no object for 87 yet.
  const bool present = object != 0 && (ObjectExists(document, object) || document->GroupHasObjects(object) != 0);
  if (present && preview) {
    macro = inFrame ? PlaceViewInFrame(document, object, edited) : PlaceViewAtPoint(document, object, x, y, angle);
    if (fix) document->FixGroup(object);
    if (macro != 0 && dialog_) {
      dialog_->StoreParams(macro);
      dialog_->CreateSpecification(document, macro, false);
    }
  }
  const int view = preview ? preview->GetView() : kViewTop;
  if (view < 0 || view >= kViewCount) return;
  // A reference into the entry: the old view is handled through it, and it receives the new one
  // further down.
  dt::reference& source = entry->sourceViews[static_cast<std::size_t>(view)];
  // The comparison with object keeps a view that is already the entry's source from being removed
  // right after it was placed.
  if (ObjectExists(document, source) && source != object) {
    // An edited view gives way to its rebuilt one; an earlier insertion stays as plain geometry.
    if (dialog_ && dialog_->editMode) {
      DeleteWithObjects(document, source);
    } else {
      dt::reference oldMacro = appbase::FindFirstMacro(document, source);
      RemoveLibraryAttributes(document, oldMacro, false);
      RemoveLibraryAttributes(document, source, true);
    }
  }
  for (const dt::reference point : oldPoints) {
    // Points that went away together with the old view are skipped.
    if (ObjectExists(document, point)) document->DeleteObject(point);
  }
  dt::reference kept = object;
  RemoveLibraryAttributes(document, kept, false);
  source = object;
  if (macro != 0) WriteViewNumber(macro, view);
  if (group) GroupViews();
}

// Rebuilds the element's other views after one was placed, so that they show the changed
// parameters too. Each is drawn by the preview and put into the frame of the view it replaces;
// views absent from the drawing are not added.
void CDlgChPrmForm::PlaceOtherViews(bool group) {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  CFormworkEntry* entry = GetCurrentEntry();
  IPreviewPage* preview = CurrentPreviewPage();
  if (!document || !entry || !preview || !dialog_) return;
  const int placed = preview->GetView();
  CBarCatalogue& catalogue = EnsureCfg().BarCatalogue();
  // The catalogue must be loaded before its specification definitions are used in the loop.
  catalogue.EnsureLoaded();
  bool any = false;
  for (int view = kViewTop; view < kViewCount; ++view) {
    dt::reference& source = entry->sourceViews[static_cast<std::size_t>(view)];
    if (view == placed || !ObjectExists(document, source)) continue;
    const dt::reference old = appbase::FindFirstMacro(document, source);
    if (old == 0) {
      // A view without its macro is no view of the element any more.
      RemoveLibraryAttributes(document, source, true);
      continue;
    }
    // The frame comes from the old macro and has to be read while that macro still exists.
    ViewFrame frame;
    if (!ReadViewFrame(document, old, frame)) continue;
    // Its bill goes with it: the view built again makes its own from what it draws.
    DeleteElementSpecification(document, old, catalogue.SpecDefinitions());
    // Corner points are recognised as those outside the old macro, so they are listed before the
    // new macro takes its place.
    const std::vector<dt::reference> oldPoints = CornerPointsOf(document, source, old);
    // The preview serves as the drawing tool here: it is switched to each view in turn and put
    // back after the loop.
    preview->SetView(view);
    preview->RefreshWithSections();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const dt::reference made = preview->MakeInsertGroup(x1, y1, x2, y2, -1);
    if (made == 0) continue;
    const dt::reference macro = PlaceViewInFrame(document, made, frame);
    document->FixGroup(made);
    if (macro != 0) {
      dialog_->StoreParams(macro);
      dialog_->CreateSpecification(document, macro, false);
    }
    dt::reference kept = made;
    RemoveLibraryAttributes(document, kept, false);
    // The new macro takes the old one's place: its number among the macros, its groups, its mirror.
    // The host takes it out of the groups it was stored by: it comes back into its view's.
    if (macro != 0 && dt::PutInPlaceOf(macro, old)) document->AddToGroup(made, macro);
    for (const dt::reference point : oldPoints) {
      if (ObjectExists(document, point)) document->DeleteObject(point);
    }
    // What remains of the old view is its group: it is dissolved, then deleted. A source that is
    // itself a macro is not touched here.
    if (ObjectExists(document, source) && document->ObjectType(source) != appbase::kMacroObject) {
      document->DissolveGroup(source, 0);
      document->DeleteObject(source);
    }
    source = made;
    if (macro != 0) WriteViewNumber(macro, view);
    any = true;
  }
  // The user's view is restored even if nothing was rebuilt; the refresh and the grouping are
  // needed only if something was.
  preview->SetView(placed);
  if (!any) return;
  preview->RefreshWithoutSections();
  if (group) GroupViews();
}

// Replaces everything drawn for the entry with the captured contour. The old views, groups and
// outline are deleted before the new references are stored, otherwise those objects would stay in
// the drawing document with nothing pointing to them.
bool CDlgChPrmForm::AdoptPlacedOutline(const PlacedOutline& placed) {
  CFormworkEntry* entry = GetCurrentEntry();
  if (!entry) return false;
  const appbase::DocumentDriver document = DrawingDocument();
  for (int view = 0; view < kViewCount; ++view) {
    const auto v = static_cast<std::size_t>(view);
    for (dt::reference* object : {&entry->armGroups[v], &entry->dimGroups[v], &entry->pointGroups[v], &entry->drawnViews[v]}) {
      DeleteWithObjects(document, *object);
    }
  }
  DeleteWithObjects(document, entry->outline);
  CFormworkRecord& record = entry->EnsureRecord();
  record.nRect = placed.rectangular ? 1 : 0;
  entry->outline = placed.outline;
  entry->drawnViews[kViewTop] = placed.topView;
  record.nWxf = placed.length;
  record.nHyf = placed.width;
  // A height of 0 means that none was found with the contour, so the height on the page is kept.
  record.nHzf = placed.height != 0 ? placed.height : GetHeight();
  FillCombos(record);
  {
    // The corners of the outline's box are the top view's markers.
    const CDrawingScope scope;
    // Opening and closing the group at once yields an empty one, which the points are then added
    // to by reference.
    document->BeginGroup(0);
    const dt::reference points = document->EndGroup();
    const double w = placed.length, h = placed.width;
    // The contour lies at the origin, so a 3000 by 2000 outline gets its points at (0, 0), (3000,
    // 0), (3000, 2000) and (0, 2000).
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
      const dt::reference point = document->DrawPoint(x, y, 0);
      if (points != 0 && point != 0) document->AddToGroup(points, point);
    }
    entry->pointGroups[kViewTop] = points;
  }
  if (const auto* box = DesignationBox()) record.strName = DesignationFromTyped(box->Text());
  // The shape decides whether the length and width may be edited, so the controls are set again
  // after each capture.
  EnablePage(true, placed.rectangular);
  return true;
}

// Takes over values that were typed and not picked, which OnValue stores without drawing. The
// sizes are read from the controls again. All three may have changed; the axis passed on has no
// effect in OnDimensionsChanged.
void CDlgChPrmForm::ApplyDimensions() {
  CFormworkEntry* entry = GetCurrentEntry();
  if (!entry) return;
  CFormworkRecord& record = entry->EnsureRecord();
  record.nWxf = GetLength();
  record.nHyf = GetWidth();
  record.nHzf = GetHeight();
  OnDimensionsChanged(kAxisLength);
}

// The checks are switched off first, so an unfinished number in a combo raises no complaint while
// the dialog closes. The answer of the base class is not used: the page never holds the dialog
// open.
bool CDlgChPrmForm::CanClose(bool ok) {
  for (const int id : {kLength, kWidth, kHeight, kLevel, kDesignation}) {
    if (auto* combo = Item<appbase::CNumberComboBox>(id)) combo->SetNoCheck(true);
  }
  CDlgBase2::CanClose(ok);
  GetCurrentEntry();
  return true;
}

// The formwork drawing page.

CDlgChPrmFormDlgForm::CDlgChPrmFormDlgForm() : CDlgChPrmForm(kTemplateDrawing) {
  // Set here because the base Init fills in its own prefixes and types only where none are given.
  // Both prefixes are equal, so a single spelling is used for these formworks.
  prefix = appbase::LoadLibString(kStrFormwork) + "-";
  alternatePrefix = prefix;
  types = kDrawingFormworkTypes;
}

// The list must hold at least one entry.
CFormworkEntry* CDlgChPrmFormDlgForm::GetLastEntry() { return &list_.Entries().back(); }

// Relies on item i of the designation list standing for entry i of list_, so the two must be
// filled and extended together.
CFormworkEntry* CDlgChPrmFormDlgForm::GetCurrentEntry() {
  const std::size_t index = list_.CurrentIndex(DesignationCount(), DesignationSelection(), rememberedIndex_);
  return &list_.At(index);
}

// An index outside the list is moved to the nearest end: with three entries, -1 gives the first
// and 7 the last. The list must not be empty, as its size less one is used.
CFormworkEntry* CDlgChPrmFormDlgForm::GetEntry(int index) {
  if (index < 0) index = 0;
  const std::size_t last = list_.Size() - 1;
  return &list_.At(std::min(static_cast<std::size_t>(index), last));
}

void CDlgChPrmFormDlgForm::Init(CDlgBaseLib& dialog, CFormworkRecord* record, int kind, int templateId, bool create) {
  // The base goes first: it fills the finder and prepares the combos that the rest of this method
  // uses.
  CDlgChPrmForm::Init(dialog, record, kind, templateId, create);
  const CFormworkEntry* entry = GetCurrentEntry();
  CheckDlgButton(kThinLines, entry && entry->Record() && entry->Record()->nLineStyle != 0);
  if (dialog.editMode) {
    // The edited formwork: its name, found among the document's formworks.
    CFormworkEntry* current = GetCurrentEntry();
    // A copy, because editedName may be overwritten below while the tests still need the name as
    // it was given.
    const std::string name = editedName;
    bool found = false;
    const appbase::DocumentDriver document = appbase::GetDocument2D();
    for (const auto& [listed, object] : finder_.Names()) {
      // The marker: the formwork that holds the edited view macro.
      const bool holds = name == kEditedMarker && appbase::GroupContains(document, dialog.editedObject, object, appbase::kMacroObject);
      if ((listed == name || holds) && ObjectExists(document, object)) {
        // The marker is replaced by the real name, which is shown below and later stored by
        // SelectEditedFormwork.
        if (holds) editedName = listed;
        current->formwork = object;
        found = true;
        break;
      }
    }
    if (!found && name == kEditedMarker) {
      // A view in no formwork (a copy the library did not hear of) is a formwork of its own.
      const std::string designation = current->Record() ? current->Record()->strName : std::string();
      if (const dt::reference own = FormworkOfLoneView(document, dialog.editedObject, designation, types); own != 0) {
        finder_.Collect(types);
        editedName = ReadFormworkName(own, types.name);
        current->formwork = own;
        found = true;
      }
    }
    if (auto* box = DesignationBox()) {
      box->Items().Clear();
      box->Items().Add(StripIdentity(editedName));
      SelectDesignation(0);
    }
    if (!found) dialog.ShowError(kStrNoObjectGroup, 1, true);
  } else if (auto* box = DesignationBox()) {
    box->Items().Clear();
    std::vector<CTextValueItem> items;
    for (const std::string& name : finder_.NameTexts()) items.push_back({StripIdentity(name), 0});
    FillComboBox(box, items, kSelectNone, true, true);
  }
}

// Switches the whole page to the formwork chosen in the list: its sizes, the state of the
// controls, the preview and, at the end, the selection of its views in the user's drawing.
void CDlgChPrmFormDlgForm::OnDesignationSelected() {
  CFormworkEntry* entry = GetCurrentEntry();
  if (!entry) return;
  const CFormworkRecord& record = entry->EnsureRecord();
  FillCombos(record);
  EnablePage(true, record.nRect != 0);
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  const auto exists = [&document](dt::reference r) { return ObjectExists(document, r); };
  auto* preview = PreviewPage();
  if (preview) {
    // Connecting stays possible for a rectangle, or for an outline that has no view in the user's
    // drawing yet.
    preview->EnableConnectButton(record.nRect != 0 || !entry->HasSourceView(exists));
    // Drawn on the first visit only; the entry keeps its views, so returning to it costs no
    // redraw.
    if (entry->drawnViews[kViewTop] == 0) DrawView(kViewTop, false);
    preview->ResetView();
  }
  SelectSourceViews();
}

// Asks only if the formwork already has a top view in the user's drawing. Yes starts a new
// formwork and leaves the placed one as it is; no carries on with the same one and removes the
// marker attribute from its top view.
void CDlgChPrmFormDlgForm::OnBeforeRebuild() {
  CFormworkEntry* entry = GetCurrentEntry();
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  if (!entry || !ObjectExists(document, entry->sourceViews[kViewTop])) return;
  if (appbase::AskYesNo(kStrAskNewFormwork, kStrMessageCaption)) {
    NewFormwork(false);
  } else {
    appbase::CLibAttr(kMarkerAttr).DeleteAll(entry->sourceViews[kViewTop], kMarkerAttr, 0, 0, 0, "");
  }
}

// Moves the page to an entry for a new formwork, either one that the list can offer again or one
// added at its end.
void CDlgChPrmFormDlgForm::NewFormwork(bool tail) {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  const auto exists = [&document](dt::reference r) { return ObjectExists(document, r); };
  // The typed name is stored while the old entry is still the current one; after the switch it
  // would land in the wrong record.
  if (CFormworkEntry* current = GetCurrentEntry(); current && current->Record()) OnDesignationTyped(typed_);
  const std::size_t before = list_.Size();
  const std::size_t index = list_.TakeEntryForNew(exists, EnsureCfg().GetFormSize(), DefaultThinLines());
  // Growth of the list shows that an entry was added. It is the last one, which is the one
  // RebuildEntry works on. A reused entry keeps its designation and is only selected.
  if (list_.Size() > before) {
    RebuildEntry();
  } else if (auto* box = DesignationBox(); box && static_cast<int>(index) < box->Items().Count()) {
    SelectDesignation(static_cast<int>(index));
  }
  CFormworkEntry* entry = GetEntry(static_cast<int>(index));
  DrawView(kViewTop, false);
  if (entry->Record()) FillCombos(*entry->Record());
  if (auto* preview = PreviewPage()) preview->ResetView();
  if (auto* box = DesignationBox(); box && static_cast<int>(index) < box->Items().Count()) SelectDesignation(static_cast<int>(index));
  EnableControls(true, 0, false);
  // Enabled explicitly, because the call above passes false for a rectangular shape while a new
  // formwork needs both sizes.
  EnableItem(kLength, true);
  EnableItem(kWidth, true);
  if (auto* preview = CurrentPreviewPage()) preview->EnableControls(true, 0);
  if (auto* modes = dynamic_cast<CDlgChSldToCad*>(CurrentInsertModePage())) modes->EnableModeChoice(true);
  // By now a selection has replaced typed_ with the designation of the chosen item, so this goes
  // into the new current record.
  OnDesignationTyped(typed_);
  if (tail && document) document->DissolveGroup(0, 0);
}

// Lists the entries again in list order, so that an item's index is also its entry's index, then
// moves on to a new formwork.
void CDlgChPrmFormDlgForm::RefillDesignations() {
  auto* box = DesignationBox();
  if (!box) return;
  box->Items().Clear();
  for (std::size_t i = 0; i < list_.Size(); ++i) {
    const CFormworkEntry& entry = list_.At(i);
    if (entry.Record()) {
      box->Items().Add(StripIdentity(entry.Record()->strName));
    } else {
      char text[32];
      // An entry without a record still gets a line, such as "### 2 ###" for index 2; leaving it
      // out would shift every later item against its entry.
      std::snprintf(text, sizeof text, "### %i ###", static_cast<int>(i));
      box->Items().Add(text);
    }
  }
  SelectDesignation(0);
  NewFormwork(false);
  EnablePage(box->Items().Count() > 1, false);
  OnDesignationChosen();
}

// During an edit both the new button and the connect button are off, because the page then stays
// with the one formwork being edited.
void CDlgChPrmFormDlgForm::EnableNewButton() {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  const auto exists = [&document](dt::reference r) { return ObjectExists(document, r); };
  const bool editing = dialog_ && dialog_->editMode;
  const bool enable = !editing && (DesignationCount() != 1 || !list_.At(0).HasSourceView(exists));
  EnableItem(kNewFormwork, enable);
  if (editing) {
    if (auto* preview = PreviewPage()) preview->EnableConnectButton(false);
  }
}

// The button is set after the base has run, and EnablePage does the same, so its state is worked
// out anew at each change.
void CDlgChPrmFormDlgForm::EnableControls(bool enable, int ignored, bool rectangular) {
  CDlgChPrmForm::EnableControls(enable, ignored, rectangular);
  EnableNewButton();
}

void CDlgChPrmFormDlgForm::EnablePage(bool enable, bool rectangular) {
  CDlgChPrmForm::EnablePage(enable, rectangular);
  EnableNewButton();
}

// Several formworks can be placed in one session, so every entry with a view in the user's drawing
// is grouped, not just the current one.
void CDlgChPrmFormDlgForm::GroupViews() {
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  for (CFormworkEntry& entry : list_.Entries()) {
    if (entry.HasSourceView([&document](dt::reference r) { return ObjectExists(document, r); })) {
      GroupFormworkViews(document, entry, types);
    }
  }
}

void CDlgChPrmFormDlgForm::AfterInit() { SelectEditedFormwork(); }

// Needs the formwork found by Init. For a new drawing the designations are listed instead; for an
// edit the record is filled from the existing views and drawn from there.
void CDlgChPrmFormDlgForm::SelectEditedFormwork() {
  if (!(dialog_ && dialog_->editMode)) {
    RefillDesignations();
    return;
  }
  const appbase::DocumentDriver document = appbase::GetDocument2D();
  CFormworkEntry* entry = GetCurrentEntry();
  ViewRefs views{};
  if (!entry || !CollectViewGroups(document, entry->formwork, views)) {
    dialog_->ShowError(kStrNoContour, 1, true);
    return;
  }
  entry->sourceViews = views;
  // The view groups are made for the edit: an edit that changes nothing leaves none behind.
  searchGroups_ = views;
  FillRecordFromViews(document, *entry);
  if (entry->Record()) {
    // Set after the record was filled from the views, so the name found in Init is the one that
    // stays.
    entry->Record()->strName = editedName;
    FillCombos(*entry->Record());
  }
  EnableItem(kNewFormwork, false);
  const bool rectangular = entry->Record() && entry->Record()->nRect != 0;
  EnableItem(kLength, rectangular);
  EnableItem(kWidth, rectangular);
  auto* preview = PreviewPage();
  if (preview) preview->EnableConnectButton(false);
  SelectSourceViews();
  DrawView(kViewTop, false);
  if (preview) preview->ResetView();
}

dt::reference CDlgChPrmFormDlgForm::DrawView(int view, bool refresh) {
  // The base is told not to refresh, since the dimensions are drawn next and one refresh then
  // shows both.
  const dt::reference drawn = CDlgChPrmForm::DrawView(view, false);
  DrawViewDimensions(view);
  if (refresh) {
    if (auto* preview = PreviewPage(); preview && GetCurrentEntry()) preview->Refresh(GetCurrentEntry(), true, false);
  }
  return drawn;
}

void CDlgChPrmFormDlgForm::DrawViewDimensions(int view) {
  CFormworkEntry* entry = GetCurrentEntry();
  if (!entry || view < 0 || view >= kViewCount) return;
  const auto v = static_cast<std::size_t>(view);
  // The user's sheet sets how far the dimensions stand, not the preview's.
  const double scale = appbase::GetSheetScale();
  // Opened after the scale is read, because from here on the drawing document is the one being
  // worked in.
  const CDrawingScope scope;
  const appbase::DocumentDriver& document = scope.Document();
  // Old dimensions go before the view is checked, so none are left behind for a view that no
  // longer exists.
  DeleteWithObjects(document, entry->dimGroups[v]);
  if (!ObjectExists(document, entry->drawnViews[v])) return;
  entry->dimGroups[v] = DrawOverallDimensions(document, entry->EnsureRecord(), view, scale);
}

int CDlgChPrmFormDlgForm::SlideThinLines() const {
  // The current formwork's own flag: a thin formwork being edited keeps its thin lines in every slide
  // (and so in the copy OK inserts), where the new entries' default would draw it normal.
  const CFormworkEntry* entry = CurrentEntry();
  const CFormworkRecord* record = entry ? entry->Record() : nullptr;
  return record ? (record->nLineStyle != 0 ? 1 : 0) : DefaultThinLines();
}

bool CDlgChPrmFormDlgForm::OnCommand(int id) {
  if (id == kNewFormwork) {
    NewFormwork(true);
    return true;
  }
  if (id == kThinLines) {
    const int thin = IsDlgButtonChecked(kThinLines) ? 1 : 0;
    // Stored in the record before the preview is told, since SlideThinLines reads the flag from
    // there.
    if (CFormworkEntry* entry = GetCurrentEntry()) entry->EnsureRecord().nLineStyle = thin;
    if (auto* preview = CurrentPreviewPage()) preview->SetThinLines(thin, true);
    return true;
  }
  return CDlgChPrmForm::OnCommand(id);
}

}  // namespace zavizadu
