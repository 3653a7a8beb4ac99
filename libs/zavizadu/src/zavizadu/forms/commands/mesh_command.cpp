/*
 * Runs the dialog that creates or edits a reinforcing mesh, from the first fill to the stored
 * object. One CGridParam record is the shared state: it is loaded from the configuration or from
 * the edited object, the bar, cover and formwork pages get addresses inside it, and ReadPages
 * brings page values back before drawing and closing. DrawView draws one view at a time from that
 * record, and StoreParams writes it to the macro object. A copy taken at opening lets NeedsRebuild
 * tell whether the mesh has changed. RestoreClassFromCatalogueText also serves the opening dialog.
 */
#include "zavizadu/forms/commands/mesh_command.h"

#include <algorithm>

#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/bar_page.h"
#include "zavizadu/forms/command_frame.h"
#include "zavizadu/forms/cover_page.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/page_layout.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "zavizadu/drawing/mesh_views.h"
#include "zavizadu/drawing/setup_compare.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/forms/commands/formwork/cover_line.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"
#include "zavizadu/formwork/view_geometry.h"
#include "zavizadu/formwork/record_compare.h"
#include "appbase/text/text_fields.h"

namespace zavizadu {

namespace {

constexpr int kMeshPreviewX = 5, kMeshPreviewY = 5;
constexpr int kMeshButtonTop = 556;
constexpr int kMeshFormworkKind = -1;
// Number of the class name's field in a catalogue text whose fields are separated by line breaks.
// It must match the layout of the stored texts, or an edited object gets a wrong class back.
constexpr int kCatalogueClassField = 16;

ui::mfc::DialogTemplate MeshDialogLayout() {
  return CommandDialogFrame({CDlgGrid::kTemplateId, "Создание арматурной сетки",
                             740, 590, 512, kMeshButtonTop, "1002"});
}

}  // namespace

// The catalogue is loaded before the lookup, so a caller need not prepare it. A null answer from
// the lookup becomes false.
bool FillCatalogueText(const std::string& className, std::string& text) {
  CCfgZavizadu& cfg = EnsureCfg();
  cfg.BarCatalogue().EnsureLoaded();
  return cfg.BarCatalogue().GetCatalogueText(className, text) != nullptr;
}

// When the text has nothing in that field, the bar keeps the class it already has.
void RestoreClassFromCatalogueText(CArmItem& bar, const std::string& text) {
  std::string name;
  appbase::GetTextField(name, text, kCatalogueClassField, '\n');
  if (!name.empty()) bar.strClass = name;
}

// NeedsRebuild relies on this list of fields: a new field of the record that affects the drawing
// has to be compared here too, or editing it alone would not count as a change.
bool SameMesh(const CGridParam& a, const CGridParam& b) {
  if (&a == &b) return true;
  return SameFormwork(a.form, b.form) && a.arm1.EqualsParam(b.arm1) && a.arm2.EqualsParam(b.arm2) &&
         a.dProtectArm == b.dProtectArm && a.dProtectGrid == b.dProtectGrid && a.dProtectBot == b.dProtectBot &&
         a.origin.nLR == b.origin.nLR && a.origin.nRL == b.origin.nRL && a.origin.nBT == b.origin.nBT &&
         a.origin.nTB == b.origin.nTB && SameSetup(a.setup, b.setup) && a.nLead == b.nLead;
}

CDlgGrid::CDlgGrid() : CDlgBaseLib(MeshDialogLayout()) {
  CurrentCommandDialog() = this;
}

// The pages hold addresses inside record_, which is declared after them and so would be destroyed
// before them by default. Resetting them here makes them go while the record still exists.
CDlgGrid::~CDlgGrid() {
  formwork_.reset();
  first_.reset();
  second_.reset();
  cover_.reset();
  preview_.reset();
  options_.reset();
  modes_.reset();
}

// The order matters: the record is filled first, then copied as the state to compare with, and
// only then are the pages created on its fields. Pages are placed after creation, since the layout
// needs their real sizes.
bool CDlgGrid::OnInitDialog() {
  CDlgBaseLib::OnInitDialog();
  if (editMode)
    LoadEditedParams();
  else
    EnsureCfg().LoadGrid(record_);
  // Taken after a stored class has been restored from its catalogue text, so that restoring does
  // not itself look like an edit.
  initial_.Assign(record_);

  preview_ = std::make_unique<CDlgChShowSld>();
  preview_->SetDrawing(this);
  preview_->Create(*this, &record_.origin.nLR, kMeshPreviewX, kMeshPreviewY, true);
  const PixelRect previewRect = PageRect(*preview_);

  options_ = std::make_unique<CDlgChSetupExtra>();
  options_->Create(*this, &record_.setup);
  PixelRect optionsRect = PageRect(*options_);
  CPageLayout::PlaceBelow(previewRect, optionsRect, 0, 5);
  MovePage(*options_, optionsRect);

  // One argument set serves both bar pages. For the second only the record, caption and icon set
  // change; parent and the working flag carry over.
  ArmPageArgs bars;
  bars.parent = this;
  bars.record = &record_.arm1;
  bars.working = true;
  bars.captionWord = kStrWordLongitudinal;
  bars.iconSet = 1;
  first_ = std::make_unique<CDlgChSetArm>();
  first_->Create(bars);
  cover_ = std::make_unique<CDlgChProtect2>();
  cover_->Create(*this, &record_.dProtectArm);
  bars.record = &record_.arm2;
  bars.captionWord = kStrWordTransverse;
  bars.iconSet = 0;
  second_ = std::make_unique<CDlgChSetArm>();
  second_->Create(bars);

  formwork_ = std::make_unique<CDlgChPrmForm>();
  formwork_->Init(*this, &record_.form, kMeshFormworkKind, CDlgChPrmForm::kTemplateMesh, true);
  modes_ = std::make_unique<CDlgChSldToCad>();
  modes_->Place(*this, 0, 0);

  // The right-hand column is a chain: each page is placed from the rectangle just computed for the
  // one before it, formwork, first bars, second bars, cover, modes. Moving a page within the chain
  // means changing the rectangle its successor starts from.
  PixelRect formRect = PageRect(*formwork_);
  CPageLayout::PlaceRightOf(previewRect, formRect, 7, -6);
  MovePage(*formwork_, formRect);
  PixelRect firstRect = PageRect(*first_);
  CPageLayout::PlaceBelow(formRect, firstRect, 0, 5);
  MovePage(*first_, firstRect);
  PixelRect secondRect = PageRect(*second_);
  CPageLayout::PlaceBelow(firstRect, secondRect, 0, 5);
  MovePage(*second_, secondRect);
  PixelRect coverRect = PageRect(*cover_);
  CPageLayout::PlaceBelow(secondRect, coverRect, 0, 0);
  MovePage(*cover_, coverRect);
  PixelRect modesRect = PageRect(*modes_);
  CPageLayout::PlaceBelow(coverRect, modesRect, 0, 4);
  MovePage(*modes_, modesRect);

  formwork_->AfterInit();
  // An edited element opens in the view its object was inserted as.
  preview_->InitViewFromObject(true);
  appbase::GetDraftonObject()->EnableTaskAccess(0);
  return true;
}

// Without an edited object the dialog is ended with 0 and the record is left as it was. Otherwise
// each bar's class comes from the catalogue text stored with the object.
void CDlgGrid::LoadEditedParams() {
  if (editedObject == 0) {
    EndDialog(0);
    return;
  }
  record_.ReadFromMacroDoc(editedObject);
  RestoreClassFromCatalogueText(record_.arm1, record_.strArm1Text);
  RestoreClassFromCatalogueText(record_.arm2, record_.strArm2Text);
}

// Pages that do not exist yet are skipped, so this can be called while the dialog is still being
// built. The formwork page is not read here; StoreParams does that itself.
void CDlgGrid::ReadPages() {
  if (first_) first_->ReadBack();
  if (second_) second_->ReadBack();
  if (cover_) cover_->ReadValues();
}

void CDlgGrid::StoreParams(dt::reference object) {
  const std::string library = GetMacroLibName();
  if (first_) first_->ReadBack();
  if (second_) second_->ReadBack();
  if (formwork_) {
    // The rectangle flag is kept aside because reading the controls works on the same form record;
    // the value from before the read is put back and is what gets stored.
    const std::int32_t rect = record_.form.nRect;
    formwork_->ReadRecordFromControls(record_.form);
    record_.form.dHz_set = 0;
    record_.form.dHz0_set = 0;
    record_.form.nLineStyle = 0;
    record_.form.nRect = rect;
  }
  if (cover_) cover_->ReadValues();
  // A class the catalogue has not keeps the text the record had.
  FillCatalogueText(record_.arm1.strClass, record_.strArm1Text);
  FillCatalogueText(record_.arm2.strClass, record_.strArm2Text);
  // The view is stored so that a later edit can open in it. SameMesh ignores it, so switching the
  // view alone does not ask for a rebuild.
  if (preview_) record_.nView = preview_->GetView();
  const std::string title = appbase::LoadLibString(kStrFormworkTitle);
  record_.WriteToMacro(appbase::GetDocument2D(), object, kCommand, library.c_str(), title.c_str(), true, false, false);
}

bool CDlgGrid::NeedsRebuild() {
  if (CDlgBaseLib::NeedsRebuild()) return true;
  // This setting comes from the configuration and not from a page, so it is brought into the
  // record before the comparison. When the base class has already answered true, the record is not
  // touched.
  record_.setup.nUseDO = EnsureCfg().Setup().nUseDO;
  return !SameMesh(record_, initial_);
}

void CDlgGrid::EnableChildren(bool enable, int mode) {
  if (first_) first_->EnableCombos(enable);
  if (second_) second_->EnableCombos(enable);
  if (options_) {
    const CFormworkEntry* entry = formwork_ ? formwork_->CurrentEntry() : nullptr;
    // With no formwork page the form counts as rectangular; with a page but no current entry or
    // record it does not.
    const bool rectangular = !formwork_ || (entry && entry->Record() && entry->Record()->nRect != 0);
    options_->EnableFlags(enable, rectangular);
  }
  if (cover_) cover_->SetEnabled(enable);
  // Mode 2 also switches the preview and formwork controls; in other modes they keep their state.
  if (mode == 2) {
    if (preview_) preview_->EnableControls(enable, 2);
    if (formwork_) formwork_->EnableControls(enable, 2, false);
  }
}

// The record is saved to the configuration for either value of ok, before the base class decides
// whether the dialog may close.
bool CDlgGrid::CanClose(bool ok) {
  ReadPages();
  EnsureCfg().SaveGrid(record_, true);
  return CDlgBaseLib::CanClose(ok);
}

// Needs the options, cover and both bar pages; until they exist nothing is drawn and the old
// groups stay. The pages are read before the view is cleared, so bars and dimensions are built
// from the same current values.
void CDlgGrid::DrawView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) {
  CSldPreview* slide = preview.SlideWindow();
  CDlgChSetupExtra* options = options_.get();
  CDlgChProtect* cover = cover_.get();
  if (!options || !cover || !first_ || !second_) return;
  const appbase::DocumentDriver document = preview.PreviewDocument();
  ReadPages();
  CGridParam& mesh = record_;
  const CFormworkRecord& form = entry.EnsureRecord();
  const auto v = static_cast<std::size_t>(view);
  preview.ClearViewGroups(entry, view);
  CBarRows& rows = slide->Rows();
  CDimensionChains& chains = slide->Chains();

  // The setting is a percentage: 25 becomes a share of 0.25.
  const double minShare = EnsureCfg().HeldSetup().dMinPersStep / 100.0;
  // ThickBars of 0 gives line style 1, and 1 gives 7.
  const int style = options->ThickBars() * 6 + 1;
  const int first = cover->GetFirstValue(), second = cover->GetSecondValue();
  const bool left = mesh.origin.nLR != 0, right = mesh.origin.nRL != 0;
  const bool bottom = mesh.origin.nBT != 0, top = mesh.origin.nTB != 0;
  double w = 0, h = 0;
  GetViewSize(form, view, w, h);

  if (view == kViewTop) {
    MeshPlanInput in;
    in.length = w, in.width = h;
    in.fromLeft = left, in.fromRight = right, in.fromBottom = bottom, in.fromTop = top;
    in.minShare = minShare;
    in.cover = first;
    in.simplified = options->ShowLight() != 0;
    in.createSpec = options->CreateSpc() != 0;
    in.inserting = slide->inserting;
    in.lineStyle = style;
    // A captured outline cuts the plan along its cover line; the bar table lists the cut bars.
    dt::reference coverLine = 0;
    // Needs a non-rectangular form whose view is already drawn. In other cases coverLine stays 0
    // and no outline is passed.
    if (form.nRect == 0 && ObjectExists(document, entry.drawnViews[v])) {
      in.linked = false;
      coverLine = MakeCoverLineInside(document, entry.drawnViews[v], first, true);
      in.outline = coverLine;
    }
    AddSpecItem(nullptr, true);
    // Set once the plan reports a cut bar. The table then already holds the bars one by one, and
    // adding the two families below would list them twice.
    bool cut = false;
    in.onCutBar = [this, &cut](const CArmItem& bar) {
      AddSpecItem(&bar, false);
      cut = true;
    };
    dt::reference plan = 0;
    entry.armGroups[v] = DrawMeshPlan(document, rows, plan, in, mesh);
    // The cover line is only a helper for cutting, so it goes as soon as the plan is drawn, and
    // not earlier, because the plan reads it as its outline.
    DeleteWithObjects(document, coverLine);
    entry.dimGroups[v] = chains.DrawMeshDimensions(w, h, left, right, bottom, top, mesh.arm1, mesh.arm2, minShare,
                                                   first, options->ShowFormwork() ? 1 : 0);
    // The bar table: both directions as the plan counted them.
    if (!cut) {
      AddSpecItem(&mesh.arm1, true);
      AddSpecItem(&mesh.arm2, false);
    }
  } else {
    MeshSectionInput in;
    in.mirror = cover->GetBotFlag() != 0;
    in.front = view == kViewFront;
    in.horizontal = w, in.vertical = h;
    // The depth is the form's size across the drawn section: nHyf in the front view, nWxf in the
    // other.
    in.depth = view == kViewFront ? form.nHyf : form.nWxf;
    in.fromLeft = left, in.fromRight = right, in.fromBottom = bottom, in.fromTop = top;
    in.minShare = minShare;
    in.cover = first, in.secondCover = second;
    in.simplified = options->ShowLight() != 0;
    in.lineStyle = style;
    entry.armGroups[v] = DrawMeshSection(document, rows, in, mesh);
    entry.dimGroups[v] = chains.DrawMeshSectionDimensions(in.mirror, in.front, w, h, left, right, bottom, top,
                                                          mesh.arm1, mesh.arm2, minShare, first, second,
                                                          options->ShowFormwork() ? 1 : 0);
  }
  // The copies kept for the bar tables are not part of the drawing.
  rows.ReleaseMarkedBars(document);
}

// A missing slide window or options page simply does not count as a reason to redraw.
bool CDlgGrid::RedrawForSpec(const CDlgChShowSld& preview) const {
  CSldPreview* slide = preview.SlideWindow();
  return (slide && slide->Rows().MarksOn()) || (options_ && options_->CreateSpc() == 0);
}

bool RunMeshCommand() {
  return RunCommandDialog<CDlgGrid>();
}

}  // namespace zavizadu
