#pragma once

#include <map>
#include <memory>
#include <vector>

#include "valvia/base/command_table.h"

namespace valvia {

class CElement;

// The factories of the flanges, plugs, gaskets and reducers, as the element table lists them.
std::unique_ptr<CElement> MakePlug();
std::unique_ptr<CElement> MakePlug01();
std::unique_ptr<CElement> MakeReducerConc();
std::unique_ptr<CElement> MakeReducerEcc();
std::unique_ptr<CElement> MakeReducer01Conc();
std::unique_ptr<CElement> MakeReducer01Ecc();
std::unique_ptr<CElement> MakeProk();
std::unique_ptr<CElement> MakeFlngPlug();
std::unique_ptr<CElement> MakeFpi();
std::unique_ptr<CElement> MakeFlange820();
std::unique_ptr<CElement> MakeFlange821();
std::unique_ptr<CElement> MakeFlange822();
std::unique_ptr<CElement> MakeOtvod();
std::unique_ptr<CElement> MakeOtvod01();
std::unique_ptr<CElement> MakeOtvod30753();

// Their context menus, added to the library's menu resources.
void AddFittingMenus(std::map<int, std::vector<MenuItem>>& menus);

}  // namespace valvia
