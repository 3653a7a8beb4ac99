#pragma once

#include <string>
#include <vector>

#include "ui/combobox.h"
#include "ui/export.h"

namespace ui {
class TImageList;
}

namespace ui::mfc {

// The extended combo box: each item with a picture of the image list (and another while selected),
// drawn before its text in the list and in the edit part. A drop-down list of the core otherwise.
class UI_API CComboBoxEx : public TComboBox {
 public:
  // Where the text starts right of the picture.
  static constexpr int kImageGap = 4;

  explicit CComboBoxEx(TComponent* owner);

  void SetImageList(TImageList* images) { images_ = images; }
  TImageList* ImageList() const { return images_; }
  // Inserts an item before `index` (-1: at the end); its index.
  int InsertItem(int index, const std::string& text, int image, int selectedImage);
  bool DeleteItem(int index);
  int ItemImage(int index, bool selected = false) const;

 private:
  void DrawExItem(TCanvas& canvas, int index, TRect rect, unsigned state);
  struct Pictures {
    int image, selected;
  };
  TImageList* images_ = nullptr;
  std::vector<Pictures> pictures_;
};

}  // namespace ui::mfc
