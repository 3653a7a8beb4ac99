#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/export.h"
#include "ui/types.h"

namespace ui {

class TForm;
class TWinControl;

// The application object: owner of forms created "with the application as owner", its title (the
// caption of message boxes by string id), help file and the host main window's handle.
class UI_API TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& file) { helpFile_ = file; }
  // Handle of the main window the forms are bound to (a library binds it to the host's window).
  int Handle() const { return handle_; }
  void SetHandle(int handle) { handle_ = handle; }
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }
  // Message box with the application's title when the caption is empty.
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
  // The standard exception box: the exception's text under the application's title, an error icon.
  void ShowException(const std::exception& e);
  // Help topic of the application's help file: OnHelp first (true: handled), else recorded as a
  // platform help request (context command).
  bool HelpContext(int context);
  std::function<bool(const std::string& helpFile, int context)> OnHelp;
  // Frees released forms and paints what waits to be painted, then runs OnIdle.
  void ProcessMessages();
  // The program's idle work between inputs (a request left by another program, say).
  std::function<void()> OnIdle;

  // Internal: a form asked to be freed later.
  void QueueRelease(TForm* form);
  // A call made once the current input has been handled (a message posted to a window), in the
  // order posted; ProcessMessages makes it.
  void Post(std::function<void()> call);

 private:
  std::string title_;
  std::string helpFile_;
  int handle_ = 0;
  TForm* mainForm_ = nullptr;
  std::vector<TForm*> released_;
  std::vector<std::function<void()>> posted_;
};

UI_API TApplication& Application();

enum TCursorShape { crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crHourGlass = -11, crNo = -18 };

// Screen: the size forms are placed on (1280 x 1024 unless a run sets it), the mouse cursor shape,
// the forms shown.
class UI_API TScreen {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  // A size below 1 keeps the old one.
  void SetSize(int width, int height) {
    if (width > 0) width_ = width;
    if (height > 0) height_ = height;
  }
  int Cursor() const { return cursor_; }
  void SetCursor(int cursor) { cursor_ = cursor; }
  // The system fonts' resolution: 96 normal, 120 for large fonts. A form designed at 96 comes out
  // scaled by it: Scaled gives a designed size as it comes out.
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int ppi) {
    if (ppi > 0) pixelsPerInch_ = ppi;
  }
  int Scaled(int designed) const { return designed * pixelsPerInch_ / kDesignedPixelsPerInch; }
  static constexpr int kDesignedPixelsPerInch = 96;
  // The form that is active (the innermost form shown); nullptr when none.
  TForm* ActiveForm() const;
  TWinControl* ActiveControl() const;
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int index) const { return forms_.at(static_cast<std::size_t>(index)); }

  // Internal: forms report being shown and hidden.
  void FormShown(TForm* form);
  void FormHidden(TForm* form);

 private:
  int cursor_ = crDefault;
  int pixelsPerInch_ = kDesignedPixelsPerInch;
  int width_ = 1280;
  int height_ = 1024;
  std::vector<TForm*> forms_;
};

UI_API TScreen& Screen();

// The wait cursor for as long as the object lives; the cursor shown before comes back on every way
// out.
class UI_API TWaitCursor {
 public:
  TWaitCursor();
  ~TWaitCursor();
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  int previous_;
};

// The mouse pointer: its position on the screen in pixels, which clicks move (a script's "at").
class UI_API TMouse {
 public:
  TPoint CursorPos() const { return cursorPos_; }
  void SetCursorPos(TPoint p) { cursorPos_ = p; }

 private:
  TPoint cursorPos_;
};

UI_API TMouse& Mouse();

// The clipboard (text only), shared by the host and every library.
class UI_API TClipboard {
 public:
  const std::string& AsText() const { return text_; }
  void SetAsText(const std::string& text) { text_ = text; hasText_ = true; }
  bool HasText() const { return hasText_; }
  void Clear() { text_.clear(); hasText_ = false; }

 private:
  std::string text_;
  bool hasText_ = false;
};

UI_API TClipboard& Clipboard();

// The system beep: counted by the platform (and traced by the driver) instead of sounded.
UI_API void MessageBeep(unsigned type = 0);
UI_API int BeepCount();

}  // namespace ui
