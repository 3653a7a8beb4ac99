#pragma once

#include <memory>
#include <string>

#include "ui/edit.h"
#include "ui/export.h"
#include "ui/form.h"
#include "ui/owl/validators.h"

// The OWL flavour's dialog over the core form. What differs from the VCL:
//   - Controls are addressed by id; OK and Cancel are buttons 1 and 2. OK runs CmOk, which closes
//     only when every enabled edit's validator accepts its text (the validator's message otherwise,
//     the focus on that edit); Cancel, Esc and the close box run CmCancel.
//   - SetupWindow is the set-up: it runs where the core fires OnShow, before the focus enters.
//   - Events reach the dialog through its response table (ui/message_map.h), which the most derived
//     dialog connects in ConnectResponses: its own entries first, then its bases'.
//   - Execute runs it modally and returns the end code; Create shows it modeless, Destroy closes it.
//   - A message posted to a dialog (PostMessage) is delivered to EvMessage once the current input has
//     been handled, and only while the dialog still exists.
namespace ui::owl {

using TWindow = ui::TWinControl;

inline constexpr unsigned WM_USER = 0x400;

class UI_API TDialog : public ui::TForm {
 public:
  TDialog(TWindow* parent, int resourceId);
  ~TDialog() override;

  int ResourceId() const { return resourceId_; }
  TWindow* ParentWindow() const { return parentWindow_; }

  virtual int Execute();
  virtual bool Create();
  // Closes the window with the end code (a modal run ends with it; a modeless window hides).
  virtual void Destroy(int retValue = IDCANCEL_CODE);
  // Closes with the end code when CanClose allows.
  virtual void CloseWindow(int retValue);
  // Every enabled edit with a validator holds a valid text; the first that does not shows its
  // message and takes the focus.
  virtual bool CanClose();
  virtual void SetupWindow();
  virtual void CmOk();
  virtual void CmCancel();
  // True from Create or Execute until the window closes.
  bool IsWindow() const { return windowOpen_; }

  void PostMessage(unsigned message, long wParam = 0, long lParam = 0);
  virtual void EvMessage(unsigned message, long wParam, long lParam);

  static constexpr int IDOK_CODE = 1;
  static constexpr int IDCANCEL_CODE = 2;

 protected:
  // The most derived dialog connects its response table here: kTable.Connect(*this).
  virtual void ConnectResponses() {}

 private:
  void Prepare();
  void HookButtons();
  TWindow* parentWindow_;
  int resourceId_;
  bool prepared_ = false;
  bool windowOpen_ = false;
  bool cancelling_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// An edit that owns its validator; a text limit of 0 sets none.
class UI_API TEdit : public ui::TEdit {
 public:
  explicit TEdit(TComponent* owner, int textLimit = 0);
  ~TEdit() override;
  // Takes ownership; null removes the validator.
  void SetValidator(TValidator* validator);
  TValidator* Validator() const { return validator_.get(); }
  // With no validator every text is valid; reportError shows the validator's message.
  bool IsValid(bool reportError) const;

 private:
  std::unique_ptr<TValidator> validator_;
};

}  // namespace ui::owl
