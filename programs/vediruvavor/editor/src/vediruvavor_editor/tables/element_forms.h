#pragma once

#include "vediruvavor_editor/tables/table_form.h"

namespace vedit {

// The table form of an element type 1..30 (TFormElem_<type>), initialised.
TFormBase* CreateElementForm(ui::TComponent* owner, int type, TFieldListV& table);

// The built-in fan numbers, or those of the first menu of "Vediruvavor.pmn" when it lists any
// (read once per run).
const std::vector<std::string>& FanNumberList();
// The items of the first menu ("MENU 1" up to "END") of a menu-description file, in upper case.
std::vector<std::string> ReadFanNumberMenu(const std::string& path);

}  // namespace vedit
