#include "base/strings.h"

#include <map>

#include "base/ids.h"

namespace symdoc {

std::string TableText(int id) {
  static const std::map<int, std::string> table{
      {kStrNoHelpFile, "Файл Symdoc.hlp не найден"},
      {kStrCaption, "Сообщение библиотеки"},
      {kStrCutFirstPoint, "Укажите первую опорную точку линии обрыва"},
      {kStrCutSecondPoint, "Укажите вторую точку линии обрыва"},
      {kStrCutDepth, "Укажите глубину области удаления"},
      {kStrCutSide, "Укажите ориентацию излома"},
      {kStrNoDocument, "Документ не активизирован или не является листом/фрагментом"},
      {kStrNotADrawing, "Активный документ не является чертежом"},
  };
  const auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace symdoc
