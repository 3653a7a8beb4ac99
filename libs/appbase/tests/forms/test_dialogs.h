#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appbase/forms/dlg_base.h"
#include "ui/layout_check.h"
#include "ui/mfc/dialog.h"

namespace appbase::testing {

// Control ids of the test dialogs.
inline constexpr int kIdFirst = 1001, kIdSecond = 1002, kIdCombo = 1003, kIdList = 1004, kIdPartner = 1005,
                     kIdGrid = 1006;

using ui::mfc::Kind;

// A dialog of two number fields, a combo box, OK, Cancel and Help, with its help topic in control 6.
inline ui::mfc::DialogTemplate NumberDialog(const std::string& topic = "2008") {
  return {9001,
          "Параметры",
          300,
          150,
          {
              {CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10), topic, ui::mfc::kHidden | ui::mfc::kDisabled},
              {kIdFirst, Kind::Edit, ui::Rect(10, 10, 110, 31), "", 0},
              {kIdSecond, Kind::Edit, ui::Rect(10, 40, 110, 61), "", 0},
              {kIdCombo, Kind::ComboDropDown, ui::Rect(130, 10, 230, 31), "", 0},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(10, 110, 90, 135), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(100, 110, 180, 135), "Отмена", 0},
              {ui::mfc::IDHELP, Kind::Button, ui::Rect(190, 110, 270, 135), "Справка", 0},
          }};
}

// Every dialog of these tests shows its controls without a layout fault.
inline void ExpectNoLayoutFaults(const ui::TWinControl& dialog) {
  const std::vector<std::string> faults = ui::LayoutFaults(dialog);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace appbase::testing
