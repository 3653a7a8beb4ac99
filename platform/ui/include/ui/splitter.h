#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Splitter: a bar between two aligned controls that a person drags to share the space between them;
// neither side becomes smaller than MinSize.
class UI_API TSplitter : public TControl {
 public:
  explicit TSplitter(TComponent* AOwner);
  int MinSize() const { return minSize_; }
  void SetMinSize(int size) { minSize_ = size; }
  std::string DisplayValue() const override { return std::string(); }

 private:
  int minSize_ = 30;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// Bevel: a lowered or raised frame or line drawn around or beside other controls; it takes no input.
class UI_API TBevel : public TControl {
 public:
  explicit TBevel(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape) { shape_ = shape; }
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style) { style_ = style; }
  std::string DisplayValue() const override { return std::string(); }

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

}  // namespace ui
