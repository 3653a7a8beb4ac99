/*
 * Runs the dialog that reinforces an opening with up to four sets of bars: longitudinal,
 * transverse, binding and side. As in the mesh dialog, one record is loaded, edited through pages
 * that point into it, read back by ReadPages, and then drawn, stored or saved. The binding and
 * side sets depend on two flags in the record, which steer both the enabled pages and the bar
 * table. While the dialog lives, a module-wide pointer lets GetOpeningExtents read its record from
 * outside.
 */
#include "zavizadu/forms/commands/opening_command.h"

#include <algorithm>

#include "zavizadu/forms/commands/mesh_command.h"
#include "zavizadu/forms/bar_page.h"
#include "zavizadu/forms/command_frame.h"
#include "zavizadu/forms/cover_page.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/opening_options_page.h"
#include "zavizadu/forms/page_layout.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "zavizadu/drawing/opening_extents.h"
#include "zavizadu/drawing/opening_views.h"
#include "zavizadu/drawing/setup_compare.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"
#include "zavizadu/forms/commands/formwork/opening_formwork_page.h"
#include "zavizadu/formwork/record_compare.h"

namespace zavizadu {

namespace {

constexpr int kOpeningButtonTop = 588;
constexpr int kOpeningFormworkKind = 4;
constexpr int kOpeningCoverIcon1 = 8045, kOpeningCoverIcon2 = 8046;
// The order the bars' texts are handled in: longitudinal, transverse, binding, side.
constexpr int kOpeningBarOrder[] = {0, 1, 3, 2};

ui::mfc::DialogTemplate OpeningDialogLayout() {
  return CommandDialogFrame({CDlgAmbrasure::kTemplateId, "Армирование проёмов в монолитных конструкциях",
                             740, 622, 512, kOpeningButtonTop, "1005"});
}

}  // namespace

// Returned by reference, so the dialog's constructor and destructor can set and clear the pointer
// through this same call. It is null while no dialog is registered.
CDlgAmbrasure*& CurrentOpeningDialog() {
  static CDlgAmbrasure* dialog = nullptr;
  return dialog;
}

// All four bar sets are compared, also the binding and side ones when their flags are off, so a
// difference in an unused set still counts as a change.
bool SameOpening(const CAmbrasureParam& a, const CAmbrasureParam& b) {
  if (&a == &b) return true;
  for (int i = 0; i < 4; ++i) {
    if (!a.arm[i].EqualsParam(b.arm[i])) return false;
  }
  return a.nLead == b.nLead && SameFormwork(a.form, b.form) && a.origin.nLR == b.origin.nLR &&
         a.origin.nRL == b.origin.nRL && a.nAddArmSide == b.nAddArmSide && a.nAddArmBinder == b.nAddArmBinder &&
         a.dProtectArm == b.dProtectArm && a.dProtectGrid == b.dProtectGrid && a.dProtectThird == b.dProtectThird &&
         SameSetup(a.setup, b.setup);
}

// Without a dialog both values are left untouched, so the caller has to give them a starting
// value.
void GetOpeningExtents(double& a, double& b) {
  CDlgAmbrasure* dialog = CurrentOpeningDialog();
  if (!dialog) return;
  const CAmbrasureParam& r = dialog->Record();
  a = AmbrLongExtent(r);
  b = AmbrTransExtent(r);
}

CDlgAmbrasure::CDlgAmbrasure() : CElementCommand(OpeningDialogLayout()) {
  CurrentCommandDialog() = this;
  CurrentOpeningDialog() = this;
}

// The pages point into record_, so they are released while it still exists. The module-wide
// pointer is cleared last, and only if it still names this dialog, so a dialog registered later
// keeps its place.
CDlgAmbrasure::~CDlgAmbrasure() {
  preview_.reset();
  options_.reset();
  side_.reset();
  cover_.reset();
  formwork_.reset();
  long_.reset();
  trans_.reset();
  binding_.reset();
  openingOptions_.reset();
  modes_.reset();
  if (CurrentOpeningDialog() == this) CurrentOpeningDialog() = nullptr;
}

// The record is loaded and copied before any page exists, because the pages are created on its
// fields. Each page is placed relative to one that already has its final position, so creation and
// placing go hand in hand.
bool CDlgAmbrasure::OnInitDialog() {
  CDlgBaseLib::OnInitDialog();
  if (editMode)
    LoadEditedParams();
  else
    EnsureCfg().LoadAmbrasure(record_);
  initial_.Assign(record_);

  const PixelRect previewRect = CreatePreview(4, &record_.origin.nLR);

  CreateOptions(&record_.setup);
  options_->SetShowFormText(kStrShowOpening);
  PlacePageBy(*options_, previewRect, 0, 4, true);

  formwork_ = std::make_unique<CDlgChPrmFormOpening>();
  // The two prefixes look alike but differ in the first letter: Cyrillic in prefix, Latin in
  // alternatePrefix. They are not duplicates. Both are set before Init, together with the types.
  formwork_->prefix = "СП-";
  formwork_->alternatePrefix = "CП-";
  formwork_->types = kOpeningFormworkTypes;
  formwork_->Init(*this, &record_.form, kOpeningFormworkKind, CDlgChPrmForm::kTemplateMesh, true);
  PlacePageBy(*formwork_, previewRect, 7, -6, false);

  // This argument set is reused for four pages, and whatever is not reassigned carries over: the
  // side page, for example, inherits working = false from the binding page and icon set 0 from the
  // transverse one.
  ArmPageArgs bars;
  bars.parent = this;
  bars.record = &record_.arm[0];
  bars.working = true;
  bars.captionWord = kStrWordLongitudinal;
  bars.iconSet = 1;
  long_ = std::make_unique<CDlgChSetArm>();
  long_->Create(bars);
  PlacePageBy(*long_, PageRect(*formwork_), 0, 1, true);
  bars.record = &record_.arm[1];
  bars.captionWord = kStrWordTransverse;
  bars.iconSet = 0;
  trans_ = std::make_unique<CDlgChSetArm>();
  trans_->Create(bars);
  PlacePageBy(*trans_, PageRect(*long_), 0, 1, true);
  // The binding bars are element 3 and the side bars element 2, so the pages do not follow the
  // order of the array.
  bars.record = &record_.arm[3];
  bars.working = false;
  bars.captionWord = kStrWordBinding;
  binding_ = std::make_unique<CDlgChSetArmBinder>();
  binding_->opening = &record_;
  binding_->CreateShown(bars);
  PlacePageBy(*binding_, PageRect(*trans_), 0, 1, true);
  bars.record = &record_.arm[2];
  bars.captionWord = kStrWordSide;
  bars.noStepIcons = true;
  side_ = std::make_unique<CDlgChSetArmSide>();
  side_->opening = &record_;
  // The side page must exist before it can be made the follower, yet its window is created only
  // afterwards, hidden. Its state then follows the binding flag, since side bars are used only
  // together with binding bars.
  binding_->SetFollower(side_.get());
  side_->CreateHidden(bars);
  side_->EnableBySettings(record_.nAddArmBinder != 0, true);
  PlacePageBy(*side_, PageRect(*binding_), 0, 1, true);

  openingOptions_ = std::make_unique<CDlgChAsSetArmAmbr>();
  // Created after the binding and side pages because it receives pointers to both.
  openingOptions_->Create(*this, &record_, binding_.get(), side_.get());
  PlacePageBy(*openingOptions_, PageRect(*options_), 0, 0, true);
  cover_ = std::make_unique<CDlgChProtect>();
  cover_->Create(*this, &record_.dProtectArm, kOpeningCoverIcon1, kOpeningCoverIcon2);
  PlacePageBy(*cover_, PageRect(*openingOptions_), -14, 0, true);
  modes_ = std::make_unique<CDlgChSldToCad>();
  modes_->Place(*this, 0, 0);
  PlacePageBy(*modes_, PageRect(*cover_), 0, -2, true);

  FinishInit(*formwork_);
  return true;
}

// Without an edited object the dialog ends with 0 and the record stays as it was. Otherwise the
// class of each of the four bar sets is restored from its stored text.
void CDlgAmbrasure::LoadEditedParams() {
  if (editedObject == 0) {
    EndDialog(0);
    return;
  }
  record_.ReadFromMacroDoc(editedObject);
  for (const int i : kOpeningBarOrder) RestoreClassFromCatalogueText(record_.arm[i], record_.strArmText[i]);
}

// Nothing at all is read until the transverse page exists; the pages created after it are checked
// one by one, so a call during initialisation takes only what is there.
void CDlgAmbrasure::ReadPages() {
  if (!trans_) return;
  if (long_) long_->ReadBack();
  trans_->ReadBack();
  if (binding_) binding_->ReadBack();
  if (side_) side_->ReadBack();
  if (cover_) cover_->ReadValues();
}

void CDlgAmbrasure::StoreParams(dt::reference object) {
  const std::string library = GetMacroLibName();
  ReadPages();
  // A class the catalogue has not is stored with an empty text.
  for (const int i : kOpeningBarOrder) RefreshCatalogueText(record_.arm[i].strClass, record_.strArmText[i]);
  KeepView(record_);
  WriteToObject(record_, object, kCommand, library);
}

// Side bars are listed only together with binding bars: with nAddArmBinder 0 the table gets sets 0
// and 1 even if nAddArmSide is set; with both flags on it gets 0, 1, 3, 2. The first call passes
// true, the later ones false.
void CDlgAmbrasure::CollectSpecItems() {
  AddSpecItem(&record_.arm[0], true);
  AddSpecItem(&record_.arm[1], false);
  if (record_.nAddArmBinder == 0) return;
  AddSpecItem(&record_.arm[3], false);
  if (record_.nAddArmSide != 0) AddSpecItem(&record_.arm[2], false);
}

bool CDlgAmbrasure::NeedsRebuild() {
  if (CDlgBaseLib::NeedsRebuild()) return true;
  // The setting is taken from the configuration, not from a page, and is compared on its own
  // besides SameOpening, so a change to it alone asks for a rebuild.
  record_.setup.nUseDO = EnsureCfg().Setup().nUseDO;
  return initial_.setup.nUseDO != record_.setup.nUseDO || !SameOpening(record_, initial_);
}

void CDlgAmbrasure::EnableChildren(bool enable, int mode) {
  if (long_) long_->EnableCombos(enable);
  if (trans_) trans_->EnableCombos(enable);
  // When EnableFramePages answers false, the binding, side and option pages keep their state.
  if (!EnableFramePages(enable, mode, formwork_.get())) return;
  const bool binding = record_.nAddArmBinder != 0;
  // Enabling the dialog does not enable the binding page while the record has no binding bars.
  if (binding_) binding_->EnableCombos(enable && binding);
  if (side_) side_->EnableBySettings(enable && binding, false);
  if (openingOptions_) openingOptions_->EnableChecks(enable);
}

// The pages are read first, because the formwork redraw that follows depends on the bars' values
// in the record. Only then is the view begun and its size taken for the bars and dimensions.
void CDlgAmbrasure::DrawView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) {
  if (!options_) return;
  ReadPages();
  // The opening's corner points take in the bars' zone, which follows the bars' steps and outlets; the
  // drawing being inserted keeps the view it was given.
  if (CDlgChPrmForm* page = CurrentFormworkParamsPage(); page && !preview.SlideWindow()->inserting)
    page->DrawView(view, false);
  const CFormworkRecord& form = entry.EnsureRecord();
  const auto v = static_cast<std::size_t>(view);
  const ElementView drawn = BeginView(preview, entry, view);
  CBarRows& rows = drawn.slide.Rows();
  const double w = drawn.w, h = drawn.h;
  OpeningInput in;
  in.length = w, in.width = h, in.depth = form.nHzf;
  // Percentage to share: 25 becomes 0.25.
  in.minShare = EnsureCfg().HeldSetup().dMinPersStep * 0.01;
  TakeBarOptions(in, drawn, record_.origin, true);
  // The bar table is collected only with the plan, after it has been rebuilt; drawing a section
  // leaves the table alone.
  if (view == kViewTop) {
    dt::reference plan = 0;
    entry.armGroups[v] = RebuildOpeningPlan(drawn.document, rows, plan, in, record_);
    CollectSpecItems();
  } else {
    entry.armGroups[v] = DrawOpeningSection(drawn.document, rows, view == kViewFront, w, h, in, record_);
  }
  entry.dimGroups[v] =
      drawn.slide.Chains().DrawOpeningDimensions(view, w, h, in.fromLeft, in.fromRight, record_, in.minShare);
  // Comes last, after the bars, the table and the dimensions of the view are done.
  rows.ReleaseMarkedBars(drawn.document);
}

// The dialog can always close: the argument is ignored, the base class is called with true and its
// answer is not used. The record is saved after that call, with the page values read at the start.
bool CDlgAmbrasure::CanClose(bool /*ok*/) {
  ReadPages();
  CDlgBaseLib::CanClose(true);
  EnsureCfg().SaveAmbrasure(record_, true);
  return true;
}

bool RunOpeningCommand() {
  return RunCommandDialog<CDlgAmbrasure>();
}

}  // namespace zavizadu
