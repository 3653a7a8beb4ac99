#pragma once

#include <functional>

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// Up-down arrows, usually tied to an edit (Associate).
//   SetPosition (clamped to Min..Max) writes the position into the associate's text, which fires the
//   associate's OnChange when the text differs; the up-down itself fires nothing.
//   A person's click on an arrow: the position is first taken from the associate's text when that
//   holds a whole number (thousands separators allowed), as a Windows buddy does, so code that sets
//   the associate's text restarts the count; then OnChanging (AllowChange = false vetoes), the
//   position moves by Increment (wrapping with Wrap, else stopping at the limits), then OnClick.
class UI_API TUpDown : public TWinControl {
 public:
  explicit TUpDown(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  int Min() const { return min_; }
  void SetMin(int value) { min_ = value; }
  int Max() const { return max_; }
  void SetMax(int value) { max_ = value; }
  int Position() const { return position_; }
  void SetPosition(int position);
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }
  bool Thousands() const { return thousands_; }
  void SetThousands(bool value) { thousands_ = value; }
  TWinControl* Associate() const { return associate_; }
  void SetAssociate(TWinControl* control);
  // What a person's click on an arrow does.
  void ClickArrow(TUDBtnType button);
  std::string DisplayValue() const override;

  TUDClickEvent OnClick;
  TTabChangingEvent OnChanging;

 private:
  std::string PositionText() const;
  void TakeAssociateText();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
  bool wrap_ = false;
  bool thousands_ = true;
  TWinControl* associate_ = nullptr;
};

}  // namespace ui
