/*
 * Builds the menus offered while a fastener is placed, choosing the items by menu number. A
 * request goes first to the source registered through SetModuleMenus, and the built-in switch
 * answers when that source is unset or returns nothing. Single fasteners share a common head of
 * parameters and angle toggle, followed by their own views; the leader and joint menus are spelled
 * out whole. An unknown number yields an empty menu.
 */
#include "boltset/core/placement_menus.h"

#include "boltset/core/abstract_thing.h"
#include "boltset/core/resource_ids.h"

namespace boltset {
namespace {

// The toggle names the action it will perform, so angleOn true offers switching the angle off.
std::vector<dt::RequestMenuItem> ThingMenu(bool angleOn, std::initializer_list<dt::RequestMenuItem> views) {
  std::vector<dt::RequestMenuItem> items = {{kMenuParameters, "Параметры"},
                                            {kMenuToggleAngle, angleOn ? "Отключить угол" : "Включить угол"}};
  items.insert(items.end(), views);
  return items;
}

MenuSource& ModuleMenus() {
  static MenuSource source = nullptr;
  return source;
}

std::vector<dt::RequestMenuItem> CoreMenu(int id) {
  switch (id) {
    case ids::kLeaderMenu:
      return {{ids::kLeaderPick, "Подключить существующую"},
              {ids::kLeaderCreate, "Создать новую линию выноски "},
              {ids::kLeaderNone, "Не указывать линию выноски "}};
    case ids::kBoltMenu:
    case ids::kBoltMenuNoAngle:
      return ThingMenu(id == ids::kBoltMenu, {{kViewMain, "Вид"}, {kViewSide, "Вид сверху"}, {kViewTop, "Вид сбоку"}});
    case ids::kNutMenu:
    case ids::kNutMenuNoAngle:
      return ThingMenu(id == ids::kNutMenu, {{kViewMain, "Вид"},
                                             {kViewSide, "Вид сверху"},
                                             {kViewTop, "Вид сбоку"},
                                             {kViewSection, "Вид/разрез"}});
    case ids::kStudMenu:
    case ids::kStudMenuNoAngle:
      return ThingMenu(id == ids::kStudMenu, {{kViewSide, "Вид"}, {kViewTop, "Вид справа"}});
    case ids::kJointMenu:
    case ids::kJointMenuAssm:
      return {{kMenuParameters, "Параметры"}, {kViewMain, "Главный вид"}, {kViewSide, "Вид слева"}, {kViewTop, "Вид сверху"}};
    case ids::kWasherMenu:
    case ids::kWasherMenuNoAngle:
      return ThingMenu(id == ids::kWasherMenu, {{kViewSide, "Вид"}, {kViewSection, "Вид/разрез"}});
    default:
      return {};
  }
}

}  // namespace

void SetModuleMenus(MenuSource source) { ModuleMenus() = source; }

std::vector<dt::RequestMenuItem> PlacementMenu(int id) {
  if (MenuSource source = ModuleMenus()) {
    std::vector<dt::RequestMenuItem> own = source(id);
    // An empty answer passes the request on to the core, so a module can replace a built-in menu
    // but cannot blank it.
    if (!own.empty()) return own;
  }
  return CoreMenu(id);
}

}  // namespace boltset
