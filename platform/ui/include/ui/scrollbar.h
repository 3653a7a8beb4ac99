#pragma once

#include <functional>

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// A scroll bar.
//   SetPosition (clamped to Min..Max) fires OnChange when the position moved, from code too, as the
//   VCL does. A person's scroll (Scroll): OnScroll may change the position asked for, then the
//   position moves as by SetPosition.
class UI_API TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TComponent* AOwner);
  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind kind);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int value) { SetParams(position_, value, max_); }
  void SetMax(int value) { SetParams(position_, min_, value); }
  int Position() const { return position_; }
  void SetPosition(int position) { SetParams(position, min_, max_); }
  void SetParams(int position, int min, int max);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int value) { smallChange_ = value; }
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int value) { largeChange_ = value; }
  // A person's scroll: by a line or page (signed count of steps) or to a position.
  void Scroll(TScrollCode code, int position = 0);
  std::string DisplayValue() const override;

  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

 private:
  TScrollBarKind kind_ = sbHorizontal;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int smallChange_ = 1;
  int largeChange_ = 1;
};

}  // namespace ui
