/*
 * Runs the dialog that creates or edits a reinforcement cage. One record is filled from the
 * settings or from the edited object, then shared by pointer with the options, formwork and cover
 * pages, which work on it directly. Drawing, storing and closing first call ReadPages, because the
 * cover values enter the record only on request. A copy taken at the start, initial_, is what
 * NeedsRebuild measures changes against. DrawView turns the record into bars and dimensions for
 * one view at a time, using the frame of CElementCommand.
 */
#include "zavizadu/forms/commands/cage_command.h"

#include <algorithm>

#include "zavizadu/forms/commands/mesh_command.h"
#include "zavizadu/forms/cage_page.h"
#include "zavizadu/forms/command_frame.h"
#include "zavizadu/forms/cover_page.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/page_layout.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "zavizadu/drawing/cage_views.h"
#include "zavizadu/drawing/setup_compare.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/forms/commands/formwork/cage_formwork_page.h"
#include "zavizadu/formwork/record_compare.h"

namespace zavizadu {

namespace {

constexpr int kCageButtonTop = 648;
constexpr int kCageFormworkKind = 2;
constexpr int kCageCoverIcon = 8021;

ui::mfc::DialogTemplate CageDialogLayout() {
  return CommandDialogFrame({CDlgSkeleton::kTemplateId, "Создание арматурного каркаса",
                             740, 682, 512, kCageButtonTop, "1003"});
}

}  // namespace

bool SameCage(const CSkeletonParam& a, const CSkeletonParam& b) {
  if (&a == &b) return true;
  if (a.nLead != b.nLead || a.nCountPiece != b.nCountPiece || !SameFormwork(a.form, b.form) ||
      !SameSetup(a.setup, b.setup) || !a.armA.EqualsStep(b.armA) || !a.armB.EqualsStep(b.armB) ||
      a.nOutPutLeft != b.nOutPutLeft || a.nOutPutRight != b.nOutPutRight || a.dProtectDist != b.dProtectDist ||
      a.dProtectLayer != b.dProtectLayer || a.dProtectThird != b.dProtectThird || a.origin.nLR != b.origin.nLR ||
      a.origin.nRL != b.origin.nRL)
    return false;
  // A negative count is taken as zero, so the cast cannot turn it into a huge size and the loop
  // compares no pieces.
  const std::size_t n = static_cast<std::size_t>(std::max(0, static_cast<int>(a.nCountPiece)));
  // With fewer pieces than the count in either list the pieces cannot be compared one by one, so
  // only the list sizes decide. With a count of 3 and lists of 2 and 3 the cages differ.
  if (a.pieces.size() < n || b.pieces.size() < n) return a.pieces.size() == b.pieces.size();
  for (std::size_t i = 0; i < n; ++i) {
    const CSkeletonPiece& p = a.pieces[i];
    const CSkeletonPiece& q = b.pieces[i];
    // A piece is judged by its bars and its stored length. Its working length and its fixed and
    // adjusted flags are not compared, so a change in those alone leaves the cages equal.
    if (!p.arm1.EqualsStep(q.arm1) || !p.arm2.Equals(q.arm2) || p.nStored != q.nStored) return false;
  }
  return true;
}

CDlgSkeleton::CDlgSkeleton() : CElementCommand(CageDialogLayout()) {
  CurrentCommandDialog() = this;
}

// The pages go before the members do. The preview, options, modes and cover pages belong to the
// base class and would otherwise outlive record_, into which the options and cover pages were
// given pointers.
CDlgSkeleton::~CDlgSkeleton() {
  preview_.reset();
  formwork_.reset();
  cage_.reset();
  options_.reset();
  modes_.reset();
  cover_.reset();
}

bool CDlgSkeleton::OnInitDialog() {
  CDlgBaseLib::OnInitDialog();
  CCfgZavizadu& cfg = EnsureCfg();
  if (editMode)
    LoadEditedParams();
  else
    cfg.LoadSkeleton(record_);
  // Bars never filled take the settings' working and other bars, as the bar pages do.
  const auto fill = [](CArmStepItem& bar, const CArmParam& defaults) {
    if (bar.nDiameter != 0) return;
    bar.strClass = defaults.strClass;
    bar.nDiameter = defaults.nDiameter;
    bar.nStep = defaults.nStep;
  };
  fill(record_.armA, cfg.GetArmWork());
  fill(record_.armB, cfg.GetArmOther());
  // The copy is taken after the empty bars are filled, so defaults put in here do not count as a
  // change. It is taken before nUseDO is replaced by the held setting, so a stored value that
  // differs from that setting makes NeedsRebuild return true.
  initial_.Assign(record_);
  cfg.GetArmLists();
  record_.setup.nUseDO = cfg.HeldSetup().nUseDO;

  // The preview comes first because the options and formwork pages are placed against its
  // rectangle, and the remaining pages against those in turn.
  const PixelRect previewRect = CreatePreview(5, &record_.origin.nLR);
  CreateOptions(&record_.setup);
  PlacePageBy(*options_, previewRect, 0, 5, true);
  modes_ = std::make_unique<CDlgChSldToCad>();
  modes_->Place(*this, 0, 0);
  PlacePageBy(*modes_, PageRect(*options_), -13, 5, true);

  formwork_ = std::make_unique<CDlgChPrmFormCage>();
  // InitSubPage of the formwork page passes both the record and the editing flag on to the grid
  // and does nothing without a record, so they are set before Init.
  formwork_->cage = &record_;
  formwork_->editing = editMode;
  formwork_->Init(*this, &record_.form, kCageFormworkKind, CDlgChPrmForm::kTemplateMesh, true);
  PlacePageBy(*formwork_, previewRect, 7, -6, false);
  cover_ = std::make_unique<CDlgChProtect>();
  cover_->Create(*this, &record_.dProtectDist, 0, kCageCoverIcon);
  cage_ = std::make_unique<CDlgChPrmScelet>();
  cage_->Create(*this);
  PlacePageBy(*cage_, PageRect(*formwork_), 0, 5, true);
  PlacePageBy(*cover_, PageRect(*cage_), 0, 5, true);

  // This waits until the cage page exists, since the formwork page's InitSubPage and size handlers
  // look that page up and skip the grid when there is none.
  FinishInit(*formwork_);
  return true;
}

void CDlgSkeleton::LoadEditedParams() {
  // A block that cannot hold its count of pieces is not read: the dialog ends as without an object.
  if (editedObject == 0 || !ReadSkeleton(record_, editedObject)) {
    EndDialog(0);
    return;
  }
  RestoreClassFromCatalogueText(record_.armA, record_.strArmAText);
  RestoreClassFromCatalogueText(record_.armB, record_.strArmBText);
  for (CSkeletonPiece& piece : record_.pieces) {
    RestoreClassFromCatalogueText(piece.arm1, piece.strArm1Text);
    RestoreClassFromCatalogueText(piece.arm2, piece.strArm2Text);
  }
}

void CDlgSkeleton::ReadPages() {
  if (cover_) cover_->ReadValues();
}

void CDlgSkeleton::StoreParams(dt::reference object) {
  const std::string library = GetMacroLibName();
  ReadPages();
  // The count is taken from the list itself, so the stored number agrees with the pieces written,
  // whatever the grid added or removed.
  record_.nCountPiece = static_cast<std::int32_t>(record_.pieces.size());
  for (CSkeletonPiece& piece : record_.pieces) {
    RefreshCatalogueText(piece.arm1.strClass, piece.strArm1Text);
    RefreshCatalogueText(piece.arm2.strClass, piece.strArm2Text);
  }
  RefreshCatalogueText(record_.armA.strClass, record_.strArmAText);
  RefreshCatalogueText(record_.armB.strClass, record_.strArmBText);
  KeepView(record_);
  record_.setup.nUseDO = EnsureCfg().HeldSetup().nUseDO;
  // The block is made from the record only once the count, catalogue texts, view and nUseDO are
  // all up to date.
  CExchangeBlock block(record_);
  WriteToObject(block, object, kCommand, library);
}

void CDlgSkeleton::CollectSpecItems() {
  AddSpecItem(&record_.armA, true);
  AddSpecItem(&record_.armB, false);
  for (const CSkeletonPiece& piece : record_.pieces) {
    AddSpecItem(&piece.arm1, false);
    AddSpecItem(&piece.arm2, false);
  }
}

bool CDlgSkeleton::NeedsRebuild() {
  if (CDlgBaseLib::NeedsRebuild()) return true;
  record_.setup.nUseDO = EnsureCfg().HeldSetup().nUseDO;
  return record_.setup.nUseDO != initial_.setup.nUseDO || !SameCage(record_, initial_);
}

void CDlgSkeleton::EnableChildren(bool enable, int mode) {
  // EnableFramePages returns true only in mode 2, so in other modes the cage page keeps its state.
  if (EnableFramePages(enable, mode, formwork_.get()) && cage_) cage_->Enable(enable);
}

void CDlgSkeleton::DrawView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) {
  // A draw requested before CreateOptions has run is dropped, because BeginView dereferences the
  // options page.
  if (!options_) return;
  ReadPages();
  const CFormworkRecord& form = entry.EnsureRecord();
  const auto v = static_cast<std::size_t>(view);
  const ElementView drawn = BeginView(preview, entry, view);
  CBarRows& rows = drawn.slide.Rows();
  CDimensionChains& chains = drawn.slide.Chains();
  const double w = drawn.w, h = drawn.h;
  CageInput in;
  in.length = w, in.vertical = h;
  // The depth is the size the view does not show: nHzf for the plan, nHyf for the others.
  in.depth = view == kViewTop ? form.nHzf : form.nHyf;
  // The setting is a percentage and the drawing takes a share: 25 gives 0.25.
  in.minShare = EnsureCfg().HeldSetup().dMinPersStep / 100.0;
  in.topView = view == kViewTop;
  TakeBarOptions(in, drawn, record_.origin, in.topView);
  const int formworkShown = drawn.options.ShowFormwork() ? 1 : 0;
  if (view == kViewSide) {
    entry.armGroups[v] = DrawCageSection(drawn.document, rows, w, h, in, record_);
    entry.dimGroups[v] =
        chains.DrawCageSectionDimensions(w, h, record_, in.minShare, in.simplified, formworkShown);
  } else {
    dt::reference plan = 0;
    entry.armGroups[v] = RebuildCagePlan(drawn.document, rows, plan, in, record_);
    entry.dimGroups[v] = chains.DrawCageDimensions(w, h, in.fromLeft, in.fromRight, record_, in.minShare,
                                                   in.topView, formworkShown);
    // The items are collected with the plan only, matching the createSpec flag set above, so
    // drawing the other views does not add the same bars again.
    if (in.topView) CollectSpecItems();
  }
  rows.ReleaseMarkedBars(drawn.document);
}

bool CDlgSkeleton::CanClose(bool ok) {
  // An edit leaves the defaults as they were.
  if (!editMode && editedObject == 0) {
    ReadPages();
    EnsureCfg().SaveSkeleton(record_, true);
  }
  CDlgBaseLib::CanClose(ok);
  return true;
}

bool RunSkeletonDialog() {
  return RunCommandDialog<CDlgSkeleton>();
}

}  // namespace zavizadu
