/*
 * Holds the library's texts and hands them out by id: raw, translated by the host, checked as a
 * printf format, or shown in a message box. Each of these paths starts in StringTableText, which
 * searches the table here and then the supports' own one. LoadLibStr puts the result through the
 * host's translation, LoadLibFormat weighs that translation against the raw text by means of
 * FormatConversions, and MessageById shows it to the user. The table is built on first use and not
 * changed afterwards, and an unknown id gives an empty text rather than an error.
 */
#include "ziru/base/lib_strings.h"

#include <cctype>
#include <map>

#include "ziru/base/resource_ids.h"
#include "ziru/flanges/flange_ids.h"
#include "ziru/gaskets/gasket_ids.h"
#include "ziru/lifting/lifting_ids.h"
#include "ziru/lugs/lug_ids.h"
#include "ziru/manholes/manhole_ids.h"
#include "ziru/plugs/plug_ids.h"
#include "hostapi/host.h"
#include "ziru/supports/support_ids.h"
#include "ui/application.h"
#include "ui/messagebox.h"

namespace ziru {
namespace {

// Returned by reference, so lookups share one map. An id listed twice still compiles: std::map
// keeps the first entry and silently drops the later one, so a new id has to be checked against
// the existing ones. The sums kAttrTypeFlanges + 1 to + 3 also occupy 30501 to 30503, though those
// numbers have no names of their own.
const std::map<int, std::string>& Table() {
  // A function-local static is built on the first call, so code running during static
  // initialisation can already ask for a text. The entries of kHolesPrefix and kSpcNameFormat are
  // printf formats: changing a conversion in them changes the argument that has to be passed with
  // them.
  static const std::map<int, std::string> table{
      {ids::kLibraryTitle, "Элементы сосудов и аппаратов"},
      {ids::kCannotCreateElement, "Невозможно создать элемент"},
      {ids::kTwoCommandsAtOnce, "Одновременное выполнение двух команд библиотеки невозможно"},
      {ids::kNeedSheetOrFragment, "Документ должен быть листом или фрагментом"},
      {ids::kBadCommandNumber, "Неверный номер команды"},
      {4102, "ДРАФТОН-Библиотеки оформлений (*.lyt)|*.lyt|Все файлы (*.*)|*.*|"},
      {ids::kNoStyleFound, "Стиль спецификации не найден"},
      {ids::kBadStyleLibrary, "Неверная библиотека стилей"},
      {ids::kCannotConvert, "Невозможно конвертировать значение"},
      {ids::kPickPosLeader, "Укажите позиционную линию-выноску"},
      {ids::kNotAPosLeader, "Объект не является позиционной линией-выноской"},
      {ids::kHolesPrefix, "%i отв. "},
      {ids::kSpcNameFormat, "%s"},
      // Vessel flanges.
      {ids::kFlangeName28759, "Фланцы ГОСТ28759...-90"},
      {ids::kFlangeName13620, "Фланцы 13.620...622-73, 13.556"},
      {ids::kFlangeName11, "Фланцы аппаратов Н11-1, ГН11-1, Н12-1, Н13-1"},
      {ids::kGost28759_3, "28759.3-90"},
      {ids::kGost28759_4, "28759.4-90"},
      {ids::kGost28759_2, "28759.2-90"},
      {ids::kFlngD1, "D1, мм"},
      {ids::kFlngD2, "D2, мм"},
      {ids::kFlngD3, "D3, мм"},
      {ids::kFlngD4, "D4, мм"},
      {ids::kFlngD6, "D6, мм"},
      {ids::kFlngD7, "D7, мм"},
      {ids::kFlngB, "b, мм"},
      {ids::kFlngH, "H, мм"},
      {ids::kFlngHole, "Диаметр отверстия d, мм"},
      {ids::kFlngBolt, "Диаметр болта (шпильки)db, мм"},
      {ids::kFlngBoltCount, "Количество болтов, шт"},
      {ids::kFlngMass, "Масса, кг"},
      {ids::kFlngD5, "D5, мм"},
      {ids::kFlngA, "a,  мм"},
      {ids::kFlngA1, "a1, мм"},
      {ids::kFlngGrooveH, "h, мм"},
      {ids::kFlngR, "R, мм"},
      {ids::kFlngNeckH, "h, мм"},
      {ids::kFlngS, "S, мм"},
      {ids::kFlngA13621, "a, мм"},
      {ids::kFlngOuterD, "D, мм"},
      // Vessel gaskets.
      {ids::kGasketD1, "D1 диаметр прокладки, мм"},
      {ids::kGasketD2, "D2 диаметр отверстия, мм"},
      {ids::kGasketS, "s толщина прокладки, мм"},
      {ids::kGasketRingD1, "D1 диаметр по оси симметрии сечения, мм"},
      {ids::kGasketRingB, "B ширина сечения, мм"},
      {ids::kGasketRingS, "s толщина прокладки, мм"},
      {ids::kGasketRingC, "c длина ребра, мм"},
      {ids::kGasketRingR, "R радиус скругления, мм"},
      {ids::kGasketB, "b толщина прокладки, мм"},
      {ids::kGasketB1, "b1 толщина прокладки, мм"},
      {ids::kGasketUse, "Применение"},
      {ids::kGasketUse6Other, "для фланцев по ГОСТ 28759.2 исп 2-5, 8-10, 12-15."},
      {ids::kGasketUse6For3, "для фланцев по ГОСТ 28759.3 исп 1-12."},
      {ids::kGasketUse6Isp2, "для фланцев по ГОСТ 28759.2 исп 1, 6, 11."},
      {ids::kGasketUse7, "для фланцев по ГОСТ 28759.3."},
      {ids::kGasketUse8, "для фланцев по ГОСТ 28759.4."},
      // Lifting devices.
      {ids::kTrunnionHp, "Hp высота патрубка, мм"},
      {ids::kTrunnionDp, "Dp диаметр патрубка, мм"},
      {ids::kTrunnionSp, "Sp толщина стенки патрубка, мм"},
      {ids::kTrunnionDk, "Dk диаметр кольца, мм"},
      {ids::kTrunnionDo, "Do расстояние от центра до оси отверстия кольца, мм"},
      {ids::kTrunnionSk, "Sk толщина кольца, мм"},
      {ids::kTrunnionDz, "Dz диаметр заглушки, мм"},
      {ids::kTrunnionSz, "Sz толщина заглушки, мм"},
      {ids::kLugHoleDiameter, "Диаметр болтового отверстия, мм"},
      {ids::kLugHeight, "Высота ушка, мм"},
      {ids::kHookLength, "Длина крюка, мм"},
      {ids::kHookWidth, "Ширина крюка, мм"},
      {ids::kHookThickness, "Толщина крюка, мм"},
      {ids::kHookFixLength, "Длина крепежной поверхности, мм"},
      {ids::kHookChamfer, "Расстояние от пластины до фаски крюка, мм"},
      {ids::kHookBend, "Расстояние от пластины до загиба крюка, мм"},
      {ids::kPlateLength, "Длина пластины, мм"},
      {ids::kPlateWidth, "Ширина пластины, мм"},
      {ids::kPlateThickness, "Толщина пластины, мм"},
      {ids::kHookFixHeight, "Высота крепежной поверхности, мм"},
      {ids::kHookBendWidth, "Ширина загиба, мм"},
      {ids::kHookRounding, "Радиус скругления крюка, мм"},
      {ids::kHookHeight, "Высота крюка, мм"},
      {ids::kBracketRounding, "Радиус скругления скобы, мм"},
      {ids::kLugLength, "Длина ушка, мм"},
      {ids::kLugThickness, "Толщина ушка, мм"},
      {ids::kLugRounding, "Радиус скругления ушка, мм"},
      {ids::kLugHoleHeight, "Высота от пластины от до оси отверстия, мм"},
      // Flange plugs.
      {ids::kPlugBoltCount, "n количество болтов, шт"},
      {ids::kPlugBolt, "Диаметр болта(шпильки), мм"},
      {ids::kPlugHole, "d диаметр отверстия, мм"},
      {ids::kPlugD, "D, мм"},
      {ids::kPlugD1, "D1, мм"},
      {ids::kPlugD2, "D2, мм"},
      {ids::kPlugD3, "D3, мм"},
      {ids::kPlugD4, "D4, мм"},
      {ids::kPlugD6, "D6, мм"},
      {ids::kPlugD8, "D8, мм"},
      {ids::kPlugB, "b, мм"},
      {ids::kPlugB1, "b1, мм"},
      {ids::kPlugB2, "b2, мм"},
      {ids::kPlugH, "h, мм"},
      {ids::kPlugD2Boss, "d2, мм"},
      {ids::kPlugH2, "h2, мм"},
      {ids::kPlugR, "r, мм"},
      {ids::kPlugH1, "h1, мм"},
      {ids::kPlugR1, "r1, мм"},
      {ids::kPlugB5, "b5, мм"},
      {ids::kPlugOstCaption, "Заглушки фланцевые стальные OCT 26.11.07-85"},
      {ids::kUnwrapPathTooLong, "Путь к библиотеке разверток длиннее 255 байт"},
      {ids::kNoUnwrapLibrary, "Библиотека разверток/Rizizi.dtw/ не найдена.\nХотите найти самостоятельно?"},
      {ids::kBadSizes, "Построение с заданными параметрами невозможно"},
      {ids::kHeadInnerDiameter, "Dв внутренний диаметр, мм"},
      {ids::kHeadOuterDiameter, "Dн наружный диаметр, мм"},
      {ids::kHeadThickness, "S толщина стенки, мм"},
      {ids::kHeadBaseHeight, "h1 высота основания, мм"},
      {ids::kHeadEllipseHeight, "hв вертикальная полуось эллипса, мм"},
      {ids::kHeadBlank, "D диаметр заготовки, мм"},
      {ids::kHeadArea, "F площадь, кв м"},
      {ids::kHeadVolume, "V объем, дм. куб."},
      {ids::kHeadMass, "M масса, кг"},
      {ids::kConeHeightInner, "hв высота полного днища, мм"},
      {ids::kConeHeightOuter, "hн высота полного днища, мм"},
      {ids::kConeBaseDiameter, "d диаметр основания, мм"},
      {ids::kConeArea, "F площадь полного днища, кв м"},
      {ids::kConeVolume, "V объем полного днища, куб м"},
      {ids::kConeMass, "M масса полного днища, кг"},
      {ids::kKnuckleRadius, "r радиус скруглений, мм"},
      {ids::kFlangeHeight, "h высота борта, мм"},
      {ids::kComputedMass, "Масса расчетная, кг"},
      {ids::kPipeInnerDiameter, "Dв внутренний диаметр трубы, мм"},
      {ids::kPipeOuterDiameter, "Dн наружный диаметр трубы, мм"},
      {ids::kPipeWall, "S1 толщина стенок трубы, мм"},
      {ids::kFullHeight, "Полная высота днища, мм"},
      {ids::kInnerRadius, "R внутренний радиус, мм"},
      {ids::kInnerArea, "Площадь внутренней поверхности, кв м"},
      {ids::kOuterArea, "Площадь наружной поверхности, кв м"},
      {ids::kWallVolume, "Объем, куб м"},
      {ids::kCavity, "Объем внутренней полости, куб м"},
      {ids::kMass, "Масса, кг"},
      {ids::kNoKnuckle, "Построение невозможно:\nнеобходимо уменьшить r, или увеличить h!"},
      {ids::kVolumeM3, "V объем, куб м"},
      {ids::kAttrFlanges, "Фланцы"},
      {ids::kAttrGaskets, "Прокладки"},
      {ids::kAttrLugs, "Лапы"},
      {ids::kAttrPadPlates, "Листы накладные"},
      {ids::kAttrTypeFlanges, "189537597240.00"},
      {ids::kAttrTypeFlanges + 1, "297213192834.00"},
      {ids::kAttrTypeFlanges + 2, "108662859084.00"},
      {ids::kAttrTypeFlanges + 3, "181749306535.00"},
      {ids::kManholeGridHeight, "Высота люка, мм"},
      {ids::kLugPadRange, "Значение выходит за границы диапазона: 0.01 .. 180"},
      {ids::kLugGridBaseWidth, "Ширина основания, мм"},
      {ids::kLugGridSupportWidth, "Ширина опорной части, мм"},
      {ids::kLugGridSupportHeight, "Высота опорной части ребра, мм"},
      {ids::kLugGridBevel, "Расстояние до скоса, мм"},
      {ids::kLugGridWeld, "Катет сварного шва t, мм"},
      {ids::kManholeGridDiameter, "Диаметр люка, мм"},
      {ids::kManholeGridWidth, "Ширина люка, мм"},
      {ids::kValidEditCaption, "Сообщение библиотеки"},
      {ids::kValidEditRange, "Значение выходит за границы диапазона"},
      {ids::kValidEditSyntax, "Синтаксическая ошибка в выражении"},
  };
  return table;
}

}  // namespace

const std::string& StringTableText(int id) {
  // Static because the function returns a reference: the empty text given for an unknown id must
  // outlive the call.
  static const std::string empty;
  const auto it = Table().find(id);
  // This table wins when an id is present in both, so a supports text under an id already used
  // here would not be found.
  if (it != Table().end()) return it->second;
  // The iterator is compared with the end of a separate call below, so SupportStrings() has to
  // give the same container each time.
  const auto support = SupportStrings().find(id);
  return support == SupportStrings().end() ? empty : support->second;
}

// Returns a copy, unlike StringTableText, because the translated text exists only in a local
// string. An id without a text is not treated specially: the empty string goes to the host like
// the others.
std::string LoadLibStr(int id) {
  const std::string& own = StringTableText(id);
  std::string out;
  // On failure the content of out is ignored and the table's text is returned whole, not limited
  // to the 256 passed here.
  if (!dt::ConvertLibText(own, out, 256)) return own;
  return out;
}

// Reduces a format to its conversion letters, so two formats can be compared whatever their
// wording: "%s: %5.2f mm" gives "sf". Order is kept, so "%i %s" gives "is" and does not equal "%s
// %i", which gives "si". The bytes may be UTF-8, hence the cast to unsigned char before isalpha,
// which is undefined for negative values other than EOF.
std::string FormatConversions(std::string_view format) {
  std::string kinds;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    // The index already stands on the second percent sign and the loop steps past it, so that sign
    // cannot start a conversion: "%%d" gives an empty result.
    if (i < format.size() && format[i] == '%') continue;
    // Flags, width, precision and length modifiers up to the conversion letter.
    while (i < format.size() && !std::isalpha(static_cast<unsigned char>(format[i]))) ++i;
    while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos) ++i;
    // A format that ends before its conversion letter is recorded as '?', so "100%" gives "?" and
    // does not match a text without conversions. The index is left on the letter, and the loop's
    // own increment moves past it.
    kinds += i < format.size() ? format[i] : '?';
  }
  return kinds;
}

// Falls back as a whole: a rejected translation is replaced by the table's complete text, never
// merged with it. For kHolesPrefix the table gives "i", so a translation with "%s" gives "s" and
// is dropped, while one that only changes the words around "%i" is kept.
std::string LoadLibFormat(int id) {
  const std::string& own = StringTableText(id);
  std::string translated = LoadLibStr(id);
  // A text without conversions gives an empty string on both sides, so its translation is accepted
  // as long as it brings in no conversion.
  return FormatConversions(translated) == FormatConversions(own) ? translated : own;
}

// The text is passed on as it stands, with no arguments filled in, so LoadLibStr is enough and the
// format check is not needed. The result is whatever the message box returns.
int MessageById(int id, unsigned flags) {
  return ui::MessageBox(LoadLibStr(id), ui::Application().Title(), flags);
}

}  // namespace ziru
