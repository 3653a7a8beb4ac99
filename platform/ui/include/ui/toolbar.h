#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// A list of pictures that toolbars, buttons and owner-drawn lists show by index. A picture is known
// by its file, or is a glyph drawn on a bitmap (AddGlyph keeps what was drawn on it).
class UI_API TImageList : public TComponent {
 public:
  using TComponent::TComponent;
  int Count() const { return static_cast<int>(images_.size()); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height) { width_ = width, height_ = height; }
  int Add(const std::string& file);
  int AddGlyph(const std::string& name, const TBitmap& glyph);
  const std::string& File(int index) const;
  // Draws picture `index` with its top left corner at (x, y): the picture's place is recorded (its
  // name as the text) and a glyph's strokes are drawn there. False for an index outside the list.
  bool Draw(TCanvas& canvas, int x, int y, int index) const;

 private:
  struct Image {
    std::string file;
    std::vector<CanvasOp> strokes;
  };
  std::vector<Image> images_;
  int width_ = 16, height_ = 16;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsSeparator, tbsPlaceholder };

// One place of a toolbar: a button, a separator, or a placeholder holding a control.
struct TToolButton {
  TToolButtonStyle style = tbsButton;
  std::string hint;
  int imageIndex = -1;
  bool enabled = true;
  bool visible = true;
  bool down = false;
  TControl* control = nullptr;  // what a placeholder holds
};

// A toolbar: places numbered from 0 in their order. Changing a button from code fires nothing; a
// person's click on an enabled button (ClickButton) toggles a check button and fires OnButtonClick
// with its index. Separators and placeholders take no click.
class UI_API TToolBar : public TWinControl {
 public:
  explicit TToolBar(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images) { images_ = images; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  // Appends a place and answers its index.
  int AddButton(TToolButtonStyle style, const std::string& hint = std::string(), int imageIndex = -1);
  TToolButton& Buttons(int index);
  const TToolButton& Buttons(int index) const;
  // Puts a control into a placeholder (it becomes the control's parent, placed at the place).
  void Place(int index, TControl* control);
  // Where a place starts and how wide it is: buttons are squares of the bar's height less 4,
  // separators 8 pixels, a placeholder as wide as its control.
  int PlaceLeft(int index) const;
  int PlaceWidth(int index) const;
  // A person's click; false when the place takes no click (missing, separator, hidden, disabled).
  bool ClickButton(int index);

  // The number scripts and the flavour's code give the first place (the forms runtime counts from 1).
  virtual int IndexBase() const { return 0; }

  std::function<void(TObject* Sender, int Index)> OnButtonClick;
  std::string DisplayValue() const override { return std::string(); }

 private:
  TImageList* images_ = nullptr;
  std::vector<TToolButton> buttons_;
};

}  // namespace ui
