#pragma once

#include "ui/edit.h"
#include "ui/mfc/dialog.h"

namespace utilnet {

// A numbers-only field (ES_NUMBER): printable characters other than digits are dropped.
inline void DigitsOnly(ui::mfc::CDialog& dialog, int id) {
  if (auto* edit = dialog.Item<ui::TEdit>(id))
    edit->OnKeyPress = [](ui::TObject*, ui::TChar& key) {
      if (key >= 32 && (key < '0' || key > '9')) key = 0;
    };
}

}  // namespace utilnet
