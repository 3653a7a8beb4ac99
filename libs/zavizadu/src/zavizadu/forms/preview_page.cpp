#include "zavizadu/forms/preview_page.h"

#include <filesystem>
#include <optional>

#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/forms/commands/formwork/contour_capture.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"

namespace zavizadu {

namespace {

using ui::mfc::Kind;
using P = CDlgChShowSld;

constexpr int kCell = 40, kRowTop = 264, kRowBottom = 300;

ui::mfc::DialogTemplate PreviewLayout() {
  const auto cell = [](int column) { return ui::Rect(column, kRowTop, column + kCell - 4, kRowBottom); };
  return {P::kTemplateId,
          "",
          372,
          302,
          {
              {P::kSlide, Kind::Picture, ui::Rect(0, 0, 370, 260), "", 0},
              {P::kConnect, Kind::Button, cell(0), "", 0},
              {P::kViewTopButton, Kind::Radio, cell(44), "", ui::mfc::kPushLike},
              {P::kViewFrontButton, Kind::Radio, cell(84), "", ui::mfc::kPushLike},
              {P::kViewSideButton, Kind::Radio, cell(124), "", ui::mfc::kPushLike},
              {P::kStepLeft, Kind::CheckBox, cell(166), "", ui::mfc::kPushLike},
              {P::kStepRight, Kind::CheckBox, cell(206), "", ui::mfc::kPushLike},
              {P::kStepBottom, Kind::CheckBox, cell(246), "", ui::mfc::kPushLike},
              {P::kStepTop, Kind::CheckBox, cell(286), "", ui::mfc::kPushLike},
              {P::kRebuild, Kind::Button, cell(330), "", ui::mfc::kDisabled},
          }};
}

}  // namespace

std::string CDlgChShowSld::PreviewFileName() {
  return (std::filesystem::temp_directory_path() / "File_Sld_Forma.hdw").string();
}

CDlgChShowSld::CDlgChShowSld() : CDlgBase2(PreviewLayout()) {
  CurrentPreviewPage() = this;
  appbase::AttachActiveDocument();
  appbase::DocumentDriver active = appbase::GetDocument2D();
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (host && active) {
    appbase::DocumentDriver preview;
    if (appbase::CreateHostSheetDocument(preview, "", "", PreviewFileName(), true, false, false, "", 1, 3, 1, false)) {
      previewDocument_ = preview;
      appbase::NewHostView(previewDocument_, "", 1.0, 0xff0000, 0, 0, 0, 0);
    }
    appbase::ReactivateDocument(active);
  }
}

CDlgChShowSld::~CDlgChShowSld() {
  if (previewDocument_) {
    if (slide_ != 0 && previewDocument_->Exists(slide_)) {
      previewDocument_->DissolveGroup(slide_, 0);
      previewDocument_->DeleteObject(slide_);
    }
    previewDocument_->Close();
    if (appbase::GetDocument2D()) appbase::ReactivateDocument(appbase::GetDocument2D());
  }
  if (CurrentPreviewPage() == this) CurrentPreviewPage() = nullptr;
}

void CDlgChShowSld::Create(CDlgBaseLib& owner, std::int32_t* stepFlags, int x, int y, bool withFlags) {
  owner_ = &owner;
  EnableOwnTips(true);
  slideWnd_ = Subclass(kSlide, new CSldPreview(this));
  if (slideWnd_) slideWnd_->Attach(previewDocument_);
  owner.AddChildPage(*this, x, y, true);
  SetView(kViewTop);
  const int steps[] = {kStepLeft, kStepRight, kStepBottom, kStepTop};
  if (withFlags && stepFlags) {
    stepFlags_ = stepFlags;
    for (int i = 0; i < 4; ++i) CheckDlgButton(steps[i], stepFlags[i] != 0);
    if (owner.editedObject != 0) EnableConnectButton(false);
  } else {
    for (const int id : steps) {
      EnableItem(id, false);
      if (ui::TControl* c = GetDlgItem(id)) c->SetVisible(false);
    }
  }
}

int CDlgChShowSld::GetView() const {
  if (IsDlgButtonChecked(kViewTopButton)) return kViewTop;
  if (IsDlgButtonChecked(kViewFrontButton)) return kViewFront;
  return kViewSide;
}

void CDlgChShowSld::SetView(int view) {
  CheckDlgButton(kViewTopButton, view == kViewTop);
  CheckDlgButton(kViewFrontButton, view == kViewFront);
  CheckDlgButton(kViewSideButton, view == kViewSide);
}

void CDlgChShowSld::EnableControls(bool enable, int kind) {
  for (const int id : {kStepLeft, kStepRight, kStepBottom, kStepTop}) EnableItem(id, enable);
  if (kind == 2) {
    EnableItem(kConnect, enable);
    return;
  }
  EnableItem(kConnect, true);
  for (const int id : {kViewTopButton, kViewFrontButton, kViewSideButton}) EnableItem(id, enable);
}

void CDlgChShowSld::SetParamsChanged(bool on) {
  paramsChanged_ = on;
  EnableItem(kRebuild, on);
}

void CDlgChShowSld::SetFormworkChanged(bool on) {
  formworkChanged_ = on;
  EnableItem(kRebuild, on);
}

int CDlgChShowSld::Refresh(const CFormworkEntry* entry, bool /*redraw*/, bool /*withSections*/) {
  if (Pending()) return Rebuild();
  IFormworkPage* formwork = CurrentFormworkPage();
  if (!formwork) return 0;
  if (!entry) entry = formwork->CurrentEntry();
  if (!entry) return 0;
  ++refreshes_;
  // The reinforcement follows every change of the page's own entry (the formwork page owns it).
  if (CDlgChPrmForm* page = CurrentFormworkParamsPage(); page && page->GetCurrentEntry() == entry && previewDocument_) {
    const CDrawingScope scope;
    RebuildViews(*page->GetCurrentEntry(), GetView());
  }
  ShowView(*entry);
  // OK stands only where the formwork can be inserted from.
  if (owner_) owner_->EnableItem(CDlgBaseLib::kCommandOk, GetView() == kViewTop || formwork->HasTopViewOrRectangular());
  return 1;
}

void CDlgChShowSld::ResetView() { Refresh(nullptr, true, false); }

void CDlgChShowSld::ClearViewGroups(CFormworkEntry& entry, int view) {
  const auto v = static_cast<std::size_t>(view);
  DeleteWithObjects(previewDocument_, entry.armGroups[v]);
  DeleteWithObjects(previewDocument_, entry.dimGroups[v]);
  if (slideWnd_) slideWnd_->Chains().group = 0;
}

int CDlgChShowSld::InitViewFromObject(bool refresh) {
  int view = kViewTop;
  if (owner_ && owner_->editMode && ObjectExists(appbase::GetDocument2D(), owner_->editedObject)) {
    const int stored = ReadViewNumber(owner_->editedObject);
    if (stored >= kViewTop && stored <= kViewSide) view = stored;
  }
  SetView(view);
  if (auto* options = dynamic_cast<CDlgChSetupExtra*>(CurrentOptionsPage())) options->EnableCreateSpc(view == kViewTop);
  if (refresh) RefreshWithSections();
  return view;
}

void CDlgChShowSld::ShowView(const CFormworkEntry& entry) {
  if (!previewDocument_) return;
  const CDrawingScope scope;
  const int view = GetView();
  const auto v = static_cast<std::size_t>(view);
  if (slide_ != 0 && previewDocument_->Exists(slide_)) {
    previewDocument_->DissolveGroup(slide_, 0);
    previewDocument_->DeleteObject(slide_);
  }
  slide_ = 0;
  Markers().Clear();
  if (slideWnd_) slideWnd_->object = 0;
  IFormworkPage* formwork = CurrentFormworkPage();
  if (view != kViewTop && formwork && !ObjectExists(previewDocument_, entry.drawnViews[v])) formwork->DrawPreviewView(view);
  previewDocument_->BeginGroup(0);
  slide_ = previewDocument_->EndGroup();
  if (slide_ == 0) return;
  if (ObjectExists(previewDocument_, entry.pointGroups[v])) previewDocument_->AddToGroup(slide_, entry.pointGroups[v]);
  const auto* options = dynamic_cast<const CDlgChSetupExtra*>(CurrentOptionsPage());
  formworkShown_ = 0;
  if (ObjectExists(previewDocument_, entry.drawnViews[v]) && (!options || options->ShowFormwork())) {
    formworkShown_ = entry.drawnViews[v];
    previewDocument_->AddToGroup(slide_, formworkShown_);
  }
  if (ObjectExists(previewDocument_, entry.armGroups[v])) previewDocument_->AddToGroup(slide_, entry.armGroups[v]);
  cornerPoints_ = ObjectExists(previewDocument_, entry.pointGroups[v]) ? entry.pointGroups[v] : 0;
  armGroup_ = ObjectExists(previewDocument_, entry.armGroups[v]) ? entry.armGroups[v] : 0;
  dimGroup_ = ObjectExists(previewDocument_, entry.dimGroups[v]) ? entry.dimGroups[v] : 0;
  if (slideWnd_) {
    slideWnd_->object = slide_;
    slideWnd_->Invalidate();
  }
}

int CDlgChShowSld::Rebuild() {
  EnableItem(kRebuild, false);
  rebuildNeeded_ = false;
  IFormworkPage* formwork = CurrentFormworkPage();
  if (paramsChanged_) {
    paramsChanged_ = false;
    if (formwork) {
      formwork->OnCoverChanged(true, false);
      formwork->OnCoverChanged(false, false);
    }
  }
  if (!formworkChanged_) return Refresh(nullptr, true, true);
  formworkChanged_ = false;
  if (formwork) formwork->ApplyDimensions();
  return 1;
}

void CDlgChShowSld::RebuildViews(CFormworkEntry& entry, int view) {
  if (!drawing_ || !slideWnd_ || !previewDocument_ || view < kViewTop || view > kViewSide) return;
  drawing_->DrawView(*this, entry, view);
}

bool CDlgChShowSld::NeedsRebuildForSpec() const {
  if (EnsureCfg().Setup().nUseDO != 0) return true;
  if (!ObjectExists(previewDocument_, armGroup_) || CurrentOptionsPage() == nullptr) return true;
  return drawing_ && drawing_->RedrawForSpec(*this);
}

void CDlgChShowSld::RecreateForSpec() {
  const std::int32_t useDO = EnsureCfg().Setup().nUseDO;
  const IOptionsPage* options = CurrentOptionsPage();
  if (useDO == 0 && !(options && options->CreateSpc() != 0)) return;
  CDlgChPrmForm* formwork = CurrentFormworkParamsPage();
  CFormworkEntry* entry = formwork ? formwork->GetCurrentEntry() : nullptr;
  if (!slideWnd_ || !previewDocument_ || !entry) return;
  CBarRows& rows = slideWnd_->Rows();
  rows.specMode = useDO;
  slideWnd_->inserting = true;
  if (NeedsRebuildForSpec()) {
    const CDrawingScope scope;
    const int view = GetView();
    const auto v = static_cast<std::size_t>(view);
    RebuildViews(*entry, view);
    // The chains were drawn anew with the bars.
    armGroup_ = ObjectExists(previewDocument_, entry->armGroups[v]) ? entry->armGroups[v] : 0;
    dimGroup_ = ObjectExists(previewDocument_, entry->dimGroups[v]) ? entry->dimGroups[v] : 0;
    if (armGroup_ != 0) {
      if (!ObjectExists(previewDocument_, slide_)) {
        previewDocument_->BeginGroup(0);
        slide_ = previewDocument_->EndGroup();
        if (slideWnd_) slideWnd_->object = slide_;
      }
      if (slide_ != 0) previewDocument_->AddToGroup(slide_, armGroup_);
    }
  }
  slideWnd_->inserting = false;
  rows.specMode = 0;
}

dt::reference CDlgChShowSld::MakeInsertGroup(double& x1, double& y1, double& x2, double& y2, int corner) {
  x1 = y1 = x2 = y2 = 0;
  const appbase::DocumentDriver& active = appbase::GetDocument2D();
  if (!previewDocument_ || !active) return 0;
  const appbase::DocumentDriver& doc = previewDocument_;
  // Nothing shown: nothing to insert.
  if (!ObjectExists(doc, formworkShown_) && !ObjectExists(doc, armGroup_)) return 0;
  std::optional<CDrawingScope> scope(std::in_place);
  // The element goes over as one macro beside its corner points (and dimensions when shown).
  doc->BeginGroup(0);
  dt::reference group = doc->EndGroup();
  doc->BeginMacro(1);
  const dt::reference macro = doc->EndText();
  if (group == 0 || macro == 0) return 0;
  const auto* options = dynamic_cast<const CDlgChSetupExtra*>(CurrentOptionsPage());
  if ((!options || options->ShowFormwork()) && ObjectExists(doc, formworkShown_)) doc->AddToMacro(macro, formworkShown_);
  if (ObjectExists(doc, armGroup_)) {
    RecreateForSpec();
    if (ObjectExists(doc, armGroup_)) doc->AddToMacro(macro, armGroup_);
  }
  // The dimensions belong to the element: an edit replaces them with it.
  if (ObjectExists(doc, dimGroup_) && (!options || options->ShowDimensions())) doc->AddToMacro(macro, dimGroup_);
  doc->AddToGroup(group, macro);
  if (ObjectExists(doc, cornerPoints_)) doc->AddToGroup(group, cornerPoints_);

  if (corner < 0) corner = Markers().Selected();
  if (IFormworkPage* formwork = CurrentFormworkPage()) formwork->GetViewCorner(x1, y1, x2, y2, corner);

  RemoveLibraryAttributes(doc, group, false);
  const bool copied = doc->CopyToBuffer(group, 1);
  doc->BreakUp(macro);
  doc->DissolveGroup(group, 0);
  doc->DeleteObject(group);
  scope.reset();
  if (!copied) return 0;
  const dt::reference pasted = active->PasteBuffer();
  if (pasted == 0) return 0;
  dt::reference kept = pasted;
  RemoveLibraryAttributes(active, kept, false);
  return pasted;
}

bool CDlgChShowSld::ConnectContour() {
  IFormworkPage* formwork = CurrentFormworkPage();
  if (!formwork) return false;
  // The pick runs in the user's drawing while the dialog is out of the way.
  if (owner_) owner_->ShowMinimized(true, false);
  PlacedOutline placed;
  const bool taken = CaptureContour(placed);
  if (owner_) owner_->ShowMinimized(false, false);
  if (!taken) return false;
  formwork->AdoptPlacedOutline(placed);
  if (owner_) owner_->contourTaken = true;
  EnableItem(kViewFrontButton, true);
  EnableItem(kViewSideButton, true);
  SetView(kViewTop);
  RefreshWithoutSections();
  return true;
}

void CDlgChShowSld::StoreStepFlags() {
  if (!stepFlags_) return;
  const int steps[] = {kStepLeft, kStepRight, kStepBottom, kStepTop};
  for (int i = 0; i < stepFlagCount_; ++i) stepFlags_[i] = IsDlgButtonChecked(steps[i]) ? 1 : 0;
}

void CDlgChShowSld::HideConnectButton(bool layout) {
  ui::TControl* connect = GetDlgItem(kConnect);
  EnableItem(kConnect, false);
  if (!connect) return;
  connect->SetVisible(false);
  if (!layout) return;
  const int shift = connect->Width() + 3;
  for (const int id : {kViewTopButton, kViewSideButton, kViewFrontButton, kStepLeft, kStepRight, kStepBottom, kStepTop}) {
    if (ui::TControl* c = GetDlgItem(id)) c->SetLeft(c->Left() - shift);
  }
}

void CDlgChShowSld::UseHorizontalStepFlags(std::int32_t* record) {
  for (const int id : {kStepBottom, kStepTop}) {
    EnableItem(id, false);
    if (ui::TControl* c = GetDlgItem(id)) c->SetVisible(false);
  }
  stepFlags_ = record;
  stepFlagCount_ = 2;
  if (!record) return;
  if (record[0] == 0 && record[1] == 0) record[0] = 1;
  CheckDlgButton(kStepLeft, record[0] != 0);
  CheckDlgButton(kStepRight, record[1] != 0);
}

void CDlgChShowSld::OnViewChosen(int id) {
  if (auto* options = dynamic_cast<CDlgChSetupExtra*>(CurrentOptionsPage())) options->EnableCreateSpc(id == kViewTopButton);
  auto* modes = dynamic_cast<CDlgChSldToCad*>(CurrentInsertModePage());
  const IFormworkPage* formwork = CurrentFormworkPage();
  if (owner_ && owner_->editedObject != 0 && modes && formwork) {
    const CFormworkEntry* entry = formwork->CurrentEntry();
    const int view = GetView();
    const bool present = entry && ObjectExists(appbase::GetDocument2D(), entry->sourceViews[static_cast<std::size_t>(view)]);
    modes->EnableModeChoice(!present);
  }
  RefreshWithoutSections();
}

bool CDlgChShowSld::OnCommand(int id) {
  switch (id) {
    case kStepLeft:
    case kStepRight:
    case kStepBottom:
    case kStepTop: {
      // One of each pair stays on: switching off the only one switches the other on.
      const int partner = id == kStepLeft ? kStepRight : id == kStepRight ? kStepLeft : id == kStepBottom ? kStepTop : kStepBottom;
      if (!IsDlgButtonChecked(id) && !IsDlgButtonChecked(partner)) CheckDlgButton(partner, 1);
      StoreStepFlags();
      RefreshWithSections();
      return true;
    }
    case kViewTopButton:
    case kViewFrontButton:
    case kViewSideButton:
      OnViewChosen(id);
      return true;
    case kRebuild:
      Rebuild();
      return true;
    case kConnect:
      ConnectContour();
      return true;
    default:
      return CDlgBase2::OnCommand(id);
  }
}

}  // namespace zavizadu
