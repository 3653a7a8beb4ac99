/*
 * Runs a dialog modally through Execute or modelessly through Create, both of which wire the OK
 * and Cancel buttons once before showing. OK goes through CloseWindow, which closes only when the
 * enabled edits pass their validators, while Cancel goes straight to Destroy. Destroy ends a modal
 * run by setting its result and hides a modeless window. windowOpen_ makes Destroy a no-op on a
 * closed dialog, and cancelling_ keeps the close query from issuing a second Cancel.
 */
#include "ui/owl/dialog.h"

#include <functional>

#include "ui/application.h"
#include "ui/button.h"

namespace ui::owl {
namespace {

// The enabled edits with a validator, in creation order, below `control`.
void CollectEdits(TWinControl& control, std::vector<TEdit*>& out) {
  for (int i = 0; i < control.ControlCount(); ++i) {
    TControl* child = control.Controls(i);
    if (auto* edit = dynamic_cast<TEdit*>(child)) out.push_back(edit);
    if (auto* inner = dynamic_cast<TWinControl*>(child)) CollectEdits(*inner, out);
  }
}

}  // namespace

TDialog::TDialog(TWindow* parent, int resourceId) : ui::TForm(nullptr), parentWindow_(parent), resourceId_(resourceId) {
  SetBorderStyle(bsDialog);
  SetPosition(poOwnerFormCenter);
  OnShow = [this](TObject*) { SetupWindow(); };
  // The close box is the Cancel command, as Esc is.
  OnCloseQuery = [this](TObject*, bool& canClose) {
    if (!Modal()) {
      // A modeless window's close box: Cancel closes it (or keeps it) through Destroy.
      if (windowOpen_ && !cancelling_) {
        cancelling_ = true;
        CmCancel();
        cancelling_ = false;
        canClose = false;
      }
      return;
    }
    if (ModalResult() == mrCancel && !cancelling_) {
      cancelling_ = true;
      // The result is cleared so that CmCancel decides: Destroy sets it again and the close goes
      // on, but if nothing sets it the dialog stays open.
      SetModalResult(mrNone);
      CmCancel();
      cancelling_ = false;
      canClose = ModalResult() != mrNone;
    }
  };
}

TDialog::~TDialog() { *alive_ = false; }

void TDialog::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  HookButtons();
  ConnectResponses();
}

void TDialog::HookButtons() {
  if (auto* ok = dynamic_cast<TButton*>(FindControlById(IDOK_CODE))) {
    // With no modal result of its own, the button leaves closing to CmOk, which validates first.
    ok->SetModalResult(mrNone);
    ok->OnClick = [this](TObject*) { CmOk(); };
  }
  if (auto* cancel = dynamic_cast<TButton*>(FindControlById(IDCANCEL_CODE))) {
    cancel->SetModalResult(mrNone);
    cancel->SetCancel(true);
    cancel->OnClick = [this](TObject*) {
      cancelling_ = true;
      CmCancel();
      cancelling_ = false;
    };
  }
}

int TDialog::Execute() {
  Prepare();
  windowOpen_ = true;
  const int result = ShowModal();
  windowOpen_ = false;
  return result;
}

bool TDialog::Create() {
  Prepare();
  windowOpen_ = true;
  Show();
  return true;
}

void TDialog::Destroy(int retValue) {
  if (!windowOpen_) return;
  if (Modal()) {
    SetModalResult(retValue);
  } else {
    windowOpen_ = false;
    Hide();
  }
}

void TDialog::CloseWindow(int retValue) {
  if (CanClose()) Destroy(retValue);
}

bool TDialog::CanClose() {
  std::vector<TEdit*> edits;
  CollectEdits(*this, edits);
  for (TEdit* edit : edits) {
    if (!edit->EffectiveEnabled() || edit->Validator() == nullptr) continue;
    // Passing true shows the validator's message. The loop stops at the first bad edit and focuses
    // it, so one attempt gives one message.
    if (!edit->IsValid(true)) {
      SetFocusedControl(edit);
      return false;
    }
  }
  return true;
}

void TDialog::SetupWindow() {}

void TDialog::CmOk() { CloseWindow(IDOK_CODE); }

void TDialog::CmCancel() { Destroy(IDCANCEL_CODE); }

void TDialog::PostMessage(unsigned message, long wParam, long lParam) {
  // The posted call may run after the dialog is gone, so it tests this flag, which the destructor
  // sets to false, before touching the dialog.
  std::weak_ptr<bool> alive = alive_;
  Application().Post([this, alive, message, wParam, lParam] {
    if (auto live = alive.lock(); live && *live) EvMessage(message, wParam, lParam);
  });
}

void TDialog::EvMessage(unsigned, long, long) {}

TEdit::TEdit(TComponent* owner, int textLimit) : ui::TEdit(owner) { SetMaxLength(textLimit); }

TEdit::~TEdit() = default;

// The edit takes ownership and lets go of the earlier validator; null makes it accept any text.
void TEdit::SetValidator(TValidator* validator) { validator_.reset(validator); }

bool TEdit::IsValid(bool reportError) const {
  if (!validator_ || validator_->IsValid(Text())) return true;
  if (reportError) validator_->Error();
  return false;
}

}  // namespace ui::owl
