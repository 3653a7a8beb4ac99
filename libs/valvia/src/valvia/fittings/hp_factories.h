#pragma once

#include <map>
#include <memory>
#include <vector>

#include "valvia/base/command_table.h"

namespace valvia {

class CElement;

// The factories of the high-pressure fittings, as the element table lists them.
std::unique_ptr<CElement> MakeTrasition();
std::unique_ptr<CElement> MakeBends();
std::unique_ptr<CElement> MakeO22793();
std::unique_ptr<CElement> MakeAngles();

// Their context menus, added to the library's menu resources.
void AddHpFittingMenus(std::map<int, std::vector<MenuItem>>& menus);

}  // namespace valvia
