/*
 * Drives an element dialog from opening to the insertion of its drawing. OK leads to PlaceObject,
 * which hides the dialog, lets the preview build a group, has the host ask for a point and passes
 * the group to the formwork page. The pages are reached through global current-page pointers, any
 * of which may be null, so they are tested before use. Editing follows the same path, but may end
 * early when nothing has to be rebuilt.
 */
#include "zavizadu/forms/dlg_base_lib.h"

#include <cmath>
#include <cstdio>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/catalogue/bar_catalogue.h"
#include "zavizadu/catalogue/bar_spec.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/objects/element_spec.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/macro_edit.h"

namespace zavizadu {

namespace {
namespace param = dt::automation::param;
constexpr int kPhantomGroupOnly = 6;
constexpr double kNoShift = 0.1;

}  // namespace

CDlgBaseLib*& CurrentCommandDialog() {
  static CDlgBaseLib* dialog = nullptr;
  return dialog;
}

CDlgBaseLib::CDlgBaseLib(const ui::mfc::DialogTemplate& layout) : CDlgBase2(layout) {
  CurrentCommandDialog() = nullptr;
  // Only a macro the host edits is edited: the object made last is no reason to edit.
  if (dt::EditMacroMode() != 0 && appbase::AttachActiveDocument()) editedObject = appbase::GetDocument2D()->CurrentObject();
  editMode = editedObject != 0;
}

CDlgBaseLib::~CDlgBaseLib() {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  for (dt::reference& object : tempObjects) RemoveLibraryAttributes(document, object, true);
  // Clears the pointer only if it still names this dialog, so a newer one stays registered.
  if (CurrentCommandDialog() == this) CurrentCommandDialog() = nullptr;
}

bool CDlgBaseLib::OnInitDialog() {
  SetDlgIcon(kSmallIcon, false);
  UseOwnTips();
  CDlgBase2::OnInitDialog();
  return true;
}

bool CDlgBaseLib::OnCommand(int id) {
  if (id != kCommandOk) return CDlgBase2::OnCommand(id);
  // A negative mode leaves the choice to the insertion-mode page. The base class does not see this
  // command, so OK by itself does not close the dialog.
  PlaceObject(-1);
  return true;
}

void CDlgBaseLib::AddChildPage(appbase::CDlgBase& page, int x, int y, bool visible) {
  page.CreateChild(this, ui::TPoint{x, y});
  page.SetOwnerDialog(this);
  AddChildDialog(&page);
  page.ShowWindow(visible ? ui::mfc::SW_SHOWNORMAL : ui::mfc::SW_HIDE);
}

void CDlgBaseLib::ShowError(int stringId, int number, bool endDialog) {
  // A dialog an error ended already says no more.
  if (endedByError_) return;
  const std::string text = appbase::LoadLibString(stringId);
  char numberText[32];
  // The number is appended only when it is not zero: 5 adds " (5)".
  std::snprintf(numberText, sizeof numberText, " (%i)", number);
  appbase::WarnBox(appbase::GetHostWindow(), number != 0 ? text + numberText : text, kStrMessageCaption);
  if (endDialog) {
    // Later errors are silenced only if a window existed to be ended; before that each one is
    // still shown.
    endedByError_ = IsWindow();
    EndDialog(0);
  }
}

// Answers true whenever the present state cannot be confirmed: a new contour, a missing page or
// entry, a lost drawing of the shown view, or a source view outside any macro. False lets an edit
// end without inserting.
bool CDlgBaseLib::NeedsRebuild() {
  if (contourTaken) return true;
  const IPreviewPage* preview = CurrentPreviewPage();
  const IFormworkPage* formwork = CurrentFormworkPage();
  const CFormworkEntry* entry = formwork ? formwork->CurrentEntry() : nullptr;
  if (!preview || !entry) return true;
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const int view = preview->GetView();
  // The range is tested first because the view number is used as an index.
  if (view >= 0 && view < kViewCount && !ObjectExists(document, entry->sourceViews[static_cast<std::size_t>(view)]))
    return true;
  // Views that do not exist are passed over here; only the shown one has to exist.
  for (const dt::reference source : entry->sourceViews) {
    if (ObjectExists(document, source) && appbase::FindFirstMacro(document, source) == 0) return true;
  }
  return false;
}

// A missing options or preview page does not prevent the objects; only a page that answers no
// does.
void CDlgBaseLib::CreateSpecification(const appbase::DocumentDriver& /*document*/, dt::reference object,
                                      bool takeMacro) {
  if (EnsureCfg().Setup().nUseDO != 0 || specItems_.Done()) return;
  const IOptionsPage* options = CurrentOptionsPage();
  if (options && options->CreateSpc() == 0) return;
  const IPreviewPage* preview = CurrentPreviewPage();
  if (preview && preview->GetView() != kViewTop) return;
  if (takeMacro) {
    object = appbase::FindFirstMacro(appbase::GetDocument2D(), object);
    // Leaves the list not marked as done, so a later call can still make the objects.
    if (object == 0) return;
  }
  for (const CArmItem& bar : specItems_.Items()) MakeBarSpecification(bar, object);
  specItems_.SetDone();
}

void CDlgBaseLib::Restore() {
  SetEnabled(true);
  ShowMinimized(false, false);
}

PlaceOutcome CDlgBaseLib::PlaceObject(int insertionMode) {
  // Copied because editMode may be reset on the way, while the later steps need to know how the
  // run began.
  const bool wasEditing = editMode;
  ShowMinimized(true, true);
  SetEnabled(false);
  IPreviewPage* preview = CurrentPreviewPage();
  if (preview) preview->RebuildIfPending();
  IFormworkPage* formwork = CurrentFormworkPage();
  if (wasEditing) {
    // RebuildEditedInPlace is tried only when a rebuild is needed. If it succeeds, or nothing
    // needed rebuilding, the dialog closes without asking for a point.
    if (!NeedsRebuild() || (formwork && formwork->RebuildEditedInPlace())) {
      SetEnabled(true);
      editMode = false;
      CanClose(true);
      EndDialog(ui::mfc::IDOK);
      return PlaceOutcome::kEditUnchanged;
    }
    if (preview) preview->RefreshWithSections();
  }
  IInsertModePage* modes = CurrentInsertModePage();
  // Tested after the edit shortcut, which can finish without these pages.
  if (!preview || !formwork || !modes) {
    Restore();
    return PlaceOutcome::kStopped;
  }
  if (preview->GetView() != kViewTop && !formwork->HasTopViewOrRectangular()) {
    preview->SetView(kViewTop);
    preview->RefreshWithoutSections();
    appbase::ShowWarningId(kStrNeedsTopView, kStrMessageCaption);
  }
  if (insertionMode < 0) insertionMode = modes->SelectedMode();

  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto phantom = host ? host->NewParamStruct(param::kPhantom) : nullptr;
  if (!phantom) {
    Restore();
    return PlaceOutcome::kStopped;
  }
  phantom->Init();
  phantom->SetProperty(1, kPhantomGroupOnly);

  // The drawing is inserted as it is drawn: a copy made through the options is switched off meanwhile.
  DlgSetupParam& setup = EnsureCfg().Setup();
  IOptionsPage* options = CurrentOptionsPage();
  const bool useDO = setup.nUseDO != 0;
  // Remembered because it is set to 0 for the phantom's group and has to be put back after it.
  const int createSpc = options ? options->CreateSpc() : 0;
  if (options && useDO) {
    setup.nUseDO = 0;
    options->SetCreateSpc(0);
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const dt::reference group = preview->MakeInsertGroup(x1, y1, x2, y2, -1);
  if (options && useDO) {
    setup.nUseDO = 1;
    options->SetCreateSpc(createSpc);
  }
  phantom->SetProperty(2, group);

  const auto request = host->NewParamStruct(param::kCursorRequest);
  if (!request) {
    Restore();
    return PlaceOutcome::kStopped;
  }
  request->Init();
  double x = 0, y = 0, angle = 0;
  // Stays on through the cursor request and all drawing up to EnableTaskAccess(0) near the end. No
  // path returns in between, and a new one would leave the access on.
  host->EnableTaskAccess(1);
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const int given = insertionMode == kInsertByPoint ? document->RunCursor(*request, x, y, *phantom)
                                                    : document->RunPlacement(*request, x, y, angle, *phantom);
  const bool placed = given != 0;
  if (placed) {
    // (x, y) is where the chosen marker goes: brought back to the group's own corner (x1, y1).
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    // At angle 0, with a group 3000 wide and 2000 high, the point (5000, 4000) goes back 3000
    // towards 180 degrees and 2000 towards -90 degrees, to (2000, 2000). Shifts up to 0.1 are
    // skipped.
    if (w > kNoShift) document->PointAlong(x, y, angle - 180.0, w);
    if (h > kNoShift) document->PointAlong(x, y, angle - 90.0, h);
    modes->SetInsertionRunning(true);
    // The element is replaced: its old specification objects go, the new drawing makes its own.
    if (wasEditing) {
      CBarCatalogue& catalogue = EnsureCfg().BarCatalogue();
      catalogue.EnsureLoaded();
      DeleteElementSpecification(document, editedObject, catalogue.SpecDefinitions());
    }
    dt::reference kept = group;
    if (useDO) {
      // The element is built anew after the point; the copy the phantom showed must not stay as well.
      dt::reference shown = group;
      DeleteWithObjects(document, shown);
      // The options are switched on again by now, so this group is built with them, unlike the one
      // the phantom showed.
      kept = preview->MakeInsertGroup(x1, y1, x2, y2, -1);
      if (kept != 0) document->FixGroup(kept);
    }
    formwork->PlaceViews(x, y, angle, kept, true, !useDO);
    // An edit changes the element: each of its views follows, not only the one edited.
    if (wasEditing) formwork->PlaceOtherViews(!useDO);
    formwork->HighlightViews();
  } else {
    // Nothing was given: the drawing keeps nothing of the element.
    dt::reference shown = group;
    // The group was built before the point was asked for, so a cancelled request has to delete it.
    DeleteWithObjects(document, shown);
  }
  EnableChildren(false, 2);

  // An edit may close the dialog only if a point was given and each source view still exists
  // inside a macro. Otherwise editMode is dropped, the dialog stays open and the result is
  // kInserted. After a cancelled point editMode is kept, so the next OK edits again.
  bool editSurvived = wasEditing && placed;
  if (editSurvived) {
    const CFormworkEntry* entry = formwork->CurrentEntry();
    // Without an entry the loop runs over nothing, hence the separate test after it.
    for (const dt::reference view : entry ? entry->sourceViews : ViewRefs{}) {
      if (!ObjectExists(document, view) || appbase::FindFirstMacro(document, view) == 0) editSurvived = false;
    }
    if (!entry) editSurvived = false;
    if (!editSurvived) editMode = false;
  }
  host->EnableTaskAccess(0);
  if (editSurvived) {
    CanClose(true);
    EndDialog(ui::mfc::IDOK);
    return PlaceOutcome::kEditDone;
  }
  Restore();
  return placed ? PlaceOutcome::kInserted : PlaceOutcome::kCancelled;
}

}  // namespace zavizadu
