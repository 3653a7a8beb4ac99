// Girdex's string table.
#include "base/strings.h"

#include <map>

#include "base/ids.h"
#include "module/services.h"

namespace girdex {

// Looks the id up in a table built once and hands out a pointer to a string literal, so the caller
// neither frees it nor copies it to keep it. For example, 11064 gives "09Г2С-6", while an id with
// no entry gives null rather than an empty text.
const char* OwnString(int id) {
  // Built on the first call and constant afterwards. Named and literal ids share one key space,
  // and the map holds one text per key: a new entry whose number equals an existing constant would
  // compile, yet one of the two texts would be lost without a word.
  static const std::map<int, const char*> table = {
      {ids::kStrLibraryName, "Проектирование металлических опор"},
      {101, "ГОСТ 8509-86   Сталь прокатная угловая равнополочная"},
      {102, "ГОСТ 8510-86   Сталь прокатная угловая неравнополочная"},
      {103, "ГОСТ 19771-74  Уголки гнутые равнополочные (качественная сталь)"},
      {104, "ГОСТ 19771-74  Уголки гнутые равнополочные стальные"},
      {105, "ГОСТ 19772-74  Уголки гнутые неравнополочные (качественная сталь)"},
      {106, "ГОСТ 19772-74  Уголки гнутые неравнополочные стальные"},
      {107, "ГОСТ 8239-72   Балки двутавровые"},
      {108, "ГОСТ 8240-72   Швеллеры стальные горячекатаные (исполнение 1)"},
      {109, "ГОСТ 8240-72   Швеллеры стальные горячекатаные (исполнение 2)"},
      {110, "ГОСТ 8278-83   Швеллеры стальные гнутые (качественная сталь)"},
      {111, "ГОСТ 8278-83   Швеллеры стальные гнутые (обыкновенного качества)"},
      {ids::kStrLoadTooHigh, "Нагрузка превышает допустимую."},
      {ids::kStrNoCoefTable, "Не найдена База Данных"},
      {ids::kStrNoTableFile, "Файл базы данных не найден"},
      {ids::kStrTableError, "Ошибка обращения к базе данных"},
      {ids::kStrProfileNotFound, "Профиль не найден"},
      {ids::kStrNoAttrLibrary, "Библиотека атрибутов не найдена"},
      {ids::kStrPickJoint, "Укажите точку узла"},
      {ids::kStrJointNotFound, "Узел не найден."},
      {ids::kStrNoSpecification, "Документ не активизирован или не является спецификацией"},
      {ids::kStrObjectNotFound, "Объект не найден"},
      {ids::kStrPickMarkingLine, "Укажите риску"},
      {ids::kStrPickProfile, "Укажите профиль"},
      {ids::kStrNotImplemented, "Команда не реализована"},
      {ids::kStrNotGraphic, "Документ должен быть графическим"},
      {ids::kStrNotSegment, "Выделенный объект должен быть отрезком или полилинией"},
      {ids::kStrLineHasProfile, "Риска может иметь только один профиль"},
      {ids::kStrPickProfileOrLine, "Укажите профиль или риску"},
      {ids::kStrNotProfile, "Выделенный объект должен быть профилем или риской"},
      {ids::kStrRebuildProfiles, "Редактирование профилей"},
      {ids::kStrAbort, "Прервать"},
      {11060, "ВСт3кп2"},
      {11061, "ВСт3пс2"},
      {11062, "ВСт3пс5"},
      {11063, "ВСт3сп5"},
      {11064, "09Г2С-6"},
      {11065, "09Г2С-12"},
  };
  // A missing id has to be told apart from a found one before the iterator is read, since
  // dereferencing end() is undefined.
  const auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

// The module is created on first use, with OwnString as its lookup function, and lives until the
// program ends. Callers all get the address of the same object and must not delete it.
girdex1::TModule* GirdexModule() {
  static girdex1::TModule module(&OwnString);
  return &module;
}

// Goes through _LoadStr_ and the module instead of calling OwnString directly, so the null that
// OwnString gives for a missing id does not reach a std::string constructor here.
std::string Text(int id) { return _LoadStr_(id, GirdexModule(), 256); }

}  // namespace girdex
