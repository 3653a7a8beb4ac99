#pragma once

#include <vector>

#include "ui/edit.h"
#include "ui/groupbox.h"
#include "ui/mfc/dialog.h"

namespace utilnet {

// A numbers-only field (ES_NUMBER): printable characters other than digits are dropped.
inline void DigitsOnly(ui::mfc::CDialog& dialog, int id) {
  if (auto* edit = dialog.Item<ui::TEdit>(id))
    edit->OnKeyPress = [](ui::TObject*, ui::TChar& key) {
      if (key >= 32 && (key < '0' || key > '9')) key = 0;
    };
}

// The controls a layout draws inside a group box go into it (at the same place on the dialog), so
// the group holds what it frames.
inline void PutIntoGroups(ui::mfc::CDialog& dialog) {
  std::vector<ui::TGroupBox*> groups;
  std::vector<ui::TControl*> others;
  for (int i = 0; i < dialog.ControlCount(); ++i) {
    ui::TControl* control = dialog.Controls(i);
    if (auto* group = dynamic_cast<ui::TGroupBox*>(control)) groups.push_back(group);
    else others.push_back(control);
  }
  for (ui::TControl* control : others)
    for (ui::TGroupBox* group : groups) {
      const ui::TRect g = group->BoundsRect(), c = control->BoundsRect();
      if (c.Left < g.Left || c.Top < g.Top || c.Right > g.Right || c.Bottom > g.Bottom) continue;
      control->SetParent(group);
      control->SetBounds(c.Left - g.Left, c.Top - g.Top, c.Width(), c.Height());
      break;
    }
}

}  // namespace utilnet
