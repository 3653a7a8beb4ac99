#pragma once

#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/control.h"

namespace ui {
class TTimer;
}

namespace appbase {

// One control registered with the tip window: the smaller of its sizes, its id and its text.
struct CTipEntry {
  int size = 10;
  int id = -1;
  std::string text;
};

// The library's own tip window: a light-yellow box with one line of text, a child of the dialog, shown
// near the mouse after a pause over a registered control and hidden again after a while. Show state 0
// waiting, 1 the delay is over, 2 shown; the delay timer (111) shows it, the hide timer (112) hides it
// and disables the window until the mouse passes a place without a tip.
class CTipWnd : public ui::TWinControl {
 public:
  static constexpr int kControlId = 444444444;
  static constexpr int kDelayTimer = 111, kHideTimer = 112;
  static constexpr unsigned kDelay = 900, kHideAfter = 5000;
  static constexpr int kFontHeight = 14, kMarginX = 4, kMarginY = 2;
  // How far below the point a tip goes when the dialog has room.
  static constexpr int kBelow = 38;

  explicit CTipWnd(ui::TComponent* owner);
  ~CTipWnd() override;

  bool CreateTip(ui::TWinControl* dialog);
  void MeasureParent(ui::TWinControl* window, int margin);
  void AddTip(const std::string& text, ui::TWinControl* dialog, int controlId);
  bool ShowTip(const std::string& text, bool show, int x, int y);
  bool ShowTipAt(ui::TPoint& point, const std::string& text, bool show, bool unused, bool returnShow);
  bool TrackDialogMouse(ui::TPoint point, ui::TWinControl* dialog, bool returnShow);
  void ResetTip();
  void StopTimers(bool enable);
  // A timer's period elapsed (the toolkit's timers call it).
  void OnTimer(int id);

  void SetCaptionMargin(bool on) { captionMargin_ = on; }
  bool CaptionMargin() const { return captionMargin_; }
  int ShowState() const { return showState_; }
  bool TipsEnabled() const { return enabled_; }
  bool Created() const { return created_; }
  const std::string& CurrentText() const { return currentText_; }
  int CurrentId() const { return currentId_; }
  void SetCurrentId(int id) { currentId_ = id; }
  unsigned NextDelay() const { return delay_; }
  bool TimerRunning(int id) const;
  unsigned TimerInterval(int id) const;
  int TipX() const { return x_; }
  int TipY() const { return y_; }
  int UsableWidth() const { return usableWidth_; }
  int UsableHeight() const { return usableHeight_; }
  const std::vector<CTipEntry>& Entries() const { return entries_; }

  void DrawWireframe(const ui::WirePaint& paint) override;

 private:
  void StartTimer(int id, unsigned ms);
  void KillTimer(int id);
  // Where the painting puts the box: inside the usable area, the window moved and sized to the text.
  void Place();
  int textWidth_ = 0;
  int x_ = 0, y_ = 0;
  int usableHeight_ = 0, usableWidth_ = 0;
  bool created_ = false;
  bool captionMargin_ = true;
  unsigned delay_ = kDelay;
  std::vector<CTipEntry> entries_;
  int currentSize_ = 10;
  int currentId_ = -1;
  std::string currentText_;
  ui::TPoint lastMouse_{-20, -20};
  int showState_ = 0;
  ui::TTimer* delayTimer_ = nullptr;
  ui::TTimer* hideTimer_ = nullptr;
  bool enabled_ = true;
};

// A button with a tip of its own that drives the dialog's tip window from its own mouse moves.
class CTipButton : public ui::TButton {
 public:
  // Within this many pixels of its border the tip hides.
  static constexpr int kEdge = 4;

  explicit CTipButton(ui::TComponent* owner);
  void AttachTip(ui::TWinControl* dialog, CTipWnd* tip, const std::string& text, const int* id, bool doRegister);
  void UpdatePlacement();
  void SetTipsOff(bool off) { tipsOff_ = off; }
  CTipWnd* Tip() const { return tip_; }

  void MouseMove(ui::TShiftState shift, int x, int y) override;
  void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
  // The mouse left the button.
  void MouseLeave();

 private:
  std::string tipText_;
  int id_ = -1;
  CTipWnd* tip_ = nullptr;
  int left_ = 0, top_ = 0, height_ = 0, width_ = 0;
  bool tipsOff_ = false;
};

}  // namespace appbase
