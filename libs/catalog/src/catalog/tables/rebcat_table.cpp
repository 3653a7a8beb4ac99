/*
 * Describes the Rebcat plug-in: twelve sections, settings command 13, and a menu and toolbar of
 * two levels. Commands 1 to 6 fall into three pairs, each with a menu group and a button list of
 * its own; 7 to 12 stand alone. The command number ties the arrays together, so renumbering a
 * section means changing them all.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

// Command 5 hands over its title, sys\rebcat.ini and Kol1 twice.
constexpr CatalogCommand kRebcatCommands[] = {
    {1, "Армирование", "Reinforcement"},
    {2, "Закладные детали", "Fittings"},
    {3, "Фундаменты", "Fund"},
    {4, "Сваи", "Svai"},
    {5, "Колонны ГОСТ 18979", "Kol1"},
    {6, "Колонны ГОСТ 25628", "Kol2"},
    {7, "Ригели", "Rigel"},
    {8, "Плиты перекрытий", "Plity"},
    {9, "Лестницы", "Lest"},
    {10, "Панели стеновые", "Paneli"},
    {11, "Конструкции шахт лифтов", "Lift"},
    {12, "Строительные изделия", "StrIzd"},
};

// A row with command 0 is a group heading; the rows starting with 1 below it belong to it.
constexpr dt::LibraryMenuItem kRebcatMenu[] = {
    {0, 0, "Армирование"},
    {1, 1, "Армирование"},
    {1, 2, "Закладные детали"},
    {0, 0, "Нулевой цикл"},
    {1, 3, "Фундаменты"},
    {1, 4, "Сваи"},
    {0, 0, "Колонны"},
    {1, 5, "Колонны ГОСТ 18979"},
    {1, 6, "Колонны ГОСТ 25628"},
    {0, 7, "Ригели"},
    {0, 8, "Плиты перекрытий"},
    {0, 9, "Лестницы"},
    {0, 10, "Панели стеновые"},
    {0, 11, "Конструкции шахт лифтов"},
    {0, 12, "Строительные изделия"},
    {0, 13, "Настройка каталога баз"},
};

// Of the paired commands only 1, 3 and 5 are here; 2, 4 and 6 are reached through the lists those
// buttons open.
constexpr std::uint16_t kRebcatToolbar[] = {1, 3, 5, 7, 8, 9, 10, 11, 12, 0, 13};
constexpr std::uint16_t kRebcatReinforcementButtons[] = {1, 2};
constexpr std::uint16_t kRebcatFoundationButtons[] = {3, 4};
constexpr std::uint16_t kRebcatColumnButtons[] = {5, 6};
// Each id is the base 1000 plus the opening button's command: 1001, 1003 and 1005.
constexpr SubToolbar kRebcatSubToolbars[] = {
    {ids::kSubToolbarBase + 1, kRebcatReinforcementButtons},
    {ids::kSubToolbarBase + 3, kRebcatFoundationButtons},
    {ids::kSubToolbarBase + 5, kRebcatColumnButtons},
};

}  // namespace

const CatalogTable& RebcatTable() {
  static const CatalogTable table{
      .deliverable = "Rebcat",
      .word = "rebcat",
      .title = "Каталог: Железобетонные конструкции",
      .commands = kRebcatCommands,
      .settingsCommand = 13,
      .writesViewerSettings = true,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kRebcatMenu,
      .toolbar = kRebcatToolbar,
      .subToolbars = kRebcatSubToolbars
  };
  return table;
}

}  // namespace catalog
