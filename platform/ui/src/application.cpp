#include "ui/application.h"

#include <algorithm>

#include "ui/backend.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/messagebox.h"
#include "platform/beep.h"
#include "platform/help.h"

namespace ui {

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

// The process-wide objects are never destroyed: forms the application still owns at exit may belong
// to libraries that are already unloaded, and destruction order between them would be arbitrary.
TApplication& Application() {
  static auto* application = new TApplication;
  return *application;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return ui::MessageBox(handle_, text, caption, flags);
}

void TApplication::ShowException(const std::exception& e) {
  ui::MessageBox(handle_, e.what(), title_, MB_OK | MB_ICONERROR);
}

bool TApplication::HelpContext(int context) {
  if (OnHelp && OnHelp(helpFile_, context)) return true;
  constexpr std::uint32_t kHelpContext = 1;
  platform::ShowHelp(helpFile_, kHelpContext, static_cast<std::uint32_t>(context));
  return true;
}

void TApplication::QueueRelease(TForm* form) {
  if (std::find(released_.begin(), released_.end(), form) == released_.end()) released_.push_back(form);
}

void TApplication::Post(std::function<void()> call) { posted_.push_back(std::move(call)); }

void TApplication::ProcessMessages() {
  // A form still shown (a modal form whose run is ending) is freed on a later pass.
  std::vector<TForm*> now;
  std::vector<TForm*> later;
  for (TForm* form : released_) (form->Visible() || form->Modal() ? later : now).push_back(form);
  released_ = later;
  for (TForm* form : now) delete form;
  // A posted call may post again: that one waits for the next pass.
  std::vector<std::function<void()>> posted;
  posted.swap(posted_);
  for (auto& call : posted) call();
  for (int i = 0; i < Screen().FormCount(); ++i) Screen().Forms(i)->PaintPendingControls();
  if (OnIdle) OnIdle();
}

TForm* TScreen::ActiveForm() const { return forms_.empty() ? nullptr : forms_.back(); }

TWinControl* TScreen::ActiveControl() const {
  TForm* form = ActiveForm();
  return form != nullptr ? form->FocusedControl() : nullptr;
}

void TScreen::FormShown(TForm* form) {
  FormHidden(form);
  forms_.push_back(form);
}

void TScreen::FormHidden(TForm* form) { forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end()); }

TScreen& Screen() {
  static auto* screen = new TScreen;
  return *screen;
}

TMouse& Mouse() {
  static auto* mouse = new TMouse;
  return *mouse;
}

TClipboard& Clipboard() {
  static auto* clipboard = new TClipboard;
  return *clipboard;
}

void MessageBeep(unsigned) {
  TheDriver();  // listens to the platform's beeps from its first use on
  platform::Beep();
}

int BeepCount() { return platform::BeepCount(); }

}  // namespace ui

namespace ui {

TWaitCursor::TWaitCursor() : previous_(Screen().Cursor()) { Screen().SetCursor(crHourGlass); }

TWaitCursor::~TWaitCursor() { Screen().SetCursor(previous_); }

}  // namespace ui
