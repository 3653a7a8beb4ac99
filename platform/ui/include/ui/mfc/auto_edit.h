#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/edit.h"
#include "ui/export.h"
#include "ui/types.h"

// The filtering edit of MFC dialogs: characters tested as they are typed, the text tested when the
// focus leaves, and a failed test shown in a small popup just above the field (never a message box).
namespace ui::mfc {

// Tests a field's text; an empty answer means the text is valid. The pane that makes a validator
// frees it; the edit only points at it.
class UI_API CEditValidate {
 public:
  virtual ~CEditValidate() = default;
  virtual std::string Validate(const std::string& text) const;
};

// The popup of a failed test: a tool window owned by the edit's dialog, recorded (text, place,
// shown) and traced when it shows ("info window: <text> at l,t,r,b").
class UI_API CInfoWnd {
 public:
  explicit CInfoWnd(TColor background) : background_(background) {}
  virtual ~CInfoWnd() = default;
  // Makes the (hidden, empty) window with the owner whose font it uses.
  virtual bool Create(TWinControl* owner);
  bool Exists() const { return owner_ != nullptr; }
  // Shows " message " just above the control, left-aligned with it; nothing when the window is
  // missing or already shown, or when no control has the focus.
  void ShowMessage(const TWinControl& control, const std::string& message);
  void HideMessage();
  bool Visible() const { return visible_; }
  const std::string& Text() const { return text_; }
  // The text rectangle in screen pixels; the window stands 3 pixels left of it and 1 above.
  const TRect& TextRect() const { return textRect_; }
  TRect WindowRect() const;
  TColor Background() const { return background_; }
  static constexpr int kGap = 2;  // between the popup and the control

 private:
  TWinControl* owner_ = nullptr;
  TRect textRect_{};
  std::string text_;
  TColor background_;
  bool visible_ = false;
};

// The edit itself. '|' (advanceChar) moves the focus on without being inserted; with allowed
// characters set, a refused printable character beeps and control characters pass; a second sign
// beeps unless it replaces the whole text; reaching maxLength moves the focus on. Losing the focus
// runs the validator unless the focus goes to the dialog's Cancel button (id 2).
class UI_API CAutoEdit : public TEdit {
 public:
  explicit CAutoEdit(TComponent* owner);
  ~CAutoEdit() override;

  static constexpr TColor kPopupColour = static_cast<TColor>(0x8181FF);  // RGB(255, 129, 129)
  static constexpr int kCancelId = 2;

  int advanceChar = '|';
  int maxLength = -1;  // -1 none
  bool singleSign = true;
  std::string defaultText;
  const CEditValidate* validator = nullptr;

  // Called once the edit stands in its dialog (MFC's PreSubclassWindow): makes the popup window.
  void PreSubclassWindow();
  void SetAllowedChars(const std::string& chars) { allowedChars_ = chars; }
  void ClearAllowedChars() { allowedChars_.reset(); }
  // The text, or defaultText when given none.
  void SetTextOrDefault(const std::string* text);
  double GetValue() const;
  int CountSigns() const;
  CInfoWnd& InfoWnd() { return *infoWnd_; }

  void DefaultChar(TChar key) override;
  void CMExit(TWinControl* next) override;

 private:
  void AdvanceFocus();
  std::optional<std::string> allowedChars_;
  std::unique_ptr<CInfoWnd> infoWnd_;
};

}  // namespace ui::mfc
