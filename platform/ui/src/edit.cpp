/*
 * Keeps a single line of text with a caret, a selection and one step of undo. Positions count
 * decoded characters, not UTF-8 bytes, so the text is decoded before it is measured. Typing,
 * deleting, cutting and pasting go through Replace, which applies the length limit and stores the
 * undo text, while SetText starts afresh.
 */
#include "ui/edit.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/input.h"
#include "utf8.h"

namespace ui {

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

void TEdit::SetText(const std::string& text) {
  // A new text puts the caret at the start and forgets the undo, as the window does.
  if (text == Text()) return;
  selStart_ = 0;
  selLength_ = 0;
  undoText_.clear();
  TWinControl::SetText(text);
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

// Drops the selection, so a caller sets the start first and the length after it.
void TEdit::SetSelStart(int start) {
  const auto length = static_cast<int>(detail::Decode(Text()).size());
  selStart_ = std::clamp(start, 0, length);
  selLength_ = 0;
}

void TEdit::SetSelLength(int length) {
  const auto total = static_cast<int>(detail::Decode(Text()).size());
  selLength_ = std::clamp(length, 0, total - selStart_);
}

std::string TEdit::SelText() const {
  const std::u32string text = detail::Decode(Text());
  const auto start = static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(text.size())));
  return detail::Encode(text.substr(start, static_cast<std::size_t>(selLength_)));
}

// Takes the same path as typing, so the length limit and undo apply here too.
void TEdit::SetSelText(const std::string& text) { Replace(selStart_, selLength_, detail::Decode(text)); }

void TEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(detail::Decode(Text()).size());
}

void TEdit::Replace(int start, int length, const std::u32string& with) {
  std::u32string text = detail::Decode(Text());
  const int total = static_cast<int>(text.size());
  start = std::clamp(start, 0, total);
  length = std::clamp(length, 0, total - start);
  std::u32string insert = with;
  if (maxLength_ > 0) {
    // Room is what the limit leaves once the replaced part is gone: with a limit of 5, four
    // characters and one of them selected, 5 - (4 - 1) = 2, so "xyz" goes in as "xy". It is
    // negative when the text already exceeds the limit, hence the max with 0 below.
    const int room = maxLength_ - (total - length);
    if (room < static_cast<int>(insert.size())) {
      insert.resize(static_cast<std::size_t>(std::max(0, room)));
      MessageBeep(0);
    }
  }
  if (length == 0 && insert.empty()) return;
  const std::string before = Text();
  text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), insert);
  selStart_ = start + static_cast<int>(insert.size());
  selLength_ = 0;
  modified_ = true;
  const std::string after = detail::Encode(text);
  // Replacing a part with the same text moves the caret and sets modified_, but leaves the undo
  // text alone.
  if (after == before) return;
  undoText_ = before;
  // Calls the base class, because TEdit::SetText would reset the caret and the undo text just
  // stored.
  TWinControl::SetText(after);
}

void TEdit::CopyToClipboard() {
  if (selLength_ > 0) Clipboard().SetAsText(SelText());
}

void TEdit::CutToClipboard() {
  if (selLength_ == 0) return;
  CopyToClipboard();
  // A read-only edit still copies; it merely keeps its text.
  if (!readOnly_) Replace(selStart_, selLength_, {});
}

void TEdit::WMPaste() {
  if (readOnly_ || !Clipboard().HasText()) return;
  // A single-line edit takes the clipboard's first line.
  std::string text = Clipboard().AsText();
  // Without a line break find_first_of gives npos and the whole text is kept. A clipboard that
  // starts with a break yields nothing, so pasting just deletes the selection.
  text = text.substr(0, text.find_first_of("\r\n"));
  Replace(selStart_, selLength_, detail::Decode(text));
}

void TEdit::Undo() {
  if (readOnly_) return;
  const std::string current = Text();
  const std::string previous = undoText_;
  if (previous == current) return;
  TWinControl::SetText(previous);
  // Storing the replaced text makes a second Undo bring it back.
  undoText_ = current;
  selStart_ = static_cast<int>(detail::Decode(previous).size());
  selLength_ = 0;
}

void TEdit::DefaultKeyDown(WORD key, TShiftState) {
  const auto total = static_cast<int>(detail::Decode(Text()).size());
  switch (key) {
    case VK_DELETE:
      if (readOnly_) return;
      if (selLength_ > 0) Replace(selStart_, selLength_, {});
      else if (selStart_ < total) Replace(selStart_, 1, {});
      break;
    case VK_LEFT:
      // With a selection the arrow collapses it instead of moving on: characters 1..2 selected,
      // Left puts the caret at 1 and Right at 3.
      selStart_ = std::max(0, selStart_ - (selLength_ > 0 ? 0 : 1));
      selLength_ = 0;
      break;
    case VK_RIGHT:
      selStart_ = std::min(total, selStart_ + (selLength_ > 0 ? selLength_ : 1));
      selLength_ = 0;
      break;
    case VK_HOME:
      selStart_ = 0;
      selLength_ = 0;
      break;
    case VK_END:
      selStart_ = total;
      selLength_ = 0;
      break;
    default:
      break;
  }
}

void TEdit::DefaultChar(TChar key) {
  switch (key) {
    case 8:  // Backspace
      if (readOnly_) return;
      if (selLength_ > 0) Replace(selStart_, selLength_, {});
      else if (selStart_ > 0) Replace(selStart_ - 1, 1, {});
      return;
    // Codes 3, 22, 24 and 26 are what Ctrl+C, V, X and Z send as characters.
    case 3:
      CopyToClipboard();
      return;
    case 22:
      WMPaste();
      return;
    case 24:
      CutToClipboard();
      return;
    case 26:
      Undo();
      return;
    case 13:
    case 27:
      // A single-line edit has no use for them.
      MessageBeep(0);
      return;
    default:
      // Other control codes are dropped without a beep.
      if (key < 32 || readOnly_) return;
      Replace(selStart_, selLength_, std::u32string(1, key));
  }
}

void TEdit::CMEnter() {
  // With the left button down the focus comes from a click, and selecting everything would
  // override the caret it places.
  if (autoSelect_ && !input::LeftButtonDown()) SelectAll();
  TWinControl::CMEnter();
}

}  // namespace ui
