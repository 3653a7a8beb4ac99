#pragma once

#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/export.h"
#include "ui/types.h"

namespace ui {

// A key with its modifiers that runs a menu item (key 0: none).
struct TShortCut {
  WORD key = 0;
  TShiftState shift;
  friend bool operator==(TShortCut, TShortCut) = default;
};

// "Ctrl+N", "F3", "Shift+F12" (the key names of input::ParseKey); key 0 when the text names none.
UI_API TShortCut TextToShortCut(const std::string& text);

class TControl;

// Menu item. Click fires OnClick (Sender = the item); with AutoCheck it toggles Checked first.
class UI_API TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool value) { autoCheck_ = value; }
  // Command id of an item built from a menu resource.
  int Command() const { return command_; }
  void SetCommand(int command) { command_ = command; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
  // Visible and enabled here and in every parent item.
  bool Reachable() const;
  bool IsSeparator() const { return caption_ == "-"; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }
  // A child by caption (ampersands ignored); nullptr when none.
  TMenuItem* Find(const std::string& caption) const;

  TNotifyEvent OnClick;
  virtual void Click();

 private:
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool default_ = false;
  bool autoCheck_ = false;
  int command_ = 0;
  TShortCut shortCut_;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

// Context menu of a control. Popup fires OnPopup; the chosen item's Click follows.
class UI_API TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;
  TMenuItem& Items() { return *items_; }
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool value) { autoPopup_ = value; }
  TControl* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TControl* control) { popupComponent_ = control; }
  virtual void Popup(int x, int y);

  TNotifyEvent OnPopup;

 private:
  TMenuItem* items_;
  bool autoPopup_ = true;
  TControl* popupComponent_ = nullptr;
};

// The menu bar of a form (TForm::SetMenu): its items are the top items, each with a submenu or run
// itself when clicked. A key that is an item's shortcut runs that item before anyone sees the key.
class UI_API TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;
  TMenuItem& Items() { return *items_; }
  // The reachable item whose shortcut this is; nullptr when none.
  TMenuItem* FindShortCut(TShortCut shortCut);
  // An item by component name or caption (ampersands ignored), at any depth; nullptr when none.
  TMenuItem* FindItem(const std::string& nameOrCaption);

 private:
  TMenuItem* items_;
};

// Caption without accelerator ampersands ("&Open" -> "Open", "&&" -> "&").
UI_API std::string StripHotkey(const std::string& caption);

}  // namespace ui
