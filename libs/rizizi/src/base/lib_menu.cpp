/*
 * Holds the library's command menu as one flat table and looks captions up in it.
 */
#include "base/lib_menu.h"

#include <iterator>

#include "platform/codepage.h"

namespace rizizi {
namespace {

// Order carries the structure: level 1 items belong to the nearest level 0 line above them, so
// command 11 is the second type of the cylindrical popup.
const dt::LibraryMenuItem kMenu[] = {
    {0, 200, "Конфигурация библиотеки..."},
    {0, 0, "Патрубки конические"},
    {1, 4, "Тип 1"},
    {1, 5, "Тип 2"},
    {1, 6, "Тип 3"},
    {1, 12, "Тип 4"},
    {0, 0, "Патрубки цилиндрические"},
    {1, 3, "Тип 1"},
    {1, 11, "Тип 2"},
    {0, 0, "Тройники"},
    {1, 7, "Тип 1"},
    {1, 10, "Тип 2"},
    {0, 8, "Патрубок переходный"},
    {0, 9, "Отвод составной"},
    {0, 2, "Экспорт в текстовый файл"},
};

}  // namespace

const dt::LibraryMenuItem* LibraryMenu(int* count) {
  if (count) *count = static_cast<int>(std::size(kMenu));
  return kMenu;
}

std::string GetMenuItemText(int command) {
  // Popup headings carry command 0 and would otherwise match.
  if (command == 0) return {};
  for (const auto& item : kMenu) {
    if (item.level == 0 && item.command == command) return platform::TruncateUtf8ForCp1251(item.caption, 127);
  }
  return {};
}

}  // namespace rizizi
