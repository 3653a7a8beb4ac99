/*
 * Keeps the menu and the toolbar as function-local static arrays, built on first use and never
 * moved, so the data pointers the exports hand to the host stay valid.
 */
#include "dadezuvo/frame/menu_resources.h"

namespace dadezuvo {

const std::array<dt::LibraryMenuItem, 12>& CommandMenu() {
  static const std::array<dt::LibraryMenuItem, 12> menu = {{
      {0, 107, "Выбор и раскладка кабеля"},
      {0, 109, "Создать объект спецификации для кабеля"},
      {0, 108, "Маркировка количества проводов"},
      {0, 100, "Настройка библиотеки"},
      {0, 101, "Помещение"},
      {0, 102, "Группа светильников"},
      {0, 104, "Расчет освещенности"},
      {0, 106, "Компоновка щита"},
      {0, 110, "Щиты, шкафы"},
      {0, 111, "Осветительные приборы"},
      {0, 112, "Электроустановочные изделия"},
      {0, 113, "Графические условные обозначения ЭО"},
  }};
  return menu;
}

// The same twelve commands as the menu, but in ascending order.
const std::array<std::uint16_t, 12>& ToolbarCommands() {
  static const std::array<std::uint16_t, 12> toolbar = {100, 101, 102, 104, 106, 107, 108, 109, 110, 111, 112, 113};
  return toolbar;
}

}  // namespace dadezuvo
