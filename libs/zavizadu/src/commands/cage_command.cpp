/*
 * Runs the cage dialog on one record_, filled from the settings for a new cage or from the drawing
 * object for an edited one. OnInitDialog loads the record, copies it to initial_ and only then
 * builds the pages, several of which are handed pointers into record_. The preview draws from the
 * same record, reaching it through CurrentCageDialog, and NeedsRebuild compares record_ with
 * initial_. At the end StoreParams writes the record to its object, while CanClose keeps a new
 * cage as the next defaults.
 */
#include "commands/cage_command.h"

#include <algorithm>

#include "binding/lib_strings.h"
#include "commands/mesh_command.h"
#include "dialogs/cage_page.h"
#include "dialogs/cage_preview.h"
#include "dialogs/command_frame.h"
#include "dialogs/cover_page.h"
#include "dialogs/insert_mode_page.h"
#include "dialogs/page_layout.h"
#include "dialogs/setup_extra_page.h"
#include "drawing/setup_compare.h"
#include "entry/cfg_zavizadu.h"
#include "entry/lib_strings.h"
#include "formwork/cage_formwork_page.h"
#include "formwork/record_compare.h"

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

// Handed out by reference so that the constructor and destructor can set it. It is null while no
// cage dialog lives, and the preview then draws nothing.
CDlgSkeleton*& CurrentCageDialog() {
  static CDlgSkeleton* dialog = nullptr;
  return dialog;
}

bool SameCage(const CSkeletonParam& a, const CSkeletonParam& b) {
  if (&a == &b) return true;
  if (a.nLead != b.nLead || a.nCountPiece != b.nCountPiece || !SameFormwork(a.form, b.form) ||
      !SameSetup(a.setup, b.setup) || !a.armA.EqualsStep(b.armA) || !a.armB.EqualsStep(b.armB) ||
      a.nOutPutLeft != b.nOutPutLeft || a.nOutPutRight != b.nOutPutRight || a.dProtectDist != b.dProtectDist ||
      a.dProtectLayer != b.dProtectLayer || a.dProtectThird != b.dProtectThird || a.origin.nLR != b.origin.nLR ||
      a.origin.nRL != b.origin.nRL)
    return false;
  const std::size_t n = static_cast<std::size_t>(std::max(0, static_cast<int>(a.nCountPiece)));
  // The stored count may be larger than a list, so pieces are indexed only when both lists hold n
  // of them; otherwise the list sizes alone decide. With a count of 3 and lists of 3 and 2 the
  // cages differ.
  if (a.pieces.size() < n || b.pieces.size() < n) return a.pieces.size() == b.pieces.size();
  for (std::size_t i = 0; i < n; ++i) {
    const CSkeletonPiece& p = a.pieces[i];
    const CSkeletonPiece& q = b.pieces[i];
    if (!p.arm1.EqualsStep(q.arm1) || !p.arm2.Equals(q.arm2) || p.nStored != q.nStored) return false;
  }
  return true;
}

CDlgSkeleton::CDlgSkeleton() : CDlgBaseLib(CageDialogLayout()) {
  CurrentCommandDialog() = this;
  CurrentCageDialog() = this;
}

CDlgSkeleton::~CDlgSkeleton() {
  // The pages go first, while record_ still exists, because they were given addresses inside it. A
  // page added to OnInitDialog with such a pointer belongs in this list too.
  preview_.reset();
  formwork_.reset();
  cage_.reset();
  options_.reset();
  modes_.reset();
  cover_.reset();
  // A dialog registered after this one keeps its entry.
  if (CurrentCageDialog() == this) CurrentCageDialog() = nullptr;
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
    // The three fields are taken together or not at all: a bar with diameter 12 and step 0 keeps
    // its step of 0.
    if (bar.nDiameter != 0) return;
    bar.strClass = defaults.strClass;
    bar.nDiameter = defaults.nDiameter;
    bar.nStep = defaults.nStep;
  };
  fill(record_.armA, cfg.GetArmWork());
  fill(record_.armB, cfg.GetArmOther());
  // Copied after the defaults are filled in, so that filling them does not count as a change by
  // the user.
  initial_.Assign(record_);
  cfg.GetArmLists();
  // Set after the copy on purpose of comparison: an element stored with another nUseDO than the
  // settings now hold differs from initial_, and NeedsRebuild reports it.
  record_.setup.nUseDO = cfg.HeldSetup().nUseDO;

  preview_ = std::make_unique<CDlgChShowSldSkeleton>();
  preview_->Create(*this, nullptr, 5, 5, true);
  preview_->HideConnectButton(true);
  preview_->UseHorizontalStepFlags(&record_.origin.nLR);
  const PixelRect previewRect = PageRect(*preview_);
  options_ = std::make_unique<CDlgChSetupExtra>();
  options_->Create(*this, &record_.setup);
  // Each page is placed from the rectangle of one that already stands, so the order of these calls
  // matters: options after the preview, modes after options, and further down cage after formwork
  // and cover after cage.
  PlacePageBy(*options_, previewRect, 0, 5, true);
  modes_ = std::make_unique<CDlgChSldToCad>();
  modes_->Place(*this, 0, 0);
  PlacePageBy(*modes_, PageRect(*options_), -13, 5, true);

  formwork_ = std::make_unique<CDlgChPrmFormCage>();
  // The cage and the editing flag are set before Init, so that they are there when the page builds
  // itself.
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

  formwork_->AfterInit();
  // An edited element opens in the view its object was inserted as.
  preview_->InitViewFromObject(false);
  appbase::GetDraftonObject()->EnableTaskAccess(0);
  return true;
}

void CDlgSkeleton::LoadEditedParams() {
  // A block that cannot hold its count of pieces is not read: the dialog ends as without an object.
  if (editedObject == 0 || !ReadSkeleton(record_, editedObject)) {
    // This only returns to OnInitDialog, which still goes on to fill the bars and build the pages.
    EndDialog(0);
    return;
  }
  // Counterpart of StoreParams, which writes a catalogue text beside each bar's class. A bar added
  // to the record needs its line in both methods.
  RestoreClassFromCatalogueText(record_.armA, record_.strArmAText);
  RestoreClassFromCatalogueText(record_.armB, record_.strArmBText);
  for (CSkeletonPiece& piece : record_.pieces) {
    RestoreClassFromCatalogueText(piece.arm1, piece.strArm1Text);
    RestoreClassFromCatalogueText(piece.arm2, piece.strArm2Text);
  }
}

void CDlgSkeleton::ReadPages() {
  // Only the cover page has to be read here; the options and formwork pages work on record_
  // through their pointers. cover_ is null until OnInitDialog has made it.
  if (cover_) cover_->ReadValues();
}

void CDlgSkeleton::StoreParams(dt::reference object) {
  const std::string library = GetMacroLibName();
  ReadPages();
  // The count is taken from the list just before writing, so the stored number matches the pieces
  // stored with it.
  record_.nCountPiece = static_cast<std::int32_t>(record_.pieces.size());
  const auto text = [](const std::string& name, std::string& out) {
    // Cleared first, so the text of an earlier class cannot remain if the catalogue supplies none.
    out.clear();
    FillCatalogueText(name, out);
  };
  for (CSkeletonPiece& piece : record_.pieces) {
    text(piece.arm1.strClass, piece.strArm1Text);
    text(piece.arm2.strClass, piece.strArm2Text);
  }
  text(record_.armA.strClass, record_.strArmAText);
  text(record_.armB.strClass, record_.strArmBText);
  if (preview_) record_.nView = preview_->GetView();
  record_.setup.nUseDO = EnsureCfg().HeldSetup().nUseDO;
  CExchangeBlock block(record_);
  const std::string title = appbase::LoadLibString(kStrFormworkTitle);
  block.WriteToMacro(appbase::GetDocument2D(), object, kCommand, library.c_str(), title.c_str(), true, false, false);
}

void CDlgSkeleton::CollectSpecItems() {
  // Only the first call passes true, as in the mesh preview, where true goes with the first entry
  // of a table. Keep it on whichever bar is added first.
  AddSpecItem(&record_.armA, true);
  AddSpecItem(&record_.armB, false);
  for (const CSkeletonPiece& piece : record_.pieces) {
    AddSpecItem(&piece.arm1, false);
    AddSpecItem(&piece.arm2, false);
  }
}

bool CDlgSkeleton::NeedsRebuild() {
  if (CDlgBaseLib::NeedsRebuild()) return true;
  // The held setting can differ from the one the record was loaded with, so it is fetched again
  // before the comparison.
  record_.setup.nUseDO = EnsureCfg().HeldSetup().nUseDO;
  return record_.setup.nUseDO != initial_.setup.nUseDO || !SameCage(record_, initial_);
}

void CDlgSkeleton::EnableChildren(bool enable, int mode) {
  if (options_) options_->EnableFlags(enable, true);
  if (cover_) cover_->SetEnabled(enable);
  // Options and cover follow every call, but the preview, formwork and cage pages change in mode 2
  // alone. The null checks allow for calls made before the pages exist.
  if (mode != 2) return;
  if (preview_) preview_->EnableControls(enable, 2);
  if (formwork_) {
    formwork_->EnableControls(enable, 2, false);
    formwork_->EnableItem(CDlgChPrmForm::kLength, enable);
    formwork_->EnableItem(CDlgChPrmForm::kWidth, enable);
  }
  if (cage_) cage_->Enable(enable);
}

bool CDlgSkeleton::CanClose(bool ok) {
  // An edit leaves the defaults as they were.
  if (!editMode && editedObject == 0) {
    ReadPages();
    // Saved whatever ok says, so a new cage that is cancelled also leaves its values as the next
    // defaults.
    EnsureCfg().SaveSkeleton(record_, true);
  }
  CDlgBaseLib::CanClose(ok);
  return true;
}

bool RunSkeletonDialog() {
  return RunCommandDialog<CDlgSkeleton>();
}

}  // namespace zavizadu
