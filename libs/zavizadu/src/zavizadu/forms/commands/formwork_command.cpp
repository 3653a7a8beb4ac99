/*
 * Runs the formwork dialog: three child pages, for the preview, the insertion mode and the
 * formwork itself, work on one parameter record. On opening, the record is filled from the edited
 * object or from the configuration, the pages are laid out round the preview and the starting
 * values are kept aside. Later the page's values are pulled into the record on demand, before it
 * is written to a macro and before it is compared with the starting values to decide on a rebuild.
 */
#include "zavizadu/forms/commands/formwork_command.h"

#include <algorithm>

#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/command_frame.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/page_layout.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/commands.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/formwork_names.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"
#include "zavizadu/formwork/record_compare.h"
#include "hostapi/macro_edit.h"

namespace zavizadu {

namespace {

constexpr int kPreviewX = 5, kPreviewY = 5;
constexpr int kModesDx = -14, kModesDy = 5;
constexpr int kPageDx = 7, kPageDy = -2;
constexpr int kButtonTop = 312;

ui::mfc::DialogTemplate FormDialogLayout() {
  return CommandDialogFrame({CDlgForm::kTemplateId, "Формирование опалубки",
                             600, 348, 384, kButtonTop, "1004"});
}

// The size is read from the live window, so the page has to be created first; without a window the
// rectangle is empty and lies at the given point.
PixelRect RectOf(const appbase::CDlgBase& page, int x, int y) {
  const ui::TWinControl* window = page.ChildWindow();
  return window ? PixelRect{x, y, x + window->Width(), y + window->Height()} : PixelRect{x, y, x, y};
}

// A left edge below 0 is moved to 0 with the width kept, so the page shifts right and is not
// narrowed.
void MoveChild(appbase::CDlgBase& page, const PixelRect& r) {
  if (ui::TWinControl* window = page.ChildWindow()) window->SetBounds(std::max(r.left, 0), r.top, r.Width(), r.Height());
}

}  // namespace

CDlgForm*& CurrentFormworkDialog() {
  static CDlgForm* dialog = nullptr;
  return dialog;
}

CDlgForm::CDlgForm() : CDlgBaseLib(FormDialogLayout()) {
  CurrentCommandDialog() = this;
  CurrentFormworkDialog() = this;
}

CDlgForm::~CDlgForm() {
  // The formwork page may hold a pointer into record_, which is declared after the pages and would
  // be destroyed before them; the resets let the pages go first.
  formwork_.reset();
  preview_.reset();
  modes_.reset();
  // Cleared only while it still points here, so a dialog registered since is not lost.
  if (CurrentFormworkDialog() == this) CurrentFormworkDialog() = nullptr;
}

bool CDlgForm::OnInitDialog() {
  CDlgBaseLib::OnInitDialog();
  if (editMode) {
    const dt::reference edited = editedObject;
    designation = ReadFormworkName(edited, kDrawingFormworkTypes.name);
    LoadEditedParams();
  } else {
    EnsureCfg().LoadFormParam(record_);
  }

  preview_ = std::make_unique<CDlgChShowSld>();
  preview_->Create(*this, nullptr, kPreviewX, kPreviewY, false);
  const PixelRect previewRect = RectOf(*preview_, kPreviewX, kPreviewY);

  modes_ = std::make_unique<CDlgChSldToCad>();
  modes_->Place(*this, 10, -1);
  PixelRect modesRect = RectOf(*modes_, 0, 0);
  CPageLayout::PlaceBelow(previewRect, modesRect, kModesDx, kModesDy);
  MoveChild(*modes_, modesRect);

  formwork_ = std::make_unique<CDlgChPrmFormDlgForm>();
  // An edited object without a name is passed on as the marker, so the page does not get an empty
  // name for it.
  formwork_->editedName = designation.empty() && editMode ? CDlgChPrmFormDlgForm::kEditedMarker : designation;
  // A new formwork needs its page attached and its list prepared before Init, which then gets no
  // record; an edit hands Init the record read from the object.
  if (!editMode) {
    AddChildPage(*formwork_, 0, 0, true);
    formwork_->PrepareNewList();
  }
  formwork_->Init(*this, editMode ? &record_.form : nullptr, 1, CDlgChPrmForm::kTemplateDrawing, editMode);
  PixelRect pageRect = RectOf(*formwork_, 0, 0);
  CPageLayout::PlaceRightOf(previewRect, pageRect, kPageDx, kPageDy);
  MoveChild(*formwork_, pageRect);

  formwork_->AfterInit();
  // An edited formwork opens in the view its object was inserted as.
  if (editMode) {
    preview_->InitViewFromObject(true);
  } else {
    // The stored view number is held between kViewTop and kViewSide, so an odd number in the
    // configuration still selects an existing view.
    preview_->SetView(std::clamp(static_cast<int>(record_.nView), kViewTop, kViewSide));
  }
  appbase::GetDraftonObject()->EnableTaskAccess(0);
  // The baseline for NeedsRebuild, taken after the record is loaded; taken earlier, it would make
  // an untouched formwork look changed.
  initial_.nView = record_.nView;
  initial_.nLead = record_.nLead;
  initial_.form = record_.form;
  return true;
}

void CDlgForm::LoadEditedParams() {
  // With no object to read, the dialog closes and the record is left unread.
  if (editedObject == 0) {
    EndDialog(0);
    return;
  }
  record_.ReadFromMacroDoc(editedObject);
}

void CDlgForm::TakeFormworkFromPage() {
  if (!formwork_) return;
  CFormworkEntry* entry = formwork_->GetCurrentEntry();
  if (!entry) return;
  CFormworkRecord& record = entry->EnsureRecord();
  // These four fields are saved before the controls are read and put back after, so whatever the
  // page gives for them does not reach the record.
  const std::int32_t thin = record.nLineStyle;
  const std::int32_t rect = record.nRect;
  const double level = record.dHz_set, level0 = record.dHz0_set;
  const std::string name = record.strName;
  formwork_->ReadRecordFromControls(record);
  // An unchanged designation keeps the identity the name carries.
  if (record.strName == StripIdentity(name)) record.strName = name;
  record.nLineStyle = thin;
  record.nRect = rect;
  record.dHz_set = level;
  record.dHz0_set = level0;
  // The page's entry can be the dialog's own record, in which case there is nothing to copy.
  if (&record != &record_.form) record_.form = record;
}

void CDlgForm::StoreParams(dt::reference object) {
  const std::string library = GetMacroLibName();
  // The page is read before the record is written, so the macro stores what the controls show now.
  TakeFormworkFromPage();
  if (preview_) record_.nView = preview_->GetView();
  const std::string title = appbase::LoadLibString(kStrFormworkTitle);
  record_.WriteToMacro(appbase::GetDocument2D(), object, kCommand, library.c_str(), title.c_str(), true, false, false);
}

bool CDlgForm::NeedsRebuild() {
  // When the base class already asks for a rebuild, the page is not read here.
  if (CDlgBaseLib::NeedsRebuild()) return true;
  TakeFormworkFromPage();
  return record_.nLead != initial_.nLead || !SameFormwork(record_.form, initial_.form);
}

void CDlgForm::EnableChildren(bool enable, int mode) {
  if (formwork_) formwork_->EnableControls(enable, mode, false);
  if (preview_) preview_->EnableControls(enable, mode);
}

bool CDlgForm::OnCommand(int id) {
  if (id != kCommandOk) return CDlgBaseLib::OnCommand(id);
  PlaceObject(-1);
  if (contourTaken && formwork_ && preview_) {
    preview_->RefreshWithoutSections();
    formwork_->SelectSourceViews();
  }
  return true;
}

bool RunFormworkCommand() {
  return RunCommandDialog<CDlgForm>();
}

}  // namespace zavizadu
