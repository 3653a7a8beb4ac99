/*
 * Maps the library's string numbers to its user-visible texts and a few fixed relative file names.
 * One lookup function serves both the library's own code and the host module, whose ResourceString
 * in entry.cpp forwards to it. The table is built once, on the first call, and is never changed
 * afterwards.
 */
#include "base/strings.h"

#include <map>

#include "base/ids.h"

namespace symdoc {

// Returns a copy, so a caller may append to or edit the text without touching the table. An
// unknown number is not an error and gives an empty string. No entry in the table is empty, so an
// empty result means the number is missing here: a new constant in the headers needs its own row
// as well.
std::string TableText(int id) {
  // A map suits the sparse numbers, which run from 6 to 57345. Each number must be unique: with a
  // repeated key the initialiser keeps one row and drops the other without any message. Some texts
  // have a form to preserve when edited. The range message takes a string and then two integers,
  // in that order, for %s, %i and %i. The text for kStrStyleExistsReplace begins with a space
  // because it reads on from a preceding name. The file names start without a slash, as they are
  // relative.
  static const std::map<int, std::string> table{
      {kStrNoHelpFile, "Файл Symdoc.hlp не найден"},
      {kStrCaption, "Сообщение библиотеки"},
      {kStrNormalToElement, "Нормально к элементу конструкций"},
      {kStrSettingsFile, "sys/Symdoc.ini"},
      {kStrFontSample, "AaBbЮюЯя"},
      {kStrCutStraight, "Прямолинейная линия обрыва"},
      {kStrCutFixedStep, "Изломы с фиксированным шагом"},
      {kStrCutCurved, "Криволинейная линия обрыва"},
      {kStrCutCylindrical, "Линия цилиндрического обрыва"},
      {kStrCutShowArea, "Отображать область удаления"},
      {kStrParameters, "Параметры"},
      {kStrRhomb, "Ромбовидный"},
      {kStrRange, "Значение %s должно лежать в диапазоне %i ... %i"},
      {kStrLeaderPoint, "Укажите опорную точку линии-выноски"},
      {kStrInsertionPoint, "Укажите точку вставки"},
      {kStrHide, "Скрыть"},
      {kStrAuto, "Авто"},
      {kStrChangeReference, "Измените компоненты обозначения соответствующего выносного элемента."},
      {kStrMarkerBasePoint, "Укажите базовую точку или введите ее координаты"},
      {kStrManyLeaders, "Несколько выносных линий"},
      {kStrFixAngle, "Фиксировать угол"},
      {kStrShelfStart, "Укажите точку начала полки"},
      {kStrLeaderTarget, "Укажите точку, на которую указывает линия выноски"},
      {kStrCutFirstPoint, "Укажите первую опорную точку линии обрыва"},
      {kStrCutSecondPoint, "Укажите вторую точку линии обрыва"},
      {kStrCutDepth, "Укажите глубину области удаления"},
      {kStrCutSide, "Укажите ориентацию излома"},
      {kStrVariantFree, "Произвольно"},
      {kStrVariantHorizontal, "К горизонтальному элементу конструкции"},
      {kStrVariantVertical, "К вертикальному элементу конструкции"},
      {kStrStylesNotSaved, "Ошибка при сохранении стилей"},
      {kStrAssembly, "Конструктив"},
      {kStrMaterialGroup, "Группа материалов"},
      {kStrMaterialDbFile, "sys/material.kdb"},
      {kStrNoAssembly, "Конструктив не выбран"},
      {kStrStyleExists, "Стиль с таким именем уже существует. Заменить?"},
      {kStrNoStyleName, "Не задано имя стиля"},
      {kStrNoStyle, "Стиль не выбран"},
      {kStrStyleNotFound, "Стиль не найден"},
      {kStrDeleteStyle, "Вы действительно хотите удалить стиль"},
      {kStrStyleExistsReplace, " уже существует. Заменить?"},
      {kStrAddRow, "Добавить строку"},
      {kStrDeleteRow, "Удалить строку"},
      {kStrRowUp, "Вверх"},
      {kStrRowDown, "Вниз"},
      {kStrCreateChange, "Создать / Изменить"},
      {kStrCopy, "Копировать"},
      {kStrFromDocument, "Из документа"},
      {kStrToDocument, "В документ"},
      {kStrFromStyleFile, "Из общего файла стилей"},
      {kStrToStyleFile, "В общий файл стилей"},
      {kStrAll, "Все"},
      {kStrNoMaterialGroup, "Не задана группа материалов"},
      {kStrDeleteAssembly, "Вы действительно хотите удалить конструктив"},
      {kStrDeleteMaterialGroup, "Вы действительно хотите удалить группу материалов"},
      {kStrAssemblyHasStyles, "Документ содержит стили МСК текущего конструктива.\nУдалить конструктив с потерей стилей?"},
      {kStrDeleteAssemblyTip, "Удалить конструктив"},
      {kStrStyleNameTaken, "Стиль с таким именем уже есть в конструктиве. Изменения не внесены."},
      {kStrNoDocument, "Документ не активизирован или не является листом/фрагментом"},
      {kStrNotADrawing, "Активный документ не является чертежом"},
      // Dimension chains, chain and comb leaders.
      {kStrChainNeedsLink, "Размерная цепь должна содержать не менее одного звена"},
      {kStrChainExtension, "длины выноски размерной цепи"},
      {kStrChainBaseLine, "Укажите точку опорной прямой или введите ее координаты"},
      {kStrChainPick, "Укажите размерную цепь"},
      {kStrChainPoint, "Укажите точку размерной цепи или введите ее координаты"},
      {kStrChainLeaderElement, "Укажите элемент конструкций"},
      {kStrChainLeaderShelf, "Укажите точку начала полки или введите ее координаты"},
      {kStrChainLeaderTarget, "Укажите точку, на которую указывает линия-выноска, или введите ее координаты"},
      {kStrCombElement, "Укажите элемент конструкций"},
      {kStrCombSpine, "Укажите точку опорной прямой или введите ее координаты"},
      {kStrCombTooLong, "The operation failed: the text is longer than the spine."},
      {kStrCombTarget, "Укажите точку, на которую указывает линия-выноска, или введите ее координаты"},
  };
  // The map is const, so operator[], which inserts missing keys, is not available, and at() would
  // throw for an unknown number. find leaves that case to the next line.
  const auto it = table.find(id);
  // For example, 99 gives the warning BindSymdocHost shows when there is no document, while -1 has
  // no row and gives an empty string. The end test must come first, since reading it->second at
  // the end is undefined.
  return it == table.end() ? std::string() : it->second;
}

}  // namespace symdoc
