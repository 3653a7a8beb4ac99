#pragma once

#include <functional>

#include "ui/types.h"

namespace ui {

class TWinControl;

// What an owner-drawn item is (OnDrawItem's State); odComboBoxEdit marks a combo box's edit part.
enum TOwnerDrawState : unsigned { odSelected = 1, odFocused = 2, odComboBoxEdit = 4 };

// Draws one item of an owner-drawn list: its index, its rectangle and its state.
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, unsigned State)>;

}  // namespace ui
