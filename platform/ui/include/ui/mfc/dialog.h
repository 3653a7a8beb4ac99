#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/export.h"
#include "ui/form.h"

// The MFC flavour: dialogs built from a library's layout table, their controls addressed by numeric
// id ("#9001" in scripts), over the one control model of the core. What differs from the VCL:
//   - OK and Cancel are ids 1 and 2; Enter is the default button; Esc and the close box are the
//     IDCANCEL command, so an overridden OnCancel runs for them too.
//   - OnInitDialog runs where the core fires OnShow, before the focus enters.
//   - OnOK runs the data exchange (UpdateData), which can keep the dialog open.
//   - A modeless dialog (Create) stays shown while the caller goes on; EndDialog hides it.
namespace ui::mfc {

inline constexpr int IDOK = 1, IDCANCEL = 2, IDHELP = 9;
inline constexpr int ID_HELP = 57670;

// ShowWindow commands the dialogs use.
inline constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOW = 5;

// The kinds of control a layout table holds.
enum class Kind {
  Static,        // a text
  Button,        // push button; id 1 is the default button
  CheckBox,      // style kPushLike makes it a push-like check box
  Radio,
  GroupBox,
  Edit,          // style kReadOnly, kMultiLine
  ComboDropDown,  // editable combo box
  ComboDropList,  // drop-down list; style kOwnerDraw draws its items
  ComboEx,       // extended combo box: a picture of an image list before each item (CComboBoxEx)
  ListBox,       // style kSort, kMultiSelect
  Spin,          // up-down control; style kAutoBuddy takes the control before it as its buddy
  Progress,
  Tree,
  Grid,          // placeholder of a grid (CGridCtrl)
  ListView,      // report list (SysListView32); style kMultiSelect
  Picture,       // a paint surface
};

// Style bits of a layout entry; each applies to the kinds named above.
inline constexpr unsigned kHidden = 1u << 0, kDisabled = 1u << 1, kReadOnly = 1u << 2, kMultiLine = 1u << 3,
                          kSort = 1u << 4, kMultiSelect = 1u << 5, kPushLike = 1u << 6, kOwnerDraw = 1u << 7,
                          kAutoBuddy = 1u << 8, kDefault = 1u << 9;

// One control of a dialog resource: id, kind, bounds in pixels, caption and style.
struct LayoutItem {
  int id = 0;
  Kind kind = Kind::Static;
  TRect bounds;  // left, top, right, bottom in the client area
  std::string caption;
  unsigned style = 0;
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  int width = 0, height = 0;  // client size in pixels
  std::vector<LayoutItem> items;
};

class CDialog;

// What UpdateData hands DoDataExchange: the direction, and the control that failed.
class UI_API CDataExchange {
 public:
  CDataExchange(CDialog& dialog, bool save) : dialog_(dialog), save_(save) {}
  CDialog& Dialog() const { return dialog_; }
  bool SaveAndValidate() const { return save_; }
  // The control the next validation speaks of (the one exchanged last).
  int LastId() const { return lastId_; }
  void SetLastId(int id) { lastId_ = id; }
  // Shows nothing: ends the exchange as failed, the focus put into the last control.
  [[noreturn]] void Fail();

 private:
  CDialog& dialog_;
  bool save_;
  int lastId_ = 0;
};

// Exchange of a control's text with a member: texts as they are, numbers parsed and written back
// (reals with the fewest digits that give the value back). A text that is no number shows the
// framework's prompt (61712 for ints, 61713 for reals) and fails the exchange.
UI_API void DDX_Text(CDataExchange& dx, int id, std::string& value);
UI_API void DDX_Text(CDataExchange& dx, int id, int& value);
UI_API void DDX_Text(CDataExchange& dx, int id, double& value);
// A check box's state: 0, 1 or 2 (grey).
UI_API void DDX_Check(CDataExchange& dx, int id, int& value);
// Range checks of the value exchanged last (saving only): 61714 and 61715 with the limits.
UI_API void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max);
UI_API void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max);

// The framework's prompts, as the library's string table holds them.
inline constexpr int AFX_IDP_PARSE_INT = 61712, AFX_IDP_PARSE_REAL = 61713, AFX_IDP_PARSE_INT_RANGE = 61714,
                     AFX_IDP_PARSE_REAL_RANGE = 61715;
UI_API std::string FrameworkText(int id);

class UI_API CDialog : public TForm {
 public:
  explicit CDialog(const DialogTemplate& layout, TComponent* owner = nullptr);
  ~CDialog() override;

  int TemplateId() const { return templateId_; }
  // The client size the layout table gives.
  TPoint TemplateSize() const { return templateSize_; }

  // Controls by id; nullptr when the dialog has none.
  TControl* GetDlgItem(int id) const;
  template <class T>
  T* Item(int id) const {
    return dynamic_cast<T*>(GetDlgItem(id));
  }
  std::string GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const std::string& text);
  // A check box's or radio button's state set by code: no click follows (CheckDlgButton).
  void CheckDlgButton(int id, int state);
  int IsDlgButtonChecked(int id) const;
  // Puts a control of the dialog's own class in the place of the layout's control of that id (the
  // MFC subclassing of a dialog item): bounds, caption, visibility, enabled state, style of its kind and
  // tab order carry over; the layout's control goes. The dialog owns the new one. Answers `control`,
  // nullptr (and frees it) when the dialog has no control of that id.
  template <class T>
  T* Subclass(int id, T* control) {
    return ReplaceItem(id, control) ? control : nullptr;
  }
  // The control ids in the order of the layout table.
  const std::vector<int>& ControlIds() const { return ids_; }

  // A child dialog (a property page, a settings pane): its controls move into a window of their own
  // placed on `parent` at `at` (the parent's client pixels) with the dialog's client size, hidden,
  // and OnInitDialog runs. The dialog form itself is never shown; it keeps the ids and the data
  // exchange, and ShowWindow shows or hides the child window, which carries the dialog's id: a
  // script names a control of it "#<dialog id>/#<control id>". False when it is a child already.
  bool CreateChild(TWinControl* parent, TPoint at);
  // The child window; nullptr unless the dialog was made a child.
  TWinControl* ChildWindow() const { return child_; }

  // Modal run: the result of EndDialog (IDOK, IDCANCEL, ...).
  int DoModal();
  // Modeless: shown while the caller goes on; false when the window exists already.
  bool Create();
  bool IsModeless() const { return modeless_; }
  // Ends the run: a modal one returns the result, a modeless one hides.
  void EndDialog(int result);
  int Result() const { return result_; }
  // A window exists from Create or DoModal until it ended.
  bool IsWindow() const { return window_; }

  // Members to controls (save false) or controls to members (save true); false when a value failed.
  bool UpdateData(bool save = true);

  // Timers of the dialog on the toolkit's timer (the fixed clock): OnTimer(id) each interval.
  void SetTimer(int id, unsigned ms);
  void KillTimer(int id);
  bool TimerRunning(int id) const;
  // The timer control of an id, for tests and steps ("Timer111"); nullptr when not running.
  TControl* TimerControl(int id) const;

  // Window state and place: recorded and traced (the headless screen obeys nothing).
  void ShowWindow(int command);
  int ShowCommand() const { return showCommand_; }
  void MoveWindow(const TRect& bounds);

  // Icons from the library's resources, by id: the dialog's big or small icon, a button's image.
  void SetIcon(int iconId, bool big);
  int Icon(bool big) const { return big ? bigIcon_ : smallIcon_; }
  void SetButtonIcon(int buttonId, int iconId);
  int ButtonIcon(int buttonId) const;

  // Runs the command of a control: 1 OnOK, 2 OnCancel, 9 and 57670 OnHelpCommand, others OnCommand.
  void Command(int id);

 protected:
  virtual bool OnInitDialog() { return true; }
  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnHelpCommand() {}
  // A button's click of another id; true when handled.
  virtual bool OnCommand(int /*id*/) { return false; }
  virtual void OnTimer(int /*id*/) {}
  virtual void DoDataExchange(CDataExchange& /*dx*/) {}

 private:
  bool ReplaceItem(int id, TControl* control);
  void Build(const DialogTemplate& layout);
  TControl* Make(const LayoutItem& item);
  int templateId_;
  TPoint templateSize_;
  TWinControl* child_ = nullptr;
  std::vector<int> ids_;
  std::map<int, TControl*> controls_;
  std::map<int, TControl*> timers_;
  std::map<int, int> buttonIcons_;
  int result_ = 0;
  int showCommand_ = SW_SHOWNORMAL;
  int bigIcon_ = 0, smallIcon_ = 0;
  bool modeless_ = false;
  bool window_ = false;
  bool ending_ = false;
  bool initialised_ = false;
};

}  // namespace ui::mfc
