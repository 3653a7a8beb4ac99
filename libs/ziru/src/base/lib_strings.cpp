/*
 * Looks up the library's texts by number and offers them translated by the host. StringTableText
 * searches the table here and then the supports' strings, and LoadLibStr passes the result through
 * the host's conversion. LoadLibFormat adds a check for texts used as printf formats, comparing
 * the conversions of both versions through FormatConversions. MessageById shows a translated text
 * under the application's title.
 */
#include "base/lib_strings.h"

#include <cctype>
#include <map>

#include "base/resource_ids.h"
#include "hostapi/host.h"
#include "supports/support_ids.h"
#include "ui/application.h"
#include "ui/messagebox.h"

namespace ziru {
namespace {

// Built on the first call and kept for the program's life, so references to its strings stay
// valid. If an id is listed twice, the map keeps the first entry without complaint. Texts with
// conversions, such as "%i отв. ", must agree with the arguments their callers pass.
const std::map<int, std::string>& Table() {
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
      {ids::kValidEditCaption, "Сообщение библиотеки"},
      {ids::kValidEditRange, "Значение выходит за границы диапазона"},
      {ids::kValidEditSyntax, "Синтаксическая ошибка в выражении"},
  };
  return table;
}

}  // namespace

// An id found in neither table gives a reference to a static empty string, so callers get a valid
// reference and an unknown id shows up as empty text. An id present in both tables resolves to the
// one here.
const std::string& StringTableText(int id) {
  static const std::string empty;
  const auto it = Table().find(id);
  if (it != Table().end()) return it->second;
  const auto support = SupportStrings().find(id);
  return support == SupportStrings().end() ? empty : support->second;
}

// Falls back to the library's own text when the host reports no conversion, so a missing
// translation still gives readable output.
std::string LoadLibStr(int id) {
  const std::string& own = StringTableText(id);
  std::string out;
  if (!dt::ConvertLibText(own, out, 256)) return own;
  return out;
}

// Reduces a printf format to its conversion letters in order: "%-5.2lf x %i" gives "fi", and plain
// text gives an empty string. Width, precision and length modifiers are dropped, so formats
// differing just in those compare equal. The cast to unsigned char matters because isalpha is
// undefined for the negative values that non-ASCII bytes can have.
std::string FormatConversions(std::string_view format) {
  std::string kinds;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    // "%%" prints a percent sign and takes no argument, so it adds nothing; the loop's own
    // increment then steps past the second sign.
    if (i < format.size() && format[i] == '%') continue;
    // Flags, width, precision and length modifiers up to the conversion letter.
    while (i < format.size() && !std::isalpha(static_cast<unsigned char>(format[i]))) ++i;
    while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos) ++i;
    // A format that ends inside a conversion is recorded as '?', which keeps it from matching one
    // with a proper letter there.
    kinds += i < format.size() ? format[i] : '?';
  }
  return kinds;
}

// A translation with other conversions would make printf read its arguments wrongly. For "%i отв.
// " a translation "%i holes" is accepted, as both give "i", while "%s holes" gives "s" and the
// library's own text is returned.
std::string LoadLibFormat(int id) {
  const std::string& own = StringTableText(id);
  std::string translated = LoadLibStr(id);
  return FormatConversions(translated) == FormatConversions(own) ? translated : own;
}

int MessageById(int id, unsigned flags) {
  return ui::MessageBox(LoadLibStr(id), ui::Application().Title(), flags);
}

}  // namespace ziru
