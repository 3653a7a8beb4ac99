#pragma once

#include <string>

#include "ui/export.h"
#include "ui/listbox.h"

namespace ui {

// A list box of the files of a folder that match a mask (Windows wildcards, case ignored), sorted by
// name. Setting the folder or the mask reads the folder anew; a missing folder lists nothing.
class UI_API TFileListBox : public TListBox {
 public:
  explicit TFileListBox(TComponent* AOwner);
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& folder);
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask);
  // Reads the folder again.
  void Update();
  // The selected file's name ("" when none).
  std::string FileName() const;

 private:
  std::string directory_;
  std::string mask_ = "*.*";
};

}  // namespace ui
