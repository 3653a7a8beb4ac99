/*
 * Looks up the library's Russian user texts by numeric id, from a table built once on the first
 * call and only read after that.
 */
#include "zavizadu/lintels/lintel_strings.h"

#include <map>

namespace zavizadu {

std::string LintelString(int id) {
  // The header ids are kStrLintelHeader + 0 to + 3, that is 8079 to 8082, so no other text may
  // take an id in that span.
  static const std::map<int, std::string> table{
      {kStrLintelCaption, "Сообщение библиотеки"},
      {kStrNotALintel, "Данный объект не является перемычкой"},
      {kStrGroupPrefix, "Пр-"},
      {kStrTooWide, "Суммарная толщина перемычек превышает толщину стены"},
      {kStrTipAddGroup, "Добавить новую группу перемычек"},
      {kStrTipDeleteGroup, "Удалить текущую группу перемычек"},
      {kStrTipAdd, "Добавить"},
      {kStrTipDelete, "Удалить"},
      {kStrTipForward, "Переместить вперед"},
      {kStrTipBack, "Переместить назад"},
      {kStrLintelHeader, "N позиции"},
      {kStrLintelHeader + 1, "Марка"},
      {kStrLintelHeader + 2, "Ширина, мм"},
      {kStrLintelHeader + 3, "-"},
      {kStrScheduleMark, "Марка"},
      {kStrScheduleScheme, "Схема сечения"},
      {kStrScheduleTitle, "Ведомость перемычек"},
  };
  // find is used because operator[] would not compile on the const table.
  const auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace zavizadu
