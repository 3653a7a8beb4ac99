#pragma once

#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/export.h"

namespace ui {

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

// Caption without accelerator ampersands ("&Open" -> "Open", "&&" -> "&").
UI_API std::string StripHotkey(const std::string& caption);

}  // namespace ui
