/*
 * Finds the library's texts by number and passes them through the host's translation.
 * StringTableText searches the general table here first, then those of the fittings, pipe bends,
 * HP fittings and valves. LoadLibStr translates what it finds, and MessageById shows the result in
 * a message box. The tables hold the untranslated Russian texts, so code that needs the stored
 * wording calls StringTableText and code that talks to the user calls LoadLibStr.
 */
#include "valvia/base/lib_strings.h"

#include <map>

#include "valvia/base/resource_ids.h"
#include "valvia/fittings/fitting_strings.h"
#include "valvia/pipebend/pipe_bend_strings.h"
#include "valvia/fittings/hp_strings.h"
#include "hostapi/host.h"
#include "ui/application.h"
#include "validedit/text_ids.h"
#include "valvia/valves/valve_strings.h"

namespace valvia {
namespace {

// The size given to ConvertLibText with each text, the same however long the text is.
constexpr int kTranslationBuffer = 255;

// Ids written as a first number plus an offset form runs that callers can index: kMediumFirst + 2
// is "Сильноагрессивная". The attribute runs are parallel, one offset naming the same element kind
// in both: kAttrNameFirst + 7 is "Задвижки" and kAttrDefaultFirst + 7 is its default number,
// "148994195124.0". A new kind therefore needs an entry at the same offset in each, and inserting
// one in the middle would shift the meaning of those after it.
const std::map<int, std::string>& Table() {
  // Built on the first call and never changed afterwards, so references to its texts stay good
  // while the library runs. Ids have to differ: a map keeps one entry per key, and a repeated id
  // would lose one of its texts without any error. Some texts hold marks for values, such as %g in
  // kIncutBadL or the two %s in kPipe3262Spc, and whoever formats them must pass arguments of
  // matching number, type and order.
  static const std::map<int, std::string> table{
      {ids::kLibraryTitle, "Трубопроводная арматура"},
      {ids::kCannotCreateElement, "Ошибка! Невозможно создать элемент"},
      {ids::kTwoCommandsAtOnce, "Одновременное выполнение двух команд библиотеки невозможно"},
      {ids::kNoDocument, "Документ не активизирован или не является листом/фрагментом"},
      {ids::kNotSheetOrFragment, "Ошибка! Документ должен быть листом или фрагментом"},
      {ids::kBadCommandNumber, "Ошибка! Неверный номер команды"},
      {ids::kStyleLibraryFilter, "ДРАФТОН-Библиотеки оформлений (*.lyt)|*.lyt|Все файлы (*.*)|*.*|"},
      {ids::kSpcStyleNotFound, "Ошибка! Стиль спецификации не найден"},
      {ids::kBadStyleLibrary, "Ошибка! Неверная библиотека стилей"},
      {ids::kNameColumnTitle, "Наименование"},
      {ids::kPickPosLeader, "Укажите позиционную линию-выноску"},
      {ids::kNotAPosLeader, "Объект не является позиционной линией-выноской"},
      {ids::kNoFreePoints, "Все точки соединения трубопровода исчерпаны"},
      {ids::kDockNotFitting, "Данный элемент не поддерживает таких параметров соединения.\nПродолжить?"},
      {ids::kOneBasePoint, "В данном случае элемент имеет только одну точку привязки"},
      {ids::kSymmetric, "В данном случае элемент симметричен"},
      {ids::kParamsNotFitting, "Данный элемент не поддерживает таких параметров трубопровода"},
      {ids::kCannotAddElement, "Ошибка! Невозможно добавить элемент к трубопроводу"},
      {ids::kCannotCreatePipeLine, "Ошибка! Невозможно создать трубопровод"},
      {ids::kPipeLineName, "Трубопровод"},
      {ids::kNoName, "Без имени"},
      {ids::kMediumFirst + 0, "Неагрессивная"},
      {ids::kMediumFirst + 1, "Среднеагрессивная"},
      {ids::kMediumFirst + 2, "Сильноагрессивная"},
      {ids::kMediumFirst + 3, "Пар или горячая вода"},
      {ids::kYes, "Да"},
      {ids::kNo, "Нет"},
      {ids::kNoPipeLines, "Данный документ не содержит трубопроводов"},
      {ids::kCannotOpenFile, "Ошибка! Невозможно открыть файл"},
      {ids::kCannotJoin, "Соединение невозможно"},
      {ids::kPipeLineColumnFirst + 0, "Название трубопровода"},
      {ids::kPipeLineColumnFirst + 1, "По проходу условному Dу, мм"},
      {ids::kPipeLineColumnFirst + 2, "Допуск на наружный диаметр dн, мм"},
      {ids::kPipeLineColumnFirst + 3, "Условное давление P, МПа"},
      {ids::kPipeLineColumnFirst + 4, "Допуск на толщину стенки dS, мм"},
      {ids::kPipeLineColumnFirst + 5, "По наружнему диаметру D, мм"},
      {ids::kPipeLineColumnFirst + 6, "Рисовать в разрезе"},
      {ids::kPipeLineColumnFirst + 7, "Оси рисовать"},
      {ids::kPipeLineColumnFirst + 8, "Создавать объекты спецификации"},
      {ids::kPipeLineColumnFirst + 9, "Количество элементов"},
      {ids::kMassHeading, "Масса m, кг"},
      {ids::kPipe3262Spc, "Труба\nТруба %s x %s ГОСТ 3262-75"},
      {ids::kPipe8732Caption, "Труба стальная бесшовная горячедеформированная ГОСТ 8732-78"},
      {ids::kPipe10704Caption, "Труба стальная электросварная прямошовная ГОСТ 10704-91"},
      {ids::kPipe8732Spc, "Труба\nТруба $d %s x %s ГОСТ 8732-78;Б Ст4сп ГОСТ 8731-74$"},
      {ids::kPipe10704Spc, "Труба\nТруба $d %s x %s ГОСТ 10704-91;В-Ст3сп ГОСТ 10705-80$"},
      {ids::kPartsColumnText, "БЧ"},
      {ids::kSteel8732, "Б Ст4сп"},
      {ids::kSteel10704, "В-Ст3сп"},
      {ids::kTeeColumnFirst + 0, "Наружный диаметр Dн, мм"},
      {ids::kTeeColumnFirst + 1, "Наружный диаметр dн, мм"},
      {ids::kTeeColumnFirst + 2, "Длина L, мм"},
      {ids::kTeeColumnFirst + 3, "Высота H, мм"},
      {ids::kTeeColumnFirst + 4, "Толщина S, мм"},
      {ids::kTeeColumnFirst + 5, "Радиус r, мм"},
      {ids::kTeeColumnFirst + 6, "Масса m, кг"},
      {ids::kTeeEqual, "равнопроходный"},
      {ids::kTeeReducing, "переходный"},
      {ids::kTeeCaption, "Тройник ГОСТ 17376-83"},
      {ids::kTee01ColumnFirst + 0, "Наружный диаметр D, мм"},
      {ids::kTee01ColumnFirst + 2, "Длина L, мм"},
      {ids::kTee01ColumnFirst + 3, "Высота H, мм"},
      {ids::kTee01ColumnFirst + 4, "Радиус r, мм"},
      {ids::kTee01ColumnFirst + 5, "Масса m, кг"},
      {ids::kTee01Equal, "равнопроходный"},
      {ids::kTee01Reducing, "переходный"},
      {ids::kTee01Caption, "Тройники ГОСТ 17376-2001"},
      {ids::kIncutBadL, "Неверный параметр 'Расстояние до врезки L'\nL >= %g"},
      {ids::kIncutBadLt, "Неверный параметр 'Длина трубы Lт'\nLт >= %g"},
      {ids::kIncutBadLp, "Неверный параметр 'Длина патрубка Lп'\nLп >= %g"},
      {ids::kIncutBadAngle, "Неверный параметр 'Угол врезки a'\na >= %g"},
      // Attribute types of the element kinds: names, then their default numbers.
      {ids::kAttrNameFirst + 0, "Фланцы"},
      {ids::kAttrNameFirst + 1, "Клапаны"},
      {ids::kAttrNameFirst + 2, "Переходы"},
      {ids::kAttrNameFirst + 3, "Отводы"},
      {ids::kAttrNameFirst + 4, "Переключающие устройства"},
      {ids::kAttrNameFirst + 5, "Тройники"},
      {ids::kAttrNameFirst + 6, "Заглушки"},
      {ids::kAttrNameFirst + 7, "Задвижки"},
      {ids::kAttrNameFirst + 8, "Трубы"},
      {ids::kAttrNameFirst + 9, "Краны шаровые"},
      {ids::kAttrNameFirst + 10, "Трубы ГОСТ 3262-75"},
      {ids::kAttrNameFirst + 11, "Трубы ГОСТ 8732-78, 10704-91"},
      {ids::kAttrNameFirst + 12, "Прокладки ГОСТ 15180-86"},
      {ids::kAttrNameFirst + 13, "Отводы гнутые"},
      {ids::kAttrNameFirst + 14, "Колена двойные ГОСТ 22819-83"},
      {ids::kAttrNameFirst + 15, "Заглушки фланцевые ГОСТ 22815-83"},
      {ids::kAttrNameFirst + 16, "Переход ГОСТ 22826-83"},
      {ids::kAttrNameFirst + 17, "Отводы ГОСТ 17375-2001"},
      {ids::kAttrNameFirst + 18, "Заглушки ГОСТ 17379-2001"},
      {ids::kAttrNameFirst + 19, "Тройники ГОСТ 17376-2001"},
      {ids::kAttrNameFirst + 20, "Переходы ГОСТ 17378-2001"},
      {ids::kAttrNameFirst + 21, "Угольники"},
      {ids::kAttrDefaultFirst + 0, "251171619494.0"},
      {ids::kAttrDefaultFirst + 1, "196748389048.0"},
      {ids::kAttrDefaultFirst + 2, "157358602826.0"},
      {ids::kAttrDefaultFirst + 3, "246547204629.0"},
      {ids::kAttrDefaultFirst + 4, "287521477841.0"},
      {ids::kAttrDefaultFirst + 5, "320630011950.0"},
      {ids::kAttrDefaultFirst + 6, "202658391956.0"},
      {ids::kAttrDefaultFirst + 7, "148994195124.0"},
      {ids::kAttrDefaultFirst + 8, "285564947590.0"},
      {ids::kAttrDefaultFirst + 9, "267732090029.0"},
      {ids::kAttrDefaultFirst + 10, "235001636982.0"},
      {ids::kAttrDefaultFirst + 11, "277058614609.0"},
      {ids::kAttrDefaultFirst + 12, "266658915190.0"},
      {ids::kAttrDefaultFirst + 13, "170075938477.0"},
      {ids::kAttrDefaultFirst + 14, "204892881758.0"},
      {ids::kAttrDefaultFirst + 15, "266910344636.0"},
      {ids::kAttrDefaultFirst + 16, "171417553220.0"},
      {ids::kAttrDefaultFirst + 17, "224180592614.0"},
      {ids::kAttrDefaultFirst + 18, "301600846187.0"},
      {ids::kAttrDefaultFirst + 19, "318787104129.0"},
      {ids::kAttrDefaultFirst + 20, "189323364203.0"},
      {ids::kAttrDefaultFirst + 21, "141709029099.0"},
      {validedit_texts::kCaptionText, "Сообщение библиотеки"},
      {validedit_texts::kRangeText, "Значение выходит за границы диапазона"},
      {validedit_texts::kSyntaxText, "Синтаксическая ошибка в выражении"},
  };
  return table;
}

}  // namespace

// The first table that has the id wins, so an id used both here and in a later table would hide
// the later text. Ids must therefore be unique across all the tables, not just within one. The
// result is a reference to the stored text, with no copy made and no translation applied.
const std::string& StringTableText(int id) {
  static const std::string none;
  const auto it = Table().find(id);
  if (it != Table().end()) return it->second;
  const auto fitting = FittingStrings().find(id);
  if (fitting != FittingStrings().end()) return fitting->second;
  const auto pipeBend = PipeBendStrings().find(id);
  if (pipeBend != PipeBendStrings().end()) return pipeBend->second;
  const auto hp = HpFittingStrings().find(id);
  if (hp != HpFittingStrings().end()) return hp->second;
  // The valve texts come last, and their answer is returned as it stands, also for an id that none
  // of the tables knows.
  return ValveStringText(id);
}

// The host is given the text and not its id. Two ids with equal texts, such as kTeeReducing and
// kTee01Reducing, both "переходный", thus make the same request, and rewording a text in a table
// changes what the host is asked to translate.
std::string TranslateStr(const std::string& text) {
  std::string out;
  // When the conversion reports failure, whatever it left in `out` is dropped and the caller gets
  // the original text, so a message is still shown in Russian.
  return dt::ConvertLibText(text, out, kTranslationBuffer) ? out : text;
}

// Looks the text up and translates it anew on each call, returning a copy the caller may change.
// Value marks are not filled in here; that is left to the caller.
std::string LoadLibStr(int id) { return TranslateStr(StringTableText(id)); }

// Nothing here fills in values, so it suits texts without marks: kIncutBadL would be passed on
// with its "%g" unfilled. The result is whatever the message box returns for the given flags.
int MessageById(int id, unsigned flags) { return ui::Application().MessageBox(LoadLibStr(id), std::string(), flags); }

}  // namespace valvia
