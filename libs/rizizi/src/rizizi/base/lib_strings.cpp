/*
 * Keeps the texts of the library in one table keyed by integer id and hands them out in two ways.
 * StringTableText gives the stored UTF-8 text itself, while LoadLibString looks the text up
 * through it and returns a copy that has passed the host's conversion. An id without an entry is
 * not reported as an error at either level: it simply leads to an empty source text.
 */
#include "rizizi/base/lib_strings.h"

#include <map>

#include "rizizi/base/resource_ids.h"
#include "hostapi/host.h"
#include "validedit/text_ids.h"

namespace rizizi {
namespace {

// kAxisXUndefined, kFinishPicking and kAbortCommand are ours: the x-axis message of the export and
// the items of its context menu.
const std::map<int, std::string>& Table() {
  // Built on the first call and kept for the rest of the run. All ids share one key space,
  // including those of validedit at the end; if two entries had the same number, the map would
  // keep the first and silently drop the second. The sheet format names take six consecutive
  // numbers from kFormatA0, so the five after it must stay free for them. Placeholders such as %s
  // and %d are stored as they are, and the code that shows the text has to fill them in.
  static const std::map<int, std::string> table{
      {ids::kTwoCommandsAtOnce, "Одновременное выполнение двух команд библиотеки невозможно"},
      {ids::kNeedSheetOrFragment, "Документ должен быть листом или фрагментом"},
      {ids::kBadArrayPointer, "Неверный указатель массива"},
      {ids::kErrorCaption, "Ошибка"},
      {ids::kBadViewParams, "Неверные параметры вида"},
      {ids::kSizeNotPositive, "Значение размера %s должно быть положительным"},
      {ids::kBadWallThickness, "Недопустимая толщина стенки"},
      {ids::kCannotBuild, "Построение с заданными параметрами невозможно"},
      {ids::kObjectTypeRefused, "Данный тип объекта не разрешен"},
      {ids::kNoMaterialsServer, "Справочник материалов не найден."},
      {ids::kNoMaterialsInterface, "Не удается получить интерфейс StockrefProvider!"},
      {ids::kMaterialsDbFailed, "Ошибка подключения к базе данных материалов!"},
      {ids::kUnitsDbFailed, "Ошибка поключения к базе данных единиц измерения!"},
      {ids::kAccessManagerFailed, "Ошибка подключения к диспетчеру доступа! "},
      {ids::kNoObjectInfo, "Не удается получить информацию об объекте!"},
      {ids::kMaterialWithoutSize, "Выбран материал без указания сортамента\nЗадайте толщину листа самостоятельно!"},
      {ids::kMainView, "Главный вид"},
      {ids::kTopView, "Вид сверху"},
      {ids::kDevelopmentView, "Развертка"},
      {ids::kLeftView, "Вид слева"},
      {ids::kFormatA0, "A0"},
      {ids::kFormatA0 + 1, "A1"},
      {ids::kFormatA0 + 2, "A2"},
      {ids::kFormatA0 + 3, "A3"},
      {ids::kFormatA0 + 4, "A4"},
      {ids::kFormatA0 + 5, "A5"},
      {ids::kPortrait, "Вертикальный"},
      {ids::kLandscape, "Горизонтальный"},
      {ids::kStandardFormat, "Стандартный "},
      {ids::kUserFormat, "Пользовательский"},
      {ids::kLibraryTitle, "Библиотека построения разверток"},
      {ids::kTooFewDimensionSteps, "Количество шагов образмеривания кривой должно быть больше одного"},
      {ids::kReferenceSizesNote, "1. *Размеры для справок."},
      {ids::kSizeA, "A"},
      {ids::kSizeH, "H"},
      {ids::kSizeSmallH, "h"},
      {ids::kConeSizeSmallD, "d"},
      {ids::kConeSizeD, "D"},
      {ids::kConeSizeH, "H"},
      {ids::kConeSizeA, "A"},
      {ids::kConeSizeH1, "H1"},
      {ids::kConeSizeH2, "H2"},
      {ids::kConeSizeC, "C"},
      {ids::kFullConeSizeD, "D"},
      {ids::kFullConeSizeH, "H"},
      {ids::kFullConeSizeA, "A"},
      {ids::kTeePartWhole, "Тройник"},
      {ids::kTeePartPipe, "Труба"},
      {ids::kTeePartBranch, "Патрубок"},
      {ids::kSeamCrossesHole, "Стык трубы не должен проходить через отверстие под патрубок"},
      {ids::kPickObject, "Укажите объект"},
      {ids::kObjectNotHandled, "Указанный объект не обрабатывается"},
      {ids::kPickOrigin, "Укажите начало координат"},
      {ids::kPickAxisX, "Укажите направление оси OX"},
      {ids::kPickAxisY, "Укажите направление оси OY"},
      {ids::kAxisXUndefined, "Направление оси OX неопределено"},
      {ids::kAxisYUndefined, "Направление оси OY неопределено"},
      {ids::kCannotSaveFile, "Невозможно сохранить файл\n%s"},
      {ids::kExportFileName, "data.txt"},
      {ids::kExportFileFilter, "Текстовые файлы (*.txt)|*.txt"},
      {ids::kNothingPicked, "Не выбрано ни одного объекта"},
      {ids::kFinishPicking, "Закончить выбор объектов и создать файл"},
      {ids::kAbortCommand, "Прервать выполнение команды"},
      {ids::kSizeA2, "B"},
      {ids::kViewA, "Вид А"},
      {ids::kElbowWhole, "Отвод"},
      {ids::kElbowHalfSector1, "Полусектор, поз.1"},
      {ids::kElbowHalfSector2, "Полусектор, поз.2"},
      {ids::kElbowSector, "Сектор, поз.%d"},
      {ids::kTee2Whole, "Тройник"},
      {ids::kTee2LeftBranch, "Левый патрубок"},
      {ids::kTee2RightBranch, "Правый патрубок"},
      {ids::kTeeDiameterTooSmallAsk, "Диаметр тройника D вышел за нижнюю границу =2S.\nИзменить диаметр сейчас?"},
      {ids::kTeeDiameterTooSmall, "Диаметр тройника D вышел за нижнюю границу =2S."},
      {ids::kAccuracyBelowDimsAsk, "Точность построения меньше точности простановки размаеров.\nИзменить прараметры?"},
      {valvia::validedit_texts::kCaptionText, "Сообщение библиотеки"},
      {valvia::validedit_texts::kRangeText, "Значение выходит за границы диапазона"},
      {valvia::validedit_texts::kSyntaxText, "Синтаксическая ошибка в выражении"},
  };
  // Several ids have the same text, for example kConeSizeD and kFullConeSizeD, so a text cannot be
  // traced back to its id.
  return table;
}

}  // namespace

// The reference points into the static table or at the static empty string, so it stays valid
// after the call and callers need not copy the text.
const std::string& StringTableText(int id) {
  // Static because a reference to it is returned; a local string would be gone by the time the
  // caller read it.
  static const std::string empty;
  const auto& table = Table();
  auto it = table.find(id);
  return it == table.end() ? empty : it->second;
}

// The default of 255 counts the terminating zero, which leaves 254 bytes for text. Longer messages
// need a larger size from the caller, or their end is cut off.
std::string LoadLibString(int id, int size) {
  std::string out;
  // The conversion writes into out, so the table entry itself stays unchanged and can be converted
  // again on the next call.
  dt::ConvertLibText(StringTableText(id), out, size);
  return out;
}

}  // namespace rizizi
