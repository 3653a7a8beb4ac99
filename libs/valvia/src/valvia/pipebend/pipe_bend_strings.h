#pragma once

#include <map>
#include <string>
#include <vector>

#include "valvia/base/command_table.h"

namespace valvia {

// The string-table texts of the pipes with a bend.
const std::map<int, std::string>& PipeBendStrings();
// Their context menus, added to the library's menu resources.
void AddPipeBendMenus(std::map<int, std::vector<MenuItem>>& menus);

}  // namespace valvia
