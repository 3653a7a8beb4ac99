#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/export.h"
#include "ui/form.h"

// The forms-runtime flavour: forms and controls that follow the forms runtime's events over the one
// control model of the core. What differs from the VCL:
//   - Sizes and places of forms are in twips, 15 to a pixel.
//   - A form loads (its Load handler, the core's OnCreate) when first shown, is shown modally or
//     modelessly, and is unloaded: QueryUnload may refuse, telling the close box from code, then
//     Unload; an unloaded form is freed and a new one is made for the next load.
//   - Focus events come after the move: LostFocus of the control left, then GotFocus of the one
//     entered, the focus already on it.
//   - Setting a list's or combo box's index from code clicks it; a text set from code changes it
//     (Change), typed or set, in a text box and an editable combo box.
namespace ui::frt {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }
inline constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

// Why a form is being unloaded, as QueryUnload is told.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1 };
enum FormShowMode { vbModeless = 0, vbModal = 1 };

// GotFocus and LostFocus of a forms-runtime control, fired by its form after the focus moved.
struct FocusEvents {
  TNotifyEvent GotFocus;
  TNotifyEvent LostFocus;
};

class UI_API Form : public TForm {
 public:
  explicit Form(TComponent* owner);
  ~Form() override;

  // Place and size of the window in twips.
  void MoveTwips(int left, int top, int width, int height);
  // The client area's size in twips.
  void SetClientSizeTwips(int width, int height);
  int LeftTwips() const { return Twips(Left()); }
  int TopTwips() const { return Twips(Top()); }
  // Centres the window on another form, or on the screen (nullptr).
  void CentreOn(const TForm* other);

  // Shows the form, loading it first; a form already shown modelessly comes to the front.
  void ShowForm(FormShowMode mode = vbModeless);
  // Unloads the form by code: QueryUnload (vbFormCode) and Unload may refuse; otherwise the form
  // hides (a modal run ends) and is freed. True when it was unloaded.
  bool Unload();
  bool Unloading() const { return unloading_; }
  // Told once when the form is unloaded or destroyed, whichever comes first.
  void WhenGone(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

  std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
  std::function<void(int& Cancel)> OnUnload;
  TNotifyEvent OnResize;

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void FocusMoved(TWinControl* from, TWinControl* to) override;

 private:
  bool AskUnload(int mode);
  void Gone();
  bool unloading_ = false;
  std::vector<std::function<void()>> watchers_;
};

// A form that is made on demand and forgotten when it is unloaded: the forms runtime's form name,
// which loads its form when used.
template <class T>
class FormSlot {
 public:
  FormSlot() = default;
  FormSlot(const FormSlot&) = delete;
  FormSlot& operator=(const FormSlot&) = delete;
  ~FormSlot() { delete form_; }

  bool Loaded() const { return form_ != nullptr; }
  T* Get() const { return form_; }
  // The loaded form, made with these arguments when none is.
  template <class... A>
  T& Load(A&&... args) {
    if (form_ == nullptr) {
      form_ = new T(std::forward<A>(args)...);
      form_->WhenGone([this] { form_ = nullptr; });
    }
    return *form_;
  }

 private:
  T* form_ = nullptr;
};

// The running program: its folder (without a trailing separator), its command line and title.
struct AppInfo {
  std::string path;
  std::string exeName;
  std::string command;
  std::string title;
};
UI_API AppInfo& App();

}  // namespace ui::frt
