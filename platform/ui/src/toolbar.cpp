/*
 * Keeps a list of pictures and a strip of tool buttons, both addressed by zero-based index. Button
 * positions are not stored: they are summed from the widths of the buttons before, so hiding one
 * moves the later ones to the left. ClickButton checks the state, flips a check button, asks for a
 * repaint and only then calls the handler.
 */
#include "ui/toolbar.h"

#include <stdexcept>

namespace ui {

int TImageList::Add(const std::string& file) {
  images_.push_back({file, {}});
  return Count() - 1;
}

int TImageList::AddGlyph(const std::string& name, const TBitmap& glyph) {
  images_.push_back({name, glyph.Canvas().Ops()});
  return Count() - 1;
}

const std::string& TImageList::File(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Индекс изображения вне диапазона");
  return images_[static_cast<std::size_t>(index)].file;
}

// Unlike File, which throws, an index out of range draws nothing and gives false. The file's
// picture goes first, so the recorded strokes lie over it.
bool TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return false;
  const Image& image = images_[static_cast<std::size_t>(index)];
  canvas.Picture({x, y, x + width_, y + height_}, image.file);
  canvas.Replay(x, y, image.strokes);
  return true;
}

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 400, 29); }

int TToolBar::AddButton(TToolButtonStyle style, const std::string& hint, int imageIndex) {
  TToolButton button;
  button.style = style;
  button.hint = hint;
  button.imageIndex = imageIndex;
  buttons_.push_back(button);
  Invalidate();
  return ButtonCount() - 1;
}

TToolButton& TToolBar::Buttons(int index) {
  if (index < 0 || index >= ButtonCount())
    throw std::out_of_range("Индекс кнопки панели инструментов вне диапазона");
  // The caller may write through the returned reference, so the repaint is asked for here.
  Invalidate();
  return buttons_[static_cast<std::size_t>(index)];
}

const TToolButton& TToolBar::Buttons(int index) const {
  if (index < 0 || index >= ButtonCount())
    throw std::out_of_range("Индекс кнопки панели инструментов вне диапазона");
  return buttons_[static_cast<std::size_t>(index)];
}

void TToolBar::Place(int index, TControl* control) {
  Buttons(index).control = control;
  control->SetParent(this);
  // The left edge is worked out at this moment, from the widths the buttons before it have now.
  control->SetLeft(PlaceLeft(index));
}

int TToolBar::PlaceWidth(int index) const {
  const TToolButton& b = Buttons(index);
  if (!b.visible) return 0;
  if (b.style == tbsSeparator) return 8;
  if (b.style == tbsPlaceholder) return (b.control != nullptr ? b.control->Width() : 0) + 2;
  return Height() - 3;
}

// At height 29 a button takes 26, so a button, a separator and a button start at 2, 28 and 36.
int TToolBar::PlaceLeft(int index) const {
  int left = 2;
  for (int i = 0; i < index; ++i) left += PlaceWidth(i);
  return left;
}

bool TToolBar::ClickButton(int index) {
  if (index < 0 || index >= ButtonCount()) return false;
  TToolButton& b = buttons_[static_cast<std::size_t>(index)];
  if ((b.style != tbsButton && b.style != tbsCheck) || !b.visible || !b.enabled || !EffectiveEnabled()) return false;
  // Flipped before the handler runs, so the handler reads the new state.
  if (b.style == tbsCheck) b.down = !b.down;
  Invalidate();
  if (OnButtonClick) OnButtonClick(this, index);
  return true;
}

}  // namespace ui
