#include "zavizadu/base/lib_strings.h"

#include <map>

#include "zavizadu/lintels/lintel_strings.h"
#include "zavizadu/slabs/slab_strings.h"

namespace zavizadu {

std::string ZavizaduString(int id) {
  static const std::map<int, std::string> table{
      {kStrTitle, kLibraryName},
      {kStrTitle2, kLibraryName},
      {kStrHelpMissing, "Файл zavizadu.chm не найден"},
      {kStrMessageCaption, "Сообщение библиотеки"},
      {kStrBarCatalogue, "Армирование"},
      {kStrPartsCatalogue, "Закладные изделия"},
      {kStrNoCatalogueLibrary, "Библиотека каталога объектов не загружена"},
      {kStrNoSheet, "Документ не активизирован или не является листом"},
      {kStrBarTitle, "Арматурный стержень"},
      {kStrBarFirstPoint, "Укажите первую точку"},
      {kStrBarPageSegment, "Участок стержня"},
      {kStrBarLength, "&Длина участка, мм"},
      {kStrBarLengthHint, "Длина участка стержня, мм"},
      {kStrBarAngle, "&Угол,°"},
      {kStrBarAngleHint, "Угол между участками,°"},
      {kStrBarLayoutAngle, "Указать угол раскладки"},
      {kStrBarPageParams, "Параметры"},
      {kStrOutOfRange, "Значение выходит за границы диапазона"},
      {kStrNoObjectGroup, "Группа объектов не существует"},
      {kStrNoContour, "Не найден контур"},
      {kStrInsertByPoint, "Создать по точке"},
      {kStrInsertByPointAndAngle, "Создать по точке и углу"},
      {kStrInsertModeTip, "Способ вставки"},
      {kStrShowOpening, "Отображать проем"},
      {kStrShowExtraGeometry, "Отображать дополнительную геометрию"},
      {kStrFormwork, "Опалубка"},
      {kStrPickContour, "Укажите контур опалубку или геометрические элементы из которых состоит контур опалубка "},
      {kStrDialogOpen, "Закройте открытый диалог библиотеки"},
      {kStrAskNewFormwork, "Сформировать новую опалубку?"},
      {kStrNoTopView, "Не найден вид сверху"},
      {kStrFormworkTitle, "Опалубка"},
      {kStrOpeningParams, "Параметры проема"},
      {kStrSaveValue, "Сохранить значение"},
      {kStrCageHeader0, ""},
      {kStrCageHeader1, "Параметр"},
      {kStrCageHeader2, "Значение"},
      {kStrCageLongitudinal, "Продольное армирование"},
      {kStrCageClass, "Класс"},
      {kStrCageDiameter, "Диаметр"},
      {kStrCageStep, "Шаг"},
      {kStrCageWork, "раб. арм."},
      {kStrCageSide, "бок. арм."},
      {kStrCageTransverseBar, "попер. арм."},
      {kStrCageOutletLeft, "Выпуск слева"},
      {kStrCageOutletRight, "Выпуск справа"},
      {kStrCageTransverse, "Поперечное армирование"},
      {kStrCagePieceLength, "Длина участка"},
      {kStrCageOthersChanged, "Значение длины других участков изменены"},
      {kStrParams, "Параметры"},
      {kStrOfBars, "арматуры"},
      {kStrWordLongitudinal, "продольной"},
      {kStrWordTransverse, "поперечной"},
      {kStrWordWorking, "рабочей"},
      {kStrWordOther, "остальной"},
      {kStrWordSide, "боковой"},
      {kStrWordBinding, "перевязочной"},
      {kStrTipClass, "Класс арматуры"},
      {kStrTipDiameter, "Диаметр стержня"},
      {kStrTipOutlet, "Выпуск арматуры"},
      {kStrTipStep, "Шаг арматуры"},
      {kStrNeedsTopView, "Предварительно должна быть установлена проекция на плоскость XY"},
  };
  const auto it = table.find(id);
  if (it != table.end()) return it->second;
  const std::string slab = SlabString(id);
  return slab.empty() ? LintelString(id) : slab;
}

}  // namespace zavizadu
