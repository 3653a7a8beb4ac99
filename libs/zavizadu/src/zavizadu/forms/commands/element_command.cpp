/*
 * Supplies the steps that element dialogs have in common: making the preview and options pages,
 * finishing initialisation, enabling pages and preparing a view for drawing. A derived dialog
 * calls CreatePreview and CreateOptions first, then makes its own pages and ends with FinishInit,
 * which uses the preview without checking it.
 */
#include "zavizadu/forms/commands/element_command.h"

#include "zavizadu/forms/commands/mesh_command.h"
#include "zavizadu/forms/cover_page.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"
#include "zavizadu/formwork/view_geometry.h"

namespace zavizadu {

CElementCommand::CElementCommand(const ui::mfc::DialogTemplate& layout) : CDlgBaseLib(layout) {}

CElementCommand::~CElementCommand() = default;

PixelRect CElementCommand::CreatePreview(int y, std::int32_t* stepFlags) {
  preview_ = std::make_unique<CDlgChShowSld>();
  preview_->SetDrawing(this);
  preview_->Create(*this, nullptr, 5, y, true);
  preview_->HideConnectButton(true);
  preview_->UseHorizontalStepFlags(stepFlags);
  return PageRect(*preview_);
}

void CElementCommand::CreateOptions(DlgSetupParam* setup) {
  options_ = std::make_unique<CDlgChSetupExtra>();
  options_->Create(*this, setup);
}

void CElementCommand::FinishInit(CDlgChPrmForm& formwork) {
  formwork.AfterInit();
  preview_->InitViewFromObject(true);
  appbase::GetDraftonObject()->EnableTaskAccess(0);
}

bool CElementCommand::EnableFramePages(bool enable, int mode, CDlgChPrmForm* formwork) {
  if (options_) options_->EnableFlags(enable, true);
  if (cover_) cover_->SetEnabled(enable);
  // Outside mode 2 only the options and cover pages follow the flag; the result tells the derived
  // dialog whether to switch its own pages too.
  if (mode != 2) return false;
  if (preview_) preview_->EnableControls(enable, 2);
  if (formwork) {
    formwork->EnableControls(enable, 2, false);
    formwork->EnableItem(CDlgChPrmForm::kLength, enable);
    formwork->EnableItem(CDlgChPrmForm::kWidth, enable);
  }
  return true;
}

ElementView CElementCommand::BeginView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) {
  preview.ClearViewGroups(entry, view);
  // The view refers to the slide and the options page without owning them, so it must not outlive
  // either page.
  ElementView v{*preview.SlideWindow(), preview.PreviewDocument(), *options_};
  GetViewSize(entry.EnsureRecord(), view, v.w, v.h);
  return v;
}

void RefreshCatalogueText(const std::string& className, std::string& text) {
  // Clearing first keeps the text of a previously chosen class from surviving when nothing is
  // filled in.
  text.clear();
  FillCatalogueText(className, text);
}

}  // namespace zavizadu
