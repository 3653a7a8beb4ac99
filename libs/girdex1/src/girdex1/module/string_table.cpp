// Girdex1's string table.
#include <map>

#include "girdex1/string_module.h"
#include "girdex1/module/resource_ids.h"

namespace girdex1 {

// An unknown id gives null, which TModule::LoadString turns into an absent text and _LoadStr_
// takes as the cue to try Girdex. The pointers lead to string literals, so callers need not free
// them.
const char* OwnString(int id) {
  // Built once, on the first call. Ids must be unique, as the map keeps one entry per key and
  // drops a duplicate silently. The %.0f and %d placeholders must stay in step with the arguments
  // of whoever formats those texts.
  static const std::map<int, const char*> table = {
      {ids::kStrJointName, "Узел 1"},
      {ids::kStrProjectName, "ВЛ-500.445"},
      {ids::kStrMarking, "РС1"},
      {ids::kStrCfgDamaged, "Ошибка в структуре файла конфигурации.\nИспользоваться не будет"},
      {ids::kStrAngle, "Уголок"},
      {ids::kStrChooseFolder, "Выбрать папку"},
      {ids::kStrFolderTitle, "для размещения комплекта новых документов"},
      {ids::kStrLegLength, "Длина направляющей"},
      {ids::kStrNoDocument, "Документ не активизирован или не является листом/фрагментом"},
      {ids::kStrLibraryName, "Решетка"},
      {ids::kStrPickAnchor, "Укажите точку привязки опоры"},
      {ids::kStrCommandWindow, "Добавить сегмент или отредактировать параметры опоры"},
      {ids::kStrLegTooShort, "Длина направляющей должна быть больше %.0f мм"},
      {ids::kStrSegmentLine, "Сегмент %d"},
      {ids::kStrDisplayName, "Проектирование металлических опор"},
      {ids::kStrNoTypeFile, "Не найден файл girdex.lat"},
      {ids::kStrBuildSupport, "Создание опоры"},
      {ids::kStrTabAbove, "Выше средней полки"},
      {ids::kStrTabBelow, "Ниже средней полки"},
  };
  const auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace girdex1
