/*
 * Carries a dialog through opening, closing and help, and gives derived dialogs helpers for
 * controls and combo boxes. Closing runs through CanClose, which OnOK and OnCancel call after
 * passing the command to the owner dialog. The modal_ flag links opening to closing:
 * CreateModeless clears it when the host's library-window state begins, and CanClose ends that
 * state only when it finds it cleared. The combo helpers work on the control passed to them, and
 * their ById forms only look that control up.
 */
#include "appbase/forms/dlg_base.h"

#include <cmath>
#include <cstdlib>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "platform/paths.h"
#include "platform/help.h"
#include "platform/shell.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "appbase/text/number_text.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace appbase {

namespace {

// Two numbers of a combo box are the same value within this.
constexpr double kComboNumberTolerance = 0.0001;
// The toolkit's prompt when help cannot be shown (its string 61703).
constexpr const char* kFailedToLaunchHelpText = "Не удалось запустить справку.";
// How much lower a shrunk minimised dialog's top comes.
constexpr int kShrinkDrop = 120;

}  // namespace

CDlgBase::CDlgBase(const ui::mfc::DialogTemplate& layout, ui::TComponent* owner)
    : ui::mfc::CDialog(layout, owner), hostWindow_(GetHostWindow()) {}

bool CDlgBase::OnInitDialog() {
  ui::mfc::CDialog::OnInitDialog();
  // The topic is the number at the start of the control's text; a missing control or text without
  // a number gives 0.
  const ui::TControl* topic = GetDlgItem(kHelpTopicControl);
  helpContext_ = topic != nullptr ? std::atoi(topic->Text().c_str()) : 0;
  return true;
}

bool CDlgBase::CreateModeless() {
  if (!Create()) return false;
  // A dialog its own start ended (an error shown there) is not shown again to wait for the person.
  if (!IsWindow()) return false;
  ShowWindow(ui::mfc::SW_SHOWNORMAL);
  // Cleared before the library-window state begins, because the dialog can close while that state
  // runs and CanClose must then see a modeless dialog.
  modal_ = false;
  BeginLibraryWindow();
  return true;
}

bool CDlgBase::CanClose(bool ok) {
  if (closing_) return true;
  // Set before the children are told, so a call that comes back to this dialog during the close
  // returns at once instead of repeating the work.
  closing_ = true;
  if (!modal_) {
    modal_ = true;
    EndLibraryWindow();
  }
  // The children's answers are not used; a child page cannot keep this dialog open.
  for (CDlgBase* child : children_) child->CanClose(ok);
  return true;
}

void CDlgBase::OnOK() {
  // If the owner lists this dialog as a child, its own close already runs CanClose here; the call
  // below then returns true at once and the base class still gets its OnOK.
  if (ownerDialog_ != nullptr) ownerDialog_->OnOK();
  if (CanClose(true)) ui::mfc::CDialog::OnOK();
}

void CDlgBase::OnCancel() {
  if (ownerDialog_ != nullptr) ownerDialog_->OnCancel();
  if (CanClose(false)) ui::mfc::CDialog::OnCancel();
}

void CDlgBase::OnHelp() { ShowLibHelp(helpContext_); }

void CDlgBase::WinHelp(std::uint32_t /*data*/, std::uint32_t command) {
  const ui::TWaitCursor wait;
  const std::string& file = ui::Application().HelpFile();
  if (file.empty() || !platform::FileExists(file)) {
    ui::Application().MessageBox(kFailedToLaunchHelpText, "", ui::MB_OK);
    return;
  }
  platform::ShowHelp(file, command, static_cast<std::uint32_t>(helpContext_));
}

void CDlgBase::RefreshControls() {
  UpdateData(false);
  PassWindowToHost(Handle());
}

void CDlgBase::EnableItem(int id, bool enable) {
  if (ui::TControl* control = GetDlgItem(id)) control->SetEnabled(enable);
}

// The icon is set even without a tooltip; only the tip text depends on one.
void CDlgBase::AddButtonTip(ui::mfc::CToolTipCtrl* tooltip, int textId, int iconId, int controlId) {
  SetButtonIcon(controlId, iconId);
  if (tooltip != nullptr) tooltip->AddTool(GetDlgItem(controlId), LoadLibString(textId));
}

void CDlgBase::ShowMinimized(bool minimize, bool shrink) {
  if (minimize) {
    // Minimised twice, the first placement is the one to come back to.
    if (!placementBeforeMinimized_) placementBeforeMinimized_ = ui::Rect(Left(), Top(), Left() + Width(), Top() + Height());
    ShowWindow(ui::mfc::SW_SHOWMINIMIZED);
    // Only the top moves, so the height drops by the same amount: a window from 100 to 500 then
    // spans 220 to 500.
    if (shrink) MoveWindow(ui::Rect(Left(), Top() + kShrinkDrop, Left() + Width(), Top() + Height()));
    return;
  }
  ShowWindow(ui::mfc::SW_SHOWNORMAL);
  if (placementBeforeMinimized_) {
    const ui::TRect placement = *placementBeforeMinimized_;
    placementBeforeMinimized_.reset();
    // The window is moved only when showing it normally did not already bring back the stored
    // rectangle.
    if (placement != ui::Rect(Left(), Top(), Left() + Width(), Top() + Height())) MoveWindow(placement);
  }
}

void CDlgBase::ShellOpen(const std::string& path) { platform::ShellExecute("open", path, "", ""); }

// A negative index means the selected item. With nothing selected the text is left as it was,
// while an index past the end clears it; both return false.
bool CDlgBase::GetComboItemText(ui::TComboBox* combo, std::string& text, int index) {
  if (combo == nullptr) return false;
  if (index < 0) {
    if (combo->ItemIndex() < 0) return false;
    index = combo->ItemIndex();
  }
  if (index >= combo->Items().Count()) {
    text.clear();
    return false;
  }
  text = combo->Items()[index];
  return true;
}

bool CDlgBase::GetComboItemTextById(int id, std::string& text, int index) const {
  return GetComboItemText(Item<ui::TComboBox>(id), text, index);
}

// Returns the first item whose number lies within the tolerance and puts that item's own spelling
// in text: 2.50005 matches 2.5, 2.501 does not. Without a match text stays unchanged and the
// result is -1.
int CDlgBase::FindComboNumber(ui::TComboBox* combo, std::string& text, double value) {
  if (combo == nullptr) return -1;
  for (int i = 0; i < combo->Items().Count(); ++i)
    if (std::fabs(StrToReal(combo->Items()[i]) - value) < kComboNumberTolerance) {
      text = combo->Items()[i];
      return i;
    }
  return -1;
}

// Tries the exact text first, then an equal number unless exactOnly is set, and adds the text only
// when both fail. A match by number rewrites text to the item's spelling, so the caller's string
// can change. The result is -1 when the text is in no item, even though it is still written to the
// box.
int CDlgBase::SelectComboValue(ui::TComboBox* combo, std::string& text, bool setText, bool addIfMissing,
                               bool exactOnly) {
  if (combo == nullptr) return -1;
  int index = combo->Items().IndexOf(text);
  if (index < 0 && !exactOnly) index = FindComboNumber(combo, text, StrToReal(text));
  if (index < 0 && addIfMissing) {
    combo->Items().Add(text);
    // Looked up again instead of taking the last index, so the result holds wherever the list
    // placed the new item.
    index = combo->Items().IndexOf(text);
  }
  if (index < 0 || setText) combo->SetText(text);
  else combo->SetItemIndex(index);
  return index;
}

int CDlgBase::SelectComboValueById(int id, std::string& text, bool setText, bool addIfMissing, bool exactOnly) {
  return SelectComboValue(Item<ui::TComboBox>(id), text, setText, addIfMissing, exactOnly);
}

// With editText the box's visible text is taken; otherwise the selected item comes first and the
// visible text serves only when nothing is selected. firstIfEmpty also selects item 0 in the
// control, so reading can change what the box shows.
void CDlgBase::GetComboText(ui::TComboBox* combo, std::string& text, bool editText, bool firstIfEmpty) {
  if (combo == nullptr) return;
  if (editText) {
    text = combo->Text();
    if (text.empty() && firstIfEmpty && combo->Items().Count() > 0) {
      combo->SetItemIndex(0);
      text = combo->Text();
    }
    return;
  }
  text.clear();
  if (combo->ItemIndex() >= 0) {
    const int index = combo->ItemIndex();
    text = combo->Items()[index];
    combo->SetItemIndex(index);
  } else {
    text = combo->Text();
  }
  if (text.empty() && firstIfEmpty && combo->Items().Count() > 0) {
    combo->SetItemIndex(0);
    text = combo->Items()[0];
  }
}

void CDlgBase::GetComboTextById(int id, std::string& text, bool editText, bool firstIfEmpty) {
  GetComboText(Item<ui::TComboBox>(id), text, editText, firstIfEmpty);
}

}  // namespace appbase
