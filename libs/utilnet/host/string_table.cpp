/*
 * Maps the library's string numbers to their texts: messages, captions, and also file, folder and
 * module names that code uses as they stand. StringResource is the one way in; it searches a
 * constant table built on the first lookup.
 */
#include "host/string_table.h"

#include <map>

#include "host/string_ids.h"

namespace utilnet {
namespace {

// Being a function-local static, the table is ready even when a lookup comes from another file's
// static initialisation, and its construction is thread-safe.
const std::map<int, const char*>& Table() {
  // Keys must differ: a map keeps just one entry for a repeated number, with no error. Not every
  // text is free to reword: AttachApplication joins the module name to the host's folder, and
  // PostRebuild passes the library title to the host to find its entry.
  static const std::map<int, const char*> table = {
      {ids::kNoSheet, "Документ не активизирован\n или не является листом"},
      {ids::kSheetCaption, "Параметры"},
      {ids::kApplicationModule, "dtAPI7.dll"},
      {ids::kLibraryTitle, "Проектирование инженерных систем"},
      {ids::kToolbarCaption, "Инженерные системы"},
      {ids::kConditionInFloor, "В полу"},
      {ids::kConditionOnWall, "По стене"},
      {ids::kConditionUnderCeiling, "Под потолком"},
      {ids::kConditionOnTrestle, "На эстакаде"},
      {ids::kLibraryPage, "Библиотека"},
      {ids::kSectionsPage, "Разделы"},
      {ids::kSettingsFile, "Utilnet.cfg"},
      {ids::kStateDesigned, "Проектируемая"},
      {ids::kStateDesigned + 1, "Существующая"},
      {ids::kStateDesigned + 2, "Невидимая"},
      {ids::kStateDesigned + 3, "Демонтируемая"},
      {ids::kLineStyleFile, "Utilnet.lcs"},
      {ids::kCannotOpenLineStyles, "Невозможно открыть файл стилей линий  "},
      {ids::kCannotAddStyle, "Невозможно добавить стиль "},
      {ids::kParamDn1, "DN1"},
      {ids::kParamDisplayName, "Название для выбора"},
      {ids::kSpecStyleFile, "Utilnet.lyt"},
      {ids::kElementFolder, "Utilnet\\DB"},
      {ids::kHelpFile, "Utilnet.hlp"},
      {ids::kHelpFolder, "Utilnet\\"},
      {ids::kNoCurrentSystem, "Не задана текущая система. Задайте разделы и системы в параметрах библиотеки"},
      {ids::kItemGeneral, "Общие"},
      {ids::kCurrentSection, "Текущий раздел"},
      {ids::kItemFiles, "Файлы"},
      {ids::kItemLocation, "Расположение"},
      {ids::kSectionsRoot, "Разделы Систем"},
      {ids::kItemElementLibraries, "Библиотеки элементов"},
      {ids::kItemLayers, "Слои"},
      {ids::kItemLineStyles, "Стили линий"},
      {ids::kItemCommon, "Общие"},
      {ids::kItemSystems, "Системы"},
      {ids::kCurrentSystem, "Текущая система"},
      {ids::kColumnLibraries, "Библиотеки элементов"},
      {ids::kLibraryConnected, "Эта библиотека уже подключена"},
      {ids::kNothingSelected, "Нет выбранных элементов"},
      {ids::kNameExists, "Элемент с таким именем уже существует"},
      {ids::kTitleEquipment, "Оборудование"},
      {ids::kTitlePipes, "Трубы"},
      {ids::kTitleFittings, "Арматура"},
      {ids::kTitleParts, "Детали"},
      {ids::kTitleOther, "Прочее"},
      {ids::kPromptSectionName, "Название раздела"},
      {ids::kPromptSystemName, "Название системы"},
      {ids::kWordSection, "Раздел"},
      {ids::kWordSystem, "Систему"},
      {ids::kWordDelete, "Удалить"},
      {ids::kColumnStyleName, "Имя стиля"},
      {ids::kColumnNumber, "Номер"},
      {ids::kStyleLibraryMissing, "Библиотека стилей не найдена"},
      {ids::kStyleExists, "Стиль уже существует"},
      {ids::kPercentAbove, "Коэффициент запаса не более 50%"},
      {ids::kPercentBelow, "Коэффициент запаса не менее 0%"},
      {ids::kTitleSpecStyles, "Стили спецификаций"},
  };
  return table;
}

}  // namespace

// Returns a pointer to a string literal, so the caller never frees it and it stays valid for the
// whole run. For example, 500 gives "Параметры", and 15331, which is kStateDesigned + 1, gives
// "Существующая".
const char* StringResource(int id) {
  const auto it = Table().find(id);
  // An unknown number gives null, not an empty text, so test the result before building a
  // std::string from it.
  return it == Table().end() ? nullptr : it->second;
}

}  // namespace utilnet
