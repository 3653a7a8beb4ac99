#include "zavizadu/base/library_menu.h"

#include "zavizadu/base/commands.h"

namespace zavizadu {

const std::vector<dt::LibraryMenuItem>& LibraryMenu() {
  static const std::vector<dt::LibraryMenuItem> menu{
      {0, kCmdBarCatalogue, "Создание арматурного стержня"},
      {0, kCmdPartsCatalogue, "Вставка ЗД и дополнительных элементов"},
      {0, kCmdMesh, "Создание арматурной сетки"},
      {0, kCmdCage, "Создание арматурного каркаса"},
      {0, kCmdFormwork, "Формирование опалубочного чертежа"},
      {0, kCmdOpening, "Армирование проёмов в монолитных конструкциях"},
      {0, kCmdDistribution, "Раскладка железобетонных конструкций"},
      {0, kCmdSlabs, "Раскладка плит перекрытий и покрытий"},
      {0, kCmdLintels, "Формирование ведомости перемычек"},
      {0, kCmdSettings, "Настройка библиотеки"},
  };
  return menu;
}

const std::vector<std::uint16_t>& LibraryToolbar() {
  static const std::vector<std::uint16_t> bar{kCmdBarCatalogue, kCmdPartsCatalogue, kCmdMesh, kCmdCage,
                                              kCmdFormwork,     kCmdOpening,        kToolbarSeparator,
                                              kCmdDistribution, kCmdSlabs,          kCmdLintels,
                                              kToolbarSeparator, kCmdSettings};
  return bar;
}

}  // namespace zavizadu
