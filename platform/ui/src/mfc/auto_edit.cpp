/*
 * An edit field that filters typed characters, passes the focus on when it is full, and validates
 * its text when it is left. Typing goes through DefaultChar; leaving goes through CMExit, which
 * asks the validator and on a complaint takes the focus back and shows the message in a CInfoWnd.
 * The info window keeps its text, place and visibility as plain state and reports each showing to
 * the backend.
 */
#include "ui/mfc/auto_edit.h"

#include <cstdlib>

#include "platform/codepage.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/form.h"
#include "ui/text_metrics.h"

namespace ui::mfc {

namespace {

bool IsSign(TChar c) { return c == '-' || c == '+'; }

}  // namespace

// An empty message means the text is valid, so this base accepts everything.
std::string CEditValidate::Validate(const std::string& /*text*/) const { return std::string(); }

bool CInfoWnd::Create(TWinControl* owner) {
  owner_ = owner;
  text_.clear();
  visible_ = false;
  return owner_ != nullptr;
}

TRect CInfoWnd::WindowRect() const {
  return Rect(textRect_.Left - 3, textRect_.Top - 1, textRect_.Right, textRect_.Bottom - 1);
}

void CInfoWnd::ShowMessage(const TWinControl& control, const std::string& message) {
  // A window already showing keeps its old message; hide it first to show another.
  if (!Exists() || visible_) return;
  const TForm* form = control.ParentForm();
  if (!form || !form->FocusedControl()) return;
  const TPoint origin = control.ScreenOrigin();
  text_ = " " + message + " ";
  // The headless font has no overhang; its character height already holds the descent.
  const TFont& font = owner_->Font();
  const int width = MeasuredTextWidth(font, text_) + 2;
  const int height = font.CharHeight() + 2;
  const int top = origin.Y - height - kGap;
  textRect_ = Rect(origin.X, top, origin.X + width, top + height);
  visible_ = true;
  const TRect at = WindowRect();
  CurrentBackend().Notice("info window: " + message + " at " + std::to_string(at.Left) + "," + std::to_string(at.Top) +
                          "," + std::to_string(at.Right) + "," + std::to_string(at.Bottom));
}

void CInfoWnd::HideMessage() {
  if (Exists()) visible_ = false;
}

CAutoEdit::CAutoEdit(TComponent* owner) : TEdit(owner), infoWnd_(std::make_unique<CInfoWnd>(kPopupColour)) {}

CAutoEdit::~CAutoEdit() = default;

// Needs the field's parent to be set: without an owner the info window shows nothing.
void CAutoEdit::PreSubclassWindow() { infoWnd_->Create(Parent()); }

// Null selects the default; an empty string is a text like any other.
void CAutoEdit::SetTextOrDefault(const std::string* text) { SetText(text ? *text : defaultText); }

// atof reads the leading number: "12abc" gives 12, and text without one gives 0.
double CAutoEdit::GetValue() const { return std::atof(Text().c_str()); }

int CAutoEdit::CountSigns() const {
  int count = 0;
  for (const char c : Text())
    if (IsSign(static_cast<unsigned char>(c))) ++count;
  return count;
}

void CAutoEdit::AdvanceFocus() {
  if (TForm* form = ParentForm()) form->SelectNext(this, true, true);
}

void CAutoEdit::DefaultChar(TChar key) {
  // Tested before the filters, so this character moves the focus and is never inserted.
  if (static_cast<int>(key) == advanceChar) {
    AdvanceFocus();
    return;
  }
  if (allowedChars_) {
    // Keys from 0x80 up are refused first, because the cast to char would cut them to another
    // character.
    const bool allowed = key < 0x80 && key != 0 && allowedChars_->find(static_cast<char>(key)) != std::string::npos;
    if (!allowed) {
      // Control keys such as Backspace still reach TEdit; without that a filtered field could not
      // be erased.
      if (key >= 32 && key != 127) MessageBeep(0);
      else TEdit::DefaultChar(key);
      return;
    }
  }
  if (IsSign(key) && singleSign && CountSigns() > 0) {
    // A sign may replace the whole selected text, since the old sign goes with it: "+" over a
    // fully selected "-5" passes.
    const bool replacesAll = SelStart() == 0 && SelLength() >= static_cast<int>(platform::Utf8CharacterCount(Text()));
    if (!replacesAll) {
      MessageBeep(0);
      return;
    }
  }
  TEdit::DefaultChar(key);
  // Counted after the insertion: with maxLength 3 the third character moves the focus on; -1 turns
  // this off.
  if (maxLength != -1 && static_cast<int>(platform::Utf8CharacterCount(Text())) >= maxLength) AdvanceFocus();
}

void CAutoEdit::CMExit(TWinControl* next) {
  TEdit::CMExit(next);
  const TControl* cancel = nullptr;
  if (const TWinControl* parent = Parent()) {
    cancel = parent->FindControlById(kCancelId);
    if (!cancel && parent->Parent()) cancel = parent->Parent()->FindControlById(kCancelId);
  }
  // Going to the Cancel button skips validation, so a dialog can be left with bad text in the
  // field.
  if ((cancel && next == cancel) || !validator) return;
  // A field of a hidden pane (or a disabled one) is checked no more: it could not take the focus back.
  if (!CanFocus()) return;
  const std::string text = Text();
  const std::string message = validator->Validate(text);
  SetText(text);
  if (message.empty()) {
    infoWnd_->HideMessage();
    return;
  }
  // The focus comes back first, because ShowMessage needs a focused control on the form.
  SetFocus();
  SelectAll();
  infoWnd_->HideMessage();
  infoWnd_->ShowMessage(*this, message);
}

}  // namespace ui::mfc
