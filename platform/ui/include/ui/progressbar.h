#pragma once

#include <string>

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// A progress bar: a position between Min and Max (kept inside them). Fires nothing.
class UI_API TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetRange(int min, int max);
  void SetPosition(int position);
  std::string DisplayValue() const override;

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace ui
