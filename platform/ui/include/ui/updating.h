#pragma once

namespace ui {

// A form's own changes to its controls, told apart from a person's. While a scope holds it, the
// change handlers that test it return at once: the form is filling its controls, and their
// OnChange / OnClick are not the user's doing. Scopes nest; the state ends with the outermost scope,
// on every way out of it (an exception included), so no handler is left deaf.
//
//   void TMyDlg::ShowValues() {
//     const auto quiet = updating.Hold();
//     pEdit_D->SetText(...);             // pEdit_DChange sees `updating` and returns
//   }
class TUpdating {
 public:
  class [[nodiscard]] TScope {
   public:
    explicit TScope(TUpdating& state) : state_(state) { ++state_.depth_; }
    ~TScope() { --state_.depth_; }
    TScope(const TScope&) = delete;
    TScope& operator=(const TScope&) = delete;

   private:
    TUpdating& state_;
  };

  TUpdating() = default;
  TUpdating(const TUpdating&) = delete;
  TUpdating& operator=(const TUpdating&) = delete;

  explicit operator bool() const { return depth_ > 0; }
  [[nodiscard]] TScope Hold() { return TScope(*this); }

 private:
  int depth_ = 0;
};

}  // namespace ui
