#pragma once

#include <string>

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Single-line edit.
//   SetText with a different text fires OnChange (the same text fires nothing); so does every change
//   a person makes by typing, deleting, pasting, cutting or undoing.
//   Typed characters go through KeyPress (OnKeyPress may set the key to 0 to drop it), then the
//   edit inserts them over the selection. Backspace deletes; Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Z copy,
//   cut, paste (WMPaste) and undo; Enter and Esc reaching the edit beep. A read-only edit changes
//   nothing. MaxLength (0: none) limits the characters; a character past it beeps.
//   The focus entering with AutoSelect selects the whole text.
class UI_API TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value) { maxLength_ = value; }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }
  // Selection in characters.
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int start);
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection (as typing or pasting does).
  void SetSelText(const std::string& text);
  void SelectAll();
  void Clear() { SetText(std::string()); }
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard() { WMPaste(); }
  void Undo();

  TNotifyEvent OnChange;

  void SetText(const std::string& text) override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(TChar key) override;
  unsigned WantKeys() const override { return wkArrows; }
  void CMEnter() override;

 protected:
  // Fires OnChange.
  virtual void Change();
  // The paste message: the clipboard text replaces the selection.
  virtual void WMPaste();
  void TextChanged() override { Change(); }

 private:
  void Replace(int start, int length, const std::u32string& with);
  bool readOnly_ = false;
  int maxLength_ = 0;
  bool autoSelect_ = true;
  bool modified_ = false;
  int selStart_ = 0;
  int selLength_ = 0;
  std::string undoText_;
};

}  // namespace ui
