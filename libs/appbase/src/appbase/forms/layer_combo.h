#pragma once

#include <string>

#include "ui/canvas.h"
#include "ui/combobox.h"

namespace appbase {

// The layer pictures of the library's resources: shown and hidden (a lamp), unlocked and locked (a padlock).
inline constexpr int kBitmapLayerShown = 9058, kBitmapLayerHidden = 9055, kBitmapLayerUnlocked = 9054,
                     kBitmapLayerLocked = 9057;
// An item's data: bit 1 the shown picture, bit 2 the unlocked one.
inline constexpr int kLayerShown = 1, kLayerUnlocked = 2;

// An owner-drawn combo box of the active document's layers, two 16 × 16 pictures before each name. A
// person's choice makes the layer the working one through Orvane; without Orvane it holds only the
// current layer and is disabled.
class CLayerComboBox : public ui::TComboBox {
 public:
  static constexpr int kItemHeight = 16;

  explicit CLayerComboBox(ui::TComponent* owner);
  ~CLayerComboBox() override;

  void LoadBitmaps();
  // The reflected selection change: asks Orvane to activate the layer shown.
  bool ActivateLayer();
  void DrawItem(ui::TCanvas& canvas, int index, ui::TRect rect, unsigned state);
  // The window goes: Orvane's layers are restored, once.
  void Destroy();
  bool Released() const { return released_; }

 private:
  ui::TBitmap shown_, hidden_, unlocked_, locked_;
  bool released_ = false;
};

// Paints line `index` of a layer box: the two pictures given, then the layer's name (highlighted when
// selected, grey when the box is disabled).
void DrawLayerLine(const ui::TComboBox& box, ui::TCanvas& canvas, int index, ui::TRect rect, unsigned state,
                   const ui::TBitmap& first, const ui::TBitmap& second);

// Fills the box with the layers Orvane lists (emptied first); false without a box, without Orvane (the
// current layer alone, disabled) or when the layers cannot be walked.
bool FillLayerComboBox(CLayerComboBox* box, bool useOrvane);
// The name of the document's current layer (state 3); "" when none.
std::string CurrentLayerName();

}  // namespace appbase
