#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"

namespace ui {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

// A form built in code: its constructor creates the controls with owner, parent, name and properties.
//
// Order of events (VCL):
//   AfterConstruction (called by ShowModal/Show when the constructor did not) fires OnCreate once.
//   ShowModal/Show: OnShow, then the focus enters the ActiveControl (or the first control in tab
//   order; OnEnter), then OnActivate; pending paints follow.
//   ModalResult set (a button with a modal result is clicked, or code sets it) ends a modal run:
//   OnCloseQuery may veto (CanClose = false keeps the form open, ModalResult back to 0), then OnClose
//   (Action caNone also keeps it open), then OnDeactivate and OnHide.
//   The window's close box (Close) on a modal form sets ModalResult = mrCancel and nothing else: the
//   Cancel button's handler does not run.
//   KeyPreview: the form's OnKeyDown / OnKeyPress / OnKeyUp see a key before the focused control
//   (Sender = the form); a key set to 0 there goes no further. Enter, Esc, Tab and arrows are dialog
//   keys first: Enter clicks the focused button, or the Default button while the focus is not on a
//   button; Esc clicks the Cancel button; Tab moves the focus. A dialog key so handled is not seen by
//   OnKeyDown.
class TMainMenu;
// A window's own outline (SetWindowRgn): a rounded rectangle of the client area, joined by a polygon
// (a balloon's nose) when one is given. What lies outside is not the window's.
struct TWindowRegion {
  TRect body;
  int cornerRadius = 0;
  std::vector<TPoint> polygon;  // empty: none
};

class UI_API TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  // The window frame around the client area: a border on every side and a caption bar on top.
  static constexpr int kFrameBorder = 3;
  static constexpr int kCaptionBar = 22;

  void SetClientWidth(int width);
  void SetClientHeight(int height);
  TRect ClientRect() const override;
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool preview) { keyPreview_ = preview; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // While the focused control's exit runs (OnExit): the control the focus goes to; nullptr otherwise
  // (what GetFocus answers in a kill-focus notification).
  TWinControl* FocusGoingTo() const { return goingTo_; }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // Recorded as set: the headless screen has no window manager to obey them.
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state) { windowState_ = state; }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style) { formStyle_ = style; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& file) { helpFile_ = file; }
  // The menu bar; its shortcuts run before the key reaches anyone.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu) { menu_ = menu; }
  const std::optional<TWindowRegion>& WindowRegion() const { return region_; }
  void SetWindowRegion(std::optional<TWindowRegion> region) { region_ = std::move(region); }
  bool Modal() const { return modal_; }
  bool Active() const { return active_; }
  bool Showing() const override { return Visible(); }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;

  // Fires OnCreate once. A form built in code may call it at the end of its constructor.
  void AfterConstruction();
  // Shows the form modally and hands it to the back end (the driver) until it closes.
  TModalResult ShowModal();
  void Show();
  void Hide();
  // A person brings a shown modeless form to the front (a click into it, or a script step naming
  // it): the form active before gets OnDeactivate, this one OnActivate. Showing a modeless form over
  // another modeless one activates it the same way; a modal form deactivates nothing.
  void Activate();
  // The window's close box.
  void Close();
  // Frees the form once the current input has been handled.
  void Release();
  // Runs OnCloseQuery; true when the form may close.
  bool CloseQuery();
  // For back ends, after each input to a modal form: when ModalResult is set, the close sequence
  // runs (which can veto); true when the modal run is over.
  bool ModalDone();

  // Moves the focus to `control`: the exit of the control that has it runs first (it may keep the
  // focus), then the enter of the new one. True when the focus is on `control` afterwards.
  bool SetFocusedControl(TWinControl* control);
  TWinControl* FocusedControl() const { return focused_; }
  // The next (or previous) control in tab order that can take the focus.
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
  void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
  // Handles a dialog key for the focused control; true when handled.
  bool DialogKey(WORD key, TShiftState shift);
  // Called after the focus moved from `from` to `to` (either may be null), once both the exit and the
  // enter have run: flavours whose focus events come after the move fire them here.
  virtual void FocusMoved(TWinControl* from, TWinControl* to);
  // Paints every showing control that asked for a paint.
  void PaintPendingControls();

  TCanvas* GetCanvas() override { return &canvas_; }
  TCanvas& Canvas() { return canvas_; }
  // Internal: called by controls being destroyed.
  void ControlDestroyed(TWinControl* control);

 protected:
  void Paint() override;

 private:
  void DoShow(bool modal);
  void DoHide();
  bool keyPreview_ = false;
  TModalResult modalResult_ = mrNone;
  TWinControl* activeControl_ = nullptr;
  TMainMenu* menu_ = nullptr;
  TWinControl* focused_ = nullptr;
  TWinControl* exiting_ = nullptr;
  TWinControl* goingTo_ = nullptr;
  unsigned focusGeneration_ = 0;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TFormStyle formStyle_ = fsNormal;
  std::string helpFile_;
  std::optional<TWindowRegion> region_;
  bool modal_ = false;
  bool active_ = false;
  bool created_ = false;
  bool destroying_ = false;
  TCanvas canvas_;
};

}  // namespace ui
