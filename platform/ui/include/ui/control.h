#pragma once

#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/component.h"
#include "ui/export.h"
#include "ui/types.h"

namespace ui {

class TWinControl;
class TForm;
class TPopupMenu;
struct WirePaint;

// A visual control: parent, bounds, caption, hint, visibility, enabled state, colour and font.
// Caption and Text are one property, as in the VCL. Setting it fires what the control's kind says
// (see TextChanged in each control).
// The VCL's size constraints: limits of a control's width and height; 0 sets no limit.
struct TSizeConstraints {
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
};

class UI_API TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form this control sits on (through its parents); nullptr when none.
  TForm* ParentForm() const;

  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption) { SetText(caption); }
  virtual const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Visible here and in every parent, and on the active page of a page control.
  virtual bool Showing() const;
  // Enabled here and in every parent.
  bool EffectiveEnabled() const;

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  // Every size set afterwards is held within them.
  TSizeConstraints& Constraints() { return constraints_; }
  TRect BoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }
  // Where the control's top-left corner lies on the screen, in pixels (forms stand at Left, Top).
  TPoint ScreenOrigin() const;
  // The area children are placed in, in this control's coordinates.
  virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; Invalidate(); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  int Cursor() const { return cursor_; }
  void SetCursor(int cursor) { cursor_ = cursor; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }
  // Numeric id of the control, for dialogs that address their controls by id (0: none).
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  // Window handle number, unique in the process (see FindControl): a dialog's every item is a window
  // a host call can draw into, its picture boxes too.
  int Handle() const { return handle_; }
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Click runs what the control does when clicked and its OnClick (Sender = this control).
  virtual void Click();
  virtual void DblClick();
  // What a person's click does between mouse down and up: a button clicks, a check box toggles, a
  // radio button checks, a speed button goes down. Plain controls just click.
  virtual void UserClick() { Click(); }
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);

  // Painting: Invalidate asks for a paint at the next pass of the input loop; Repaint paints now.
  void Invalidate();
  void Repaint();
  bool PaintPending() const { return paintPending_; }
  // Paints when asked to and showing; controls with a canvas clear it and run their paint handler.
  void PaintIfPending();
  virtual TCanvas* GetCanvas() { return nullptr; }

  // What the control shows as its value, for the trace and the wireframe.
  virtual std::string DisplayValue() const { return text_; }
  // Whether a person can put the focus into it (windowed, focusable kinds).
  virtual bool IsWindowed() const { return false; }
  // Draws the control on a wireframe inside the bounds given (a box naming its kind, name and value
  // unless the kind draws itself); the wireframe then draws its children and the focus.
  virtual void DrawWireframe(const WirePaint& paint);

 protected:
  // Runs after the text changed.
  virtual void TextChanged() {}
  // Paints the control's own drawing (the paint handler of paint boxes, forms and panels).
  virtual void Paint() {}
  void SetTextSilently(const std::string& text) { text_ = text; }
  virtual void VisibleChanged();

 private:
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  std::string text_;
  std::string hint_;
  bool visible_ = true;
  bool enabled_ = true;
  bool showHint_ = false;
  bool paintPending_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TSizeConstraints constraints_;
  TAlign align_ = alNone;
  TColor color_ = clBtnFace;
  TFont font_;
  int cursor_ = 0;
  int helpContext_ = 0;
  int id_ = 0;
  int handle_;
  TPopupMenu* popupMenu_ = nullptr;
};

// What a windowed control handles itself instead of letting the form treat it as a dialog key.
enum TWantKeys : unsigned { wkArrows = 1, wkTab = 2, wkEnterEsc = 4 };

// A control with a window: it holds child controls, takes the focus and receives keys.
class UI_API TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  bool ContainsControl(const TControl* control) const;

  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop) { tabStop_ = stop; }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width) { borderWidth_ = width; }

  bool Focused() const;
  // Visible and enabled up to the form, and the form showing.
  virtual bool CanFocus() const;
  // Moves the focus here (the exit and enter handlers run); raises EInvalidOperation when the control
  // cannot take it. Before the form shows, it only makes the control the form's ActiveControl.
  void SetFocus();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // The window's key handling, in the order keys arrive: KeyDown fires OnKeyDown (a key set to 0 is
  // not processed further), then the window itself acts on it (DefaultKeyDown); a character goes
  // through KeyPress (OnKeyPress) and then DefaultChar.
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void KeyPress(TChar& key);
  virtual void DefaultKeyDown(WORD key, TShiftState shift);
  virtual void DefaultChar(TChar key);
  virtual unsigned WantKeys() const { return 0; }

  // Focus messages: CMEnter runs when the focus arrives (fires OnEnter); CMExit when it leaves for
  // `next` (fires OnExit). A control that calls SetFocus on itself inside CMExit keeps the focus.
  virtual void CMEnter();
  virtual void CMExit(TWinControl* next);

  // The control with that id among this control's children, at any depth; nullptr when none.
  TControl* FindControlById(int id) const;
  // Windowed descendants in tab order (containers before their children).
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // Places the children whose Align is set.
  void AlignControls();

  bool IsWindowed() const override { return true; }

 protected:
  void DestroyChildren();
  void VisibleChanged() override;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  int borderWidth_ = 0;
};

// The windowed control with that handle; nullptr when none.
UI_API TWinControl* FindControl(int handle);
// The control of any kind with that handle; nullptr when none.
UI_API TControl* FindAnyControl(int handle);

}  // namespace ui
