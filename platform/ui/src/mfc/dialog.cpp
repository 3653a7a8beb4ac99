/*
 * Gives a TForm the behaviour of an MFC dialog: controls are built from a template, found by id,
 * and their clicks turned into commands. The constructor builds the controls; DoModal, Create or
 * CreateChild then opens the window, and OnInitDialog runs once for each opening. EndDialog stores
 * the result and sets ending_, without which the close query refuses to close. UpdateData runs
 * DoDataExchange in one direction, and a DDX or DDV step that fails prompts, throws and makes it
 * return false.
 */
#include "ui/mfc/dialog.h"

#include <stdexcept>

#include "platform/numtext.h"
#include "ui/backend.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/listview.h"
#include "ui/memo.h"
#include "ui/message_map.h"
#include "ui/messagebox.h"
#include "ui/mfc/combo_box_ex.h"
#include "ui/mfc/grid_ctrl.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/progressbar.h"
#include "ui/radiobutton.h"
#include "ui/timer.h"
#include "ui/treeview.h"
#include "ui/updown.h"

namespace ui::mfc {

namespace {

// Thrown by a failed exchange; UpdateData answers false for it.
struct ExchangeFailed {};

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  // Replaces the first occurrence only; a text without the mark comes back unchanged, so Prompt
  // can serve messages that have no limits in them.
  const std::size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

void Prompt(int textId, const std::string& min = {}, const std::string& max = {}) {
  MessageBox(Replace(Replace(FrameworkText(textId), "%1", min), "%2", max), std::string(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::string FrameworkText(int id) {
  switch (id) {
    case AFX_IDP_PARSE_INT: return "Введите целое число.";
    case AFX_IDP_PARSE_REAL: return "Введите число.";
    case AFX_IDP_PARSE_INT_RANGE: return "Введите целое число в диапазоне от %1 до %2.";
    case AFX_IDP_PARSE_REAL_RANGE: return "Введите число в диапазоне от %1 до %2.";
    default: return std::string();
  }
}

void CDataExchange::Fail() {
  // The focus moves to the control of the last DDX call, as the DDV functions set no id
  // themselves. A DDV call must therefore follow the DDX call of its own field directly.
  if (auto* control = dynamic_cast<TWinControl*>(dialog_.GetDlgItem(lastId_))) dialog_.SetFocusedControl(control);
  throw ExchangeFailed{};
}

void DDX_Text(CDataExchange& dx, int id, std::string& value) {
  dx.SetLastId(id);
  // Saving copies from the control to the variable; otherwise the variable fills the control.
  if (dx.SaveAndValidate()) value = dx.Dialog().GetDlgItemText(id);
  else dx.Dialog().SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange& dx, int id, int& value) {
  dx.SetLastId(id);
  if (!dx.SaveAndValidate()) {
    dx.Dialog().SetDlgItemText(id, std::to_string(value));
    return;
  }
  // Parsed into a local, because Fail throws: after bad input the caller's variable keeps its old
  // value.
  int read = 0;
  if (!platform::ParseInt(dx.Dialog().GetDlgItemText(id), read)) {
    Prompt(AFX_IDP_PARSE_INT);
    dx.Fail();
  }
  value = read;
}

void DDX_Text(CDataExchange& dx, int id, double& value) {
  dx.SetLastId(id);
  if (!dx.SaveAndValidate()) {
    dx.Dialog().SetDlgItemText(id, platform::FloatToStr(value));
    return;
  }
  double read = 0;
  // As with integers, a failed parse leaves value untouched.
  if (!platform::ParseDouble(dx.Dialog().GetDlgItemText(id), read)) {
    Prompt(AFX_IDP_PARSE_REAL);
    dx.Fail();
  }
  value = read;
}

void DDX_Check(CDataExchange& dx, int id, int& value) {
  dx.SetLastId(id);
  if (dx.SaveAndValidate()) value = dx.Dialog().IsDlgButtonChecked(id);
  else dx.Dialog().CheckDlgButton(id, value);
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max) {
  // Both limits are allowed values, and nothing is checked while the controls are being filled.
  if (!dx.SaveAndValidate() || (value >= min && value <= max)) return;
  Prompt(AFX_IDP_PARSE_INT_RANGE, std::to_string(min), std::to_string(max));
  dx.Fail();
}

void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max) {
  // A NaN fails both comparisons and is prompted for like a number out of range.
  if (!dx.SaveAndValidate() || (value >= min && value <= max)) return;
  Prompt(AFX_IDP_PARSE_REAL_RANGE, platform::FloatToStr(min), platform::FloatToStr(max));
  dx.Fail();
}

CDialog::CDialog(const DialogTemplate& layout, TComponent* owner)
    : TForm(owner), templateId_(layout.id), templateSize_{layout.width, layout.height} {
  SetBorderStyle(bsDialog);
  SetCaption(layout.caption);
  SetClientWidth(layout.width);
  SetClientHeight(layout.height);
  Build(layout);
  // Once per window: showing it again (ShowWindow) initialises nothing.
  OnShow = [this](TObject*) {
    if (initialised_) return;
    // Set before the call, so a repeated show event during OnInitDialog does not start it again.
    // DoModal and Create clear it for the next opening.
    initialised_ = true;
    OnInitDialog();
  };
  // The close box is the IDCANCEL command: the dialog closes only through EndDialog.
  OnCloseQuery = [this](TObject*, bool& canClose) {
    // ending_ is read after OnCancel, so the window stays open unless EndDialog was reached. When
    // EndDialog itself caused the closing, ending_ is already true and OnCancel is not run a
    // second time.
    if (!ending_) OnCancel();
    canClose = ending_;
  };
  // Esc without a Cancel button is the IDCANCEL command as well.
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) {
      // Clearing the key marks it as handled, so the same Esc is not processed again after the
      // command.
      key = 0;
      Command(IDCANCEL);
    }
  };
}

CDialog::~CDialog() = default;

void CDialog::Build(const DialogTemplate& layout) {
  // A spin with kAutoBuddy is paired with the item just before it in the template. The pairs are
  // joined after the loop, when every control has its parent and bounds.
  std::vector<std::pair<TUpDown*, TControl*>> buddies;
  TControl* previous = nullptr;
  for (const LayoutItem& item : layout.items) {
    TControl* control = Make(item);
    control->SetId(item.id);
    control->SetParent(this);
    control->SetBounds(item.bounds.Left, item.bounds.Top, item.bounds.Width(), item.bounds.Height());
    if (item.style & kHidden) control->SetVisible(false);
    if (item.style & kDisabled) control->SetEnabled(false);
    if (auto* spin = dynamic_cast<TUpDown*>(control); spin != nullptr && (item.style & kAutoBuddy))
      buddies.emplace_back(spin, previous);
    // The first control with an id wins. Later ones with the same id, and those with id 0, are on
    // the form but GetDlgItem does not find them.
    if (item.id != 0 && !controls_.contains(item.id)) {
      controls_[item.id] = control;
      ids_.push_back(item.id);
    }
    previous = control;
  }
  for (auto& [spin, buddy] : buddies)
    if (auto* win = dynamic_cast<TWinControl*>(buddy)) spin->SetAssociate(win);
}

// The dialog owns what is created here; id, parent and bounds are set by Build afterwards. Click
// handlers capture the id by value, because the layout item need not outlive the constructor.
TControl* CDialog::Make(const LayoutItem& item) {
  const int id = item.id;
  switch (item.kind) {
    case Kind::Static: {
      auto* label = new TLabel(this);
      label->SetAutoSize(false);
      label->SetCaption(item.caption);
      return label;
    }
    case Kind::Button: {
      auto* button = new TButton(this);
      button->SetCaption(item.caption);
      // The button with id IDOK is the default even without the style bit.
      button->SetDefault(id == IDOK || (item.style & kDefault));
      button->SetCancel(id == IDCANCEL);
      // Push buttons go through Command, which picks out OK, Cancel and Help; check boxes and
      // radio buttons go straight to OnCommand.
      button->OnClick = [this, id](TObject*) { Command(id); };
      return button;
    }
    case Kind::CheckBox: {
      auto* box = new TCheckBox(this);
      box->SetCaption(item.caption);
      box->SetPushLike(item.style & kPushLike);
      box->OnClick = [this, id](TObject*) { OnCommand(id); };
      return box;
    }
    case Kind::Radio: {
      auto* radio = new TRadioButton(this);
      radio->SetCaption(item.caption);
      radio->OnClick = [this, id](TObject*) { OnCommand(id); };
      return radio;
    }
    case Kind::GroupBox: {
      auto* group = new TGroupBox(this);
      group->SetCaption(item.caption);
      return group;
    }
    case Kind::Edit: {
      TEdit* edit = (item.style & kMultiLine) ? new TMemo(this) : new TEdit(this);
      edit->SetReadOnly(item.style & kReadOnly);
      edit->SetText(item.caption);
      return edit;
    }
    case Kind::ComboDropDown:
    case Kind::ComboDropList: {
      auto* combo = new TComboBox(this);
      // Owner drawing applies to the drop-list kind alone; an editable combo box ignores that
      // style bit.
      combo->SetStyle(item.kind == Kind::ComboDropDown ? csDropDown
                      : (item.style & kOwnerDraw)       ? csOwnerDrawFixed
                                                        : csDropDownList);
      combo->SetSorted(item.style & kSort);
      return combo;
    }
    case Kind::ComboEx: return new CComboBoxEx(this);
    case Kind::ListBox: {
      auto* list = new TListBox(this);
      list->SetSorted(item.style & kSort);
      list->SetMultiSelect(item.style & kMultiSelect);
      return list;
    }
    case Kind::Spin: return new TUpDown(this);
    case Kind::Progress: return new TProgressBar(this);
    case Kind::Tree: return new TTreeView(this);
    case Kind::Grid: return new CGridCtrl(this);
    case Kind::ListView: {
      auto* list = new TListView(this);
      list->SetViewStyle(vsReport);
      list->SetReadOnly(true);
      list->SetMultiSelect(item.style & kMultiSelect);
      return list;
    }
    case Kind::Picture: return new TPaintBox(this);
  }
  throw std::invalid_argument("Неизвестный вид элемента управления");
}

TControl* CDialog::GetDlgItem(int id) const {
  const auto found = controls_.find(id);
  return found != controls_.end() ? found->second : nullptr;
}

// Takes ownership of the new control: it is deleted when the id is unknown. On success the old
// control is deleted instead, so pointers obtained earlier from GetDlgItem for this id become
// invalid.
bool CDialog::ReplaceItem(int id, TControl* control) {
  TControl* old = GetDlgItem(id);
  if (old == nullptr || control == nullptr) {
    delete control;
    return false;
  }
  control->SetId(id);
  control->SetParent(old->Parent());
  control->SetBounds(old->Left(), old->Top(), old->Width(), old->Height());
  control->SetVisible(old->Visible());
  control->SetEnabled(old->Enabled());
  // Style and sorting are copied only when old and new are both combo boxes; the list box and
  // button blocks below follow the same rule.
  if (auto* combo = dynamic_cast<TComboBox*>(control))
    if (auto* was = dynamic_cast<TComboBox*>(old)) {
      combo->SetStyle(was->Style());
      combo->SetSorted(was->Sorted());
    }
  if (auto* list = dynamic_cast<TListBox*>(control))
    if (auto* was = dynamic_cast<TListBox*>(old)) {
      list->SetSorted(was->Sorted());
      list->SetMultiSelect(was->MultiSelect());
    }
  if (auto* button = dynamic_cast<TButton*>(control))
    if (auto* was = dynamic_cast<TButton*>(old)) {
      button->SetDefault(was->Default());
      button->SetCancel(was->Cancel());
      // Build's handler moves along, so the new button still sends its command.
      button->OnClick = std::move(was->OnClick);
    }
  // An edit's or combo box's text is its value, set by the dialog; a caption carries over.
  if (dynamic_cast<TEdit*>(control) == nullptr && dynamic_cast<TComboBox*>(control) == nullptr)
    control->SetText(old->Text());
  auto* win = dynamic_cast<TWinControl*>(control);
  auto* oldWin = dynamic_cast<TWinControl*>(old);
  // The tab position is read while the old control exists and given to the new one after the old
  // is deleted, when the place is free.
  const int order = oldWin != nullptr ? oldWin->TabOrder() : -1;
  controls_[id] = control;
  delete old;
  if (win != nullptr && order >= 0) win->SetTabOrder(order);
  return true;
}

std::string CDialog::GetDlgItemText(int id) const {
  const TControl* control = GetDlgItem(id);
  return control != nullptr ? control->Text() : std::string();
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
  if (TControl* control = GetDlgItem(id)) control->SetText(text);
}

void CDialog::CheckDlgButton(int id, int state) {
  TControl* control = GetDlgItem(id);
  if (control == nullptr) return;
  // Only a check box can be greyed; for a radio button state 2 counts as checked. OnClick is taken
  // out meanwhile, so a change made by the program sends no command.
  if (auto* box = dynamic_cast<TCheckBox*>(control); box != nullptr && state == 2) {
    const TNotifyEvent saved = std::exchange(box->OnClick, nullptr);
    box->SetState(cbGrayed);
    box->OnClick = saved;
    return;
  }
  // An unknown id was ignored above, but an existing control without a check mark makes this
  // throw.
  SetCheckQuietly(*control, state != 0);
}

int CDialog::IsDlgButtonChecked(int id) const {
  const TControl* control = GetDlgItem(id);
  if (const auto* box = dynamic_cast<const TCheckBox*>(control))
    return box->State() == cbChecked ? 1 : box->State() == cbGrayed ? 2 : 0;
  if (const auto* radio = dynamic_cast<const TRadioButton*>(control)) return radio->Checked() ? 1 : 0;
  return 0;
}

int CDialog::DoModal() {
  // All state of an earlier run is reset, so one dialog object can be opened repeatedly.
  modeless_ = false;
  ending_ = false;
  initialised_ = false;
  window_ = true;
  result_ = 0;
  ShowModal();
  window_ = false;
  // Returns result_ and not the form's modal result, because EndDialog(0) has to pass another
  // value to the form.
  return result_;
}

bool CDialog::CreateChild(TWinControl* parent, TPoint at) {
  // A dialog becomes a child once only, and needs a parent to live in.
  if (child_ != nullptr || parent == nullptr) return false;
  auto* window = new TPanel(this);
  window->SetId(templateId_);  // scripts reach its controls as "#<dialog>/#<control>"
  window->SetBevelOuter(bvNone);
  // Stays hidden until ShowWindow is called with anything but SW_HIDE.
  window->SetVisible(false);
  window->SetParent(parent);
  window->SetBounds(at.X, at.Y, ClientWidth(), ClientHeight());
  // The controls are listed first, because SetParent changes the collection that Controls(i)
  // walks.
  std::vector<TControl*> mine;
  for (int i = 0; i < ControlCount(); ++i) mine.push_back(Controls(i));
  for (TControl* control : mine)
    if (control != window) control->SetParent(window);
  child_ = window;
  window_ = true;
  // OnInitDialog is called directly here, so the flag keeps a later show event from running it
  // again.
  initialised_ = true;
  OnInitDialog();
  return true;
}

bool CDialog::Create() {
  // A dialog that is already open, modally or not, is left as it is.
  if (window_) return false;
  modeless_ = true;
  ending_ = false;
  initialised_ = false;
  window_ = true;
  result_ = 0;
  Show();
  return true;
}

void CDialog::EndDialog(int result) {
  // Without an open window there is nothing to end, so a second call on a modeless dialog changes
  // nothing.
  if (!window_) return;
  result_ = result;
  ending_ = true;
  // Timers stop at once, so OnTimer does not go on running for a dialog that has ended.
  for (auto& [id, timer] : timers_) timer->SetEnabled(false);
  if (modeless_) {
    window_ = false;
    Hide();
  } else {
    // A modal result of 0 would leave the modal loop running, so mrCancel is passed to the form
    // while result_ keeps the 0 for DoModal to return.
    SetModalResult(result != 0 ? result : mrCancel);
  }
}

void CDialog::OnOK() {
  // A failed exchange has already prompted and set the focus, so the dialog simply stays open.
  if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::Command(int id) {
  if (id == IDOK) OnOK();
  else if (id == IDCANCEL) OnCancel();
  else if (id == IDHELP || id == ID_HELP) OnHelpCommand();
  else OnCommand(id);
}

bool CDialog::UpdateData(bool save) {
  CDataExchange dx(*this, save);
  try {
    DoDataExchange(dx);
  } catch (const ExchangeFailed&) {
    // Variables exchanged before the failing step keep their new values. Other exceptions pass
    // through to the caller.
    return false;
  }
  return true;
}

void CDialog::SetTimer(int id, unsigned ms) {
  // The reference points into the map, so assigning slot stores the new timer there. A second call
  // with the same id reuses the timer and changes its interval.
  TControl*& slot = timers_[id];
  if (slot == nullptr) {
    auto* timer = new TTimer(this);
    timer->SetName("Timer" + std::to_string(id));
    timer->SetParent(this);
    timer->OnTimer = [this, id](TObject*) { OnTimer(id); };
    slot = timer;
  }
  // The cast relies on SetTimer being what fills timers_, with TTimer objects.
  auto* timer = static_cast<TTimer*>(slot);
  timer->SetInterval(ms);
  timer->SetEnabled(true);
}

void CDialog::KillTimer(int id) {
  // The timer is switched off but kept, ready for the next SetTimer with this id; an unknown id is
  // ignored.
  if (const auto found = timers_.find(id); found != timers_.end()) found->second->SetEnabled(false);
}

bool CDialog::TimerRunning(int id) const {
  const auto found = timers_.find(id);
  return found != timers_.end() && found->second->Enabled();
}

TControl* CDialog::TimerControl(int id) const {
  const auto found = timers_.find(id);
  // A stopped timer is reported as null, just like one never set.
  return found != timers_.end() && found->second->Enabled() ? found->second : nullptr;
}

void CDialog::ShowWindow(int command) {
  showCommand_ = command;
  const char* what = command == SW_HIDE             ? "hidden"
                     : command == SW_SHOWMINIMIZED ? "minimised"
                                                   : "shown normally";
  if (child_ != nullptr) {
    // A child whose visibility would not change sends no notice; a dialog with its own window
    // sends one on every call.
    if (child_->Visible() == (command != SW_HIDE)) return;
    child_->SetVisible(command != SW_HIDE);
    CurrentBackend().Notice("child dialog " + std::to_string(templateId_) + (command == SW_HIDE ? " hidden" : " shown"));
    return;
  }
  SetWindowState(command == SW_SHOWMINIMIZED ? wsMinimized : wsNormal);
  if (command == SW_HIDE) Hide();
  else if (window_ && !Visible()) Show();
  CurrentBackend().Notice("dialog " + std::to_string(templateId_) + " " + what);
}

void CDialog::MoveWindow(const TRect& bounds) {
  SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  CurrentBackend().Notice("dialog " + std::to_string(templateId_) + " moved to " + std::to_string(bounds.Left) + "," +
                          std::to_string(bounds.Top) + " " + std::to_string(bounds.Width()) + "x" +
                          std::to_string(bounds.Height()));
}

void CDialog::SetIcon(int iconId, bool big) { (big ? bigIcon_ : smallIcon_) = iconId; }

void CDialog::SetButtonIcon(int buttonId, int iconId) {
  // Icons are recorded for existing controls only, and ButtonIcon answers 0 where none was set.
  if (GetDlgItem(buttonId) != nullptr) buttonIcons_[buttonId] = iconId;
}

int CDialog::ButtonIcon(int buttonId) const {
  const auto found = buttonIcons_.find(buttonId);
  return found != buttonIcons_.end() ? found->second : 0;
}

}  // namespace ui::mfc
