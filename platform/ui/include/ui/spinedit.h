#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// A numeric edit with arrows that step its value by Increment within MinValue..MaxValue (limits
// equal: no limits). With EditorEnabled false only the arrows change it (a read-only spin).
//   SetValue from code clamps, shows the value and fires OnChange when the text differs.
//   A person's click on an arrow steps the value the same way.
class UI_API TSpinEdit : public TWinControl {
 public:
  explicit TSpinEdit(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  double Value() const { return value_; }
  void SetValue(double value);
  double MinValue() const { return min_; }
  double MaxValue() const { return max_; }
  void SetLimits(double min, double max);
  double Increment() const { return increment_; }
  void SetIncrement(double value) { increment_ = value; }
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals) { decimals_ = decimals; }
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }
  // What a person's click on an arrow does: up (true) or down.
  void ClickArrow(bool up);

  TNotifyEvent OnChange;

 private:
  double Clamp(double value) const;
  double value_ = 0;
  double min_ = 0;
  double max_ = 0;
  double increment_ = 1;
  int decimals_ = 2;
  bool editorEnabled_ = true;
};

}  // namespace ui
