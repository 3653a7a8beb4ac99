// The columns of the list file of every element type: the legend line the database editor writes
// for each column, whether its cells are quoted text, and the field of the library's row record that
// receives it. One table serves the editor, which writes the files, and the readers. Each legend is
// written once; a list names its columns by legend, and lists that share columns share their parts.
#include "vediruvavor/dbfiles/list_columns.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "vediruvavor/dbfiles/element_types.h"

namespace vent::files {
namespace {

using K = FieldKind;

// A legend line of the editor: its string number, its text and whether the column's cells are quoted.
struct Legend {
  // Lookup key for LegendOf, and it has to be unique. The search stops at the first match, so a
  // second entry with the same number could never be reached. The text cannot serve as the key
  // because it repeats: "Ц - цена" stands under 9333, 9413, 9478 and further numbers.
  int id;
  // Points to a string literal, which lives as long as the program, so copying the pointer into a
  // list column needs no ownership. The text is passed on byte for byte, so its inner spaces and
  // spelling are part of what a list holds.
  const char* text;
  // Set separately from the field kind, because one does not follow from the other. Legend 9329 is
  // unquoted although the lists store it as K::Text, while 9338 is quoted even in the lists that
  // leave it unread. Every quoted legend that does fill a field fills a text one.
  bool quoted;
};

// A column of a list: its legend and the field it fills (none when the library does not read it).
struct Field {
  // Must be the number of an entry in kLegends. It is the one member without a default, so an
  // entry can be as short as {9338}.
  int legendId;
  // Name of the record field, which depends on the list and not on the legend: legend 9318 fills s
  // in kColumns1, s1 in kColumns4, S in kColumns18 and A in kColumns25. Names differ by case too,
  // as D and d in kColumns8 are two fields.
  const char* name = nullptr;
  // Stays None together with the null name. Such a column still takes its place in the list,
  // because the columns after it are counted from the start.
  FieldKind kind = FieldKind::None;
  // Size of the receiving field. It goes with the kind: 4 for every Float, 8 for every Double, 0
  // for an unread column, and for Text a size from 4 to 255 that differs between lists even for
  // the same legend.
  int width = 0;
};

// Entries run in ascending number with gaps, which helps a person find them but is not needed by
// the search. An entry can be used by several lists, so changing its text or quoting changes all
// of them: 9338, for example, opens most of the duct part lists. A wording that only one list
// needs takes a new number.
constexpr Legend kLegends[] = {
    {9318, "А - большая сторона, мм", false},
    {9319, "B - меньшая сторона, мм", false},
    {9320, "Nv - номер вентилятора", false},
    {9322, "L - длина, мм", false},
    {9323, "D - диаметр, мм", false},
    {9324, "d - диaметр, мм", false},
    {9325, "s - толщина листа, мм", false},
    {9326, "R - внутренний радиус, мм", false},
    {9327, "R - средний радиус, мм", false},
    {9328, "R - размер, мм", false},
    {9329, "Id - идентификатор материала", false},
    {9331, "I - исполнение", false},
    {9332, "М - масса, кг", false},
    {9333, "Ц - цена", false},
    {9338, "O - обозначение/тип( для спецификации )", true},
    {9339, "B1 - меньшая сторона, мм", false},
    {9341, "Smin - минимальное смещение, определяющее интервал смещений, мм", false},
    {9342, "Smax - максимальное смещение, определяющее интервал смещений, мм", false},
    {9343, "A1 - большая сторона, мм", false},
    {9344, "A1 - ширина, мм", false},
    {9345, "T - тип", false},
    {9346, "S - размер, мм", false},
    {9347, "D - диаметр для круглого/A - большая сторона прямоугольного", false},
    {9348, "B - меньшая сторона прямоугольного", false},
    {9349, "H - назначение( 0 - вытяжной, 1 - приточный, 2 - приточно/вытяжной )", false},
    {9350, "P - размещение( 0 - потолочный, 1 - пристенный)", false},
    {9351, "Dr - привод( 0 - ручной привод, 1 - электропривод, 2 - пневмопривод )", false},
    {9352, "C - соединение( 0 - фланец, 1 - ниппель )", false},
    {9372, "O - обозначение/тип( для спецификации )", true},
    {9373, "КИ - конструктивное исполнение", false},
    {9374, "ИН - исполнение по назначению", false},
    {9375, "IDм - идентификатор материала корпуса", false},
    {9376, "Nv - номер вентилятора", false},
    {9377, "КЛ - количество лопаток", false},
    {9378, "t0 - максимальная температура, °C", false},
    {9379, "ОЭ - обозначение ЭД", true},
    {9380, "P -  мощность ЭД, kBт", false},
    {9381, "n -  частота вращения", false},
    {9382, "МинП - минимальная поизводительность, м3/ч", false},
    {9383, "МакП - максимальная производительность, м3/ч", false},
    {9384, "МинД - минимальная  давление, Па", false},
    {9385, "МакД - максимальная давление, Па", false},
    {9386, "МВ - масса вентилятора, кг", false},
    {9387, "ТВ - тип виброизолятора", true},
    {9388, "КВ - количество виброизолятора", false},
    {9389, "DR - направление вращения 0 - левое  1 - правое", false},
    {9390, "r_0  - пр  0°", false},
    {9391, "r_45 - пр  45°", false},
    {9392, "r_90 - пр  90°", false},
    {9393, "r_135 - пр  135°", false},
    {9394, "r_180 - пр  180°", false},
    {9395, "r_270 - пр  270°", false},
    {9396, "r_315 - пр  315°", false},
    {9397, "l_0 - лв  0°", false},
    {9398, "l_45 - лв  45°", false},
    {9399, "l_90 - лв  90°", false},
    {9400, "l_135 - лв  135°", false},
    {9401, "l_180 - лв  180°", false},
    {9402, "l_270 - лв  270°", false},
    {9403, "l_315 - лв  315°", false},
    {9404, "d -  сторона всасывния, мм ", false},
    {9405, "a1 - сторона нагнетания, мм", false},
    {9406, "a2 - сторона нагнетания, мм", false},
    {9407, "h1 - размер h1 от пола до оси вращения, мм ", false},
    {9408, "H -  размер от оси вращения до верхего габарита, мм", false},
    {9409, "D -  диаметр улитки, мм", false},
    {9410, "A -  смещение осей фланцев на стороне всасывания и нагнетания, мм", false},
    {9411, "l -  смещение оси улитки относительно торца фланца на стороне всасывания, мм", false},
    {9412, "L - размер, мм ", false},
    {9413, "Ц - цена", false},
    {9414, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9430, "A - ширина, воздуховод, мм", false},
    {9431, "В - высота, воздуховод, мм", false},
    {9432, "D - ширина, габарит, мм", false},
    {9433, "С - высота, габарит, мм", false},
    {9434, "L - ширина, решетка, мм", false},
    {9435, "H - высота, решетка, мм", false},
    {9436, "l - толщина,решетка, мм", false},
    {9437, "n - назначение", false},
    {9438, "a - расположение", false},
    {9439, "s - размещение", false},
    {9440, "Мk - расширительная камера", true},
    {9441, "Smin - площадь сечения, м2", false},
    {9442, "Smax - площадь сечения, м2", false},
    {9443, "Sжс - площадь живого сечения, м2", false},
    {9444, "IDм - идентификатор материала корпуса", false},
    {9445, "Qmin - минимальный расход воздуха, м3/ч", false},
    {9446, "Qmax - максимальный расход воздуха, м3/ч", false},
    {9447, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9454, "O - обозначение/тип( для спецификации )", true},
    {9455, "D/A- диаметр/ширина на входе, мм", false},
    {9456, "B  - высота на входе, мм (для прямоуголного сечения)", false},
    {9457, "d/a- диаметр/ширина на выходе, мм", false},
    {9458, "b  - высота на выходе, b, мм", false},
    {9459, "L  - длина, мм", false},
    {9460, "С  - ширина, мм", false},
    {9461, "Н  - высота, мм", false},
    {9462, "R  - размер, мм", false},
    {9463, "Rmin - размер, мм", false},
    {9464, "Rmax - размер, мм", false},
    {9465, "isp1 - Исполнеие 1 ( на лево/вправо )", false},
    {9466, "isp2 - Исполнеие 2 ( вверх/вниз )", false},
    {9467, "isp3 - Исполнеие 3 ( на одной оси )", false},
    {9468, "Qmin - минимальный расход воздуха, м3/ч", false},
    {9469, "Qmax - максимальный расход воздуха, м3/ч", false},
    {9470, "jpgV1 - имя файла приточных аэродинамических характеристик для Исполнеия 1", true},
    {9471, "jpgP1 - имя файла вытяжных аэродинамических характеристик для Исполнеия 1", true},
    {9472, "jpgV2 - имя файла приточных аэродинамических характеристик для Исполнеия 2", true},
    {9473, "jpgP2 - имя файла вытяжных аэродинамических характеристик для Исполнеия 2", true},
    {9474, "jpgP3 - имя файла приточных аэродинамических характеристик для Исполнеия 3", true},
    {9475, "jpgV3 - имя файла вытяжных аэродинамических характеристик для Исполнеия 3", true},
    {9476, "IDм - идентификатор материала корпуса", false},
    {9477, "М - масса, кг", false},
    {9478, "Ц - цена", false},
    {9485, "L - габарит, мм", false},
    {9486, "D - диаметр кожуха, мм", false},
    {9487, "H - высота вентилятора, мм", false},
    {9488, "B - габарит, мм", false},
    {9489, "Ц - цена", false},
    {9490, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9495, "H - высота вентилятора, мм", false},
    {9496, "H2- высота крышки, мм", false},
    {9497, "H1- высота приемного патрубка, мм", false},
    {9498, "D - диаметр основания кожуха, мм", false},
    {9499, "D1- диаметр верха кожуха, мм", false},
    {9500, "D2- диаметр основания, мм", false},
    {9501, "d - диаметр приемного патрубка, мм", false},
    {9502, "Ц - цена", false},
    {9503, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9507, "П - поверхность установки", false},
    {9508, "У - вид установки( 0 - произвольная, 1 - горизонтальная, 2 - вертикальная )", false},
    {9509, "L - общая длина, мм", false},
    {9510, "L1- длина всасывающего патрубка, мм", false},
    {9511, "L2- длина перехода, мм", false},
    {9512, "L3- длина напорного патрубка, мм", false},
    {9513, "L4- длина перехода, мм", false},
    {9514, "d - диаметр воздуховода, мм", false},
    {9515, "D - диаметр вентилятора, мм", false},
    {9516, "А - габарит присоединительной пластины, мм", false},
    {9517, "Ц - цена", false},
    {9518, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9520, "Ц - цена", false},
    {9521, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9540, "ИН - исполнение по назначению", false},
    {9541, "У - вид установки( 0 - произвольная, 1 - горизонтальная, 2 - вертикальная )", false},
    {9542, "lim_1/4 - предел огнестойкости на 1/4 ч.", false},
    {9543, "lim_1/2 - предел огнестойкости на 1/2 ч.", false},
    {9544, "lim_1   - предел огнестойкости на 1 ч.", false},
    {9545, "lim_2   - предел огнестойкости на 2 ч.", false},
    {9546, "t0 - температура срабатывания, °C", true},
    {9547, "IDм - идентификатор материала корпуса", false},
    {9548, "Dr - привод( 0 - тепл.предохранитель, 1 - ручная регулировка, 2 - электрический, 3 - соленоидный, 4 - пневматический )", false},
    {9549, "CD - характера привода", true},
    {9550, "Qmin - минимальный расход воздуха, м3/ч", false},
    {9551, "Qmax - максимальный расход воздуха, м3/ч", false},
    {9552, "Pmin - минимальные потери давления, Па", false},
    {9553, "Pmax - максимальные потери давления, Па", false},
    {9554, "М - масса, кг", false},
    {9555, "А - большая сторона, мм", false},
    {9556, "B - меньшая сторона, мм", false},
    {9557, "D - диаметр, мм", false},
    {9558, "L - общая длина, мм", false},
    {9559, "L1 - глубина заделки, мм", false},
    {9560, "Ц - цена", false},
    {9561, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9596, "O - обозначение/тип( для спецификации )", true},
    {9597, "ИН - исполнение по назначению", false},
    {9598, "КИ - конструктивное исполнение", false},
    {9599, "IDм - идентификатор материала корпуса", false},
    {9600, "М - масса, кг", false},
    {9601, "Qmin - минимальный расход воздуха, м3/ч", false},
    {9602, "Qmax - максимальный расход воздуха, м3/ч", false},
    {9603, "L - монтажная длина, мм", false},
    {9604, "L1 - длина активной части, мм", false},
    {9605, "A - большая сторона сечения воздуховода, мм", false},
    {9606, "B - меньшая сторона сечения воздуховода, мм", false},
    {9607, "A1 - большая сторона сечения воздуховода в активной части, мм", false},
    {9608, "B1 - меньшая сторона сечения воздуховода в активной части, мм", false},
    {9609, "Sсвсч - площадь свободного сечения, м2", false},
    {9610, "Ц - цена", false},
    {9611, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
    {9615, "O - обозначение/тип( для спецификации )", true},
    {9616, "ИН - исполнение по назначению", false},
    {9617, "КИ - конструктивное исполнение", false},
    {9618, "ПИ - признак исполнения ( 0 - соосный, 1 - несоосный 2 - соосный/несоосный )", false},
    {9619, "IDм - идентификатор материала корпуса", false},
    {9620, "М - масса, кг", false},
    {9621, "Qmin - минимальный расход воздуха, м3/ч", false},
    {9622, "Qmax - максимальный расход воздуха, м3/ч", false},
    {9623, "L - монтажная длина, мм", false},
    {9624, "L1 - длина активной части, мм", false},
    {9625, "d  - диаметр воздуховода, мм", false},
    {9626, "D  - диаметр активной части, мм", false},
    {9627, "Sсвсч - площадь свободного сечения, м2", false},
    {9628, "Ц - цена", false},
    {9629, "jpg - имя файла аэродинамических характеристик (*.jpg)", true},
};

// Turns a legend number into its entry. The result refers into kLegends, which has static storage,
// so it stays valid after the call. The function is constexpr because Columns calls it while the
// constant lists are being built.
constexpr const Legend& LegendOf(int id) {
  // A plain scan from the top is enough: the lists are constexpr variables, so the search is done
  // by the compiler and costs nothing when the program runs.
  for (const Legend& legend : kLegends)
    if (legend.id == id) return legend;
  // A throw cannot be part of a constant expression, so a list that names an unknown number stops
  // the build at that list's definition instead of failing when a file is opened.
  throw std::out_of_range("no legend");  // never reached at compile time: the table would not build
}

// The columns of a list from its parts in order.
template <std::size_t... N>
constexpr auto Columns(const std::array<Field, N>&... parts) {
  // The size is the sum of the part sizes, so kColumns28 gets 18 + 1 + 4 = 23 slots. At least one
  // part is required, since a fold with + over nothing does not compile. The empty braces give
  // every slot a value before it is filled, and the loop below then fills each slot once.
  std::array<ListColumn, (N + ...)> columns{};
  // Lives outside the lambda so that the count carries on from one part to the next. In kColumns15
  // the four entries of kFanHead take slots 0 to 3, and kFanDuty starts at slot 4.
  std::size_t i = 0;
  // The parameter is auto because arrays of different lengths are different types, and each part
  // needs its own instance of the body. The columns and the counter are captured by reference, so
  // all the instances write into the same result.
  const auto add = [&](const auto& part) {
    // Entries are copied in the order written and are not sorted by legend number. The order
    // inside a part is therefore the order of the columns in the list.
    for (const Field& f : part) {
      // Looked up for every entry, unread ones included, because those columns also need their
      // legend text and quoting.
      const Legend& legend = LegendOf(f.legendId);
      // The values are given by position, so their order has to follow the members of ListColumn:
      // number, text and quoting from the legend, then name, kind and width from the entry.
      // Reordering the members there means reordering this line.
      columns[i++] = {f.legendId, legend.text, legend.quoted, f.name, f.kind, f.width};
    }
  };
  (add(parts), ...);
  // The comma fold above runs from left to right, so the parts stand in the order of the arguments
  // and the counter has reached the size of the array by now.
  return columns;
}

// The fans' duty columns: number, blades, temperature, motor, the working ranges and the mass.
constexpr auto kFanDuty = std::to_array<Field>({
    {9376, "N_Vent", K::Float, 4},
    {9377, "N_lop", K::Float, 4},
    {9378, "t0", K::Float, 4},
    {9379, "MK_Motor", K::Text, 40},
    {9380, "P", K::Float, 4},
    {9381, "n", K::Float, 4},
    {9382, "Min_Work", K::Float, 4},
    {9383, "Max_Work", K::Float, 4},
    {9384, "Min_Pres", K::Float, 4},
    {9385, "Max_Pres", K::Float, 4},
    {9386, "m", K::Float, 4},
});
// The radial and axial fans' first columns and their vibration isolators.
constexpr auto kFanHead = std::to_array<Field>({
    {9372, "MK_VENT", K::Text, 40},
    {9373, "kIsp", K::Float, 4},
    {9374, "kNazn", K::Float, 4},
    {9375, "Mat", K::Float, 4},
});
// Kept apart from kFanHead because the duty columns stand between the two in the file. Only
// kColumns15 and kColumns23 use it; the roof and duct fan lists go from the duty columns straight
// to their dimensions.
constexpr auto kFanIsolators = std::to_array<Field>({
    {9387, "tip_vizol", K::Text, 40},
    {9388, "kol_vizol", K::Float, 4},
});
// The fire dampers' columns up to the section, and after it.
constexpr auto kFireDamperHead = std::to_array<Field>({
    {9372, "MK_STOP", K::Text, 40},
    {9540, "nIsp", K::Float, 4},
    {9541, "nSet", K::Float, 4},
    {9542, "nFire025", K::Float, 4},
    {9543, "nFire05", K::Float, 4},
    {9544, "nFire1", K::Float, 4},
    {9545, "nFire2", K::Float, 4},
    {9546, "To", K::Text, 40},
    {9547, "Мат", K::Float, 4},
    {9548, "nMotor", K::Float, 4},
    {9549, "MK_Motor", K::Text, 80},
    {9550, "Min_Work", K::Float, 4},
    {9551, "Max_Work", K::Float, 4},
    {9552, "Min_Less", K::Float, 4},
    {9553, "Max_Less", K::Float, 4},
    {9554, "m", K::Float, 4},
    {9555, "A", K::Float, 4},
    {9556, "B", K::Float, 4},
});
// Separate from the head so that the round damper's list can put its diameter between them. A
// column added here appears in both fire damper lists.
constexpr auto kFireDamperTail = std::to_array<Field>({
    {9558, "L", K::Float, 4},
    {9559, "L1", K::Float, 4},
    {9560, "price", K::Float, 4},
    {9561, "JPG", K::Text, 255},
});
// The air distributors' chamber, areas, material, flows, chart, mass and price.
constexpr auto kDistributorTail = std::to_array<Field>({
    {9440, "Cam", K::Text, 30},
    {9441, "Smin", K::Double, 8},
    {9442, "Smax", K::Double, 8},
    {9443, "dAr", K::Double, 8},
    {9444, "IdMt", K::Text, 10},
    {9445, "Qmin", K::Double, 8},
    {9446, "Qmin", K::Double, 8},
    {9447, "JPG", K::Text, 255},
    {9332, "m", K::Double, 8},
    {9333, "p", K::Double, 8},
});

// The first column is present in the file but fills no field. The row in kTables that uses this
// list therefore names columns 2 to 8 of the eight, and has to be changed together with it.
constexpr auto kColumns1 = Columns(
    std::to_array<Field>({
        {9338},
        {9318, "s", K::Double, 8},
        {9319, "h", K::Double, 8},
        {9322, "l", K::Double, 8},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Used by two rows of kTables, the 90° and the 45° rectangular bend, so an edit here changes the
// files of both. The radius is stored in l, the field name that kColumns1 uses for the length.
constexpr auto kColumns2 = Columns(
    std::to_array<Field>({
        {9338},
        {9318, "s", K::Double, 8},
        {9319, "h", K::Double, 8},
        {9326, "l", K::Double, 8},
        {9331, "Isp", K::Text, 10},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// The text fields Isp and Mk are 4 wide here, while the rectangular bends have 10 for the same
// legends. Widths belong to this list's own record and cannot be copied from a neighbouring list.
constexpr auto kColumns3 = Columns(
    std::to_array<Field>({
        {9338},
        {9318, "s", K::Double, 8},
        {9319, "h", K::Double, 8},
        {9344, "s2", K::Double, 8},
        {9328, "dR", K::Double, 8},
        {9331, "Isp", K::Text, 4},
        {9329, "Mk", K::Text, 4},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// The two ends of the transition are told apart by the digit in the field name: 9318 and 9319 fill
// s1 and h1, 9343 and 9339 fill s2 and h2. The length goes to dL, not to l as in the straight
// duct.
constexpr auto kColumns4 = Columns(
    std::to_array<Field>({
        {9338},
        {9318, "s1", K::Double, 8},
        {9319, "h1", K::Double, 8},
        {9343, "s2", K::Double, 8},
        {9339, "h2", K::Double, 8},
        {9322, "dL", K::Double, 8},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// One end is rectangular and fills s and h, the other is round and fills d. Nine columns with the
// first unread give the column numbers 2 to 9 in kTables.
constexpr auto kColumns5 = Columns(
    std::to_array<Field>({
        {9338},
        {9318, "s", K::Double, 8},
        {9319, "h", K::Double, 8},
        {9323, "d", K::Double, 8},
        {9322, "dL", K::Double, 8},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// The shortest of the lists whose first column is unread: seven columns, of which 2 to 7 fill
// fields.
constexpr auto kColumns6 = Columns(
    std::to_array<Field>({
        {9338},
        {9323, "d", K::Double, 8},
        {9322, "l", K::Double, 8},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Shared by the 90° and the 45° round bend. The first and fourth columns fill nothing, which is
// why both rows in kTables give "2 3 5 6 7 8". The field names are not those of the round duct:
// the diameter goes to s instead of d, and the sheet thickness to t2 instead of t.
constexpr auto kColumns7 = Columns(
    std::to_array<Field>({
        {9338},
        {9323, "s", K::Double, 8},
        {9327, "dR", K::Double, 8},
        {9331},
        {9329, "Mk", K::Text, 10},
        {9325, "t2", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Ten columns, with the first and the sixth unread, so the row in kTables leaves out 1 and 6. D
// and d are separate fields for the two diameters, and a slip in case would send a value to the
// other one.
constexpr auto kColumns8 = Columns(
    std::to_array<Field>({
        {9338},
        {9323, "D", K::Double, 8},
        {9324, "d", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9346, "S", K::Double, 8},
        {9331},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Two neighbouring columns, the fifth and the sixth, are unread besides the first. The column
// numbers in kTables jump from 4 to 7 for that reason. The thickness goes to t2, as in the round
// bends.
constexpr auto kColumns9 = Columns(
    std::to_array<Field>({
        {9338},
        {9323, "D", K::Double, 8},
        {9324, "d", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9331},
        {9345},
        {9329, "Mk", K::Text, 10},
        {9325, "t2", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Seven columns of its own and ten shared ones make 17. Here the first column is read too, into
// MK, so no column is without a field and the row in kTables has an empty column string.
constexpr auto kColumns10 = Columns(
    std::to_array<Field>({
        {9338, "MK", K::Text, 30},
        {9324, "D", K::Double, 8},
        {9347, "h2", K::Double, 8},
        {9348, "s2", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9349, "Tip", K::Text, 10},
        {9350, "Set", K::Text, 10},
    }),
    kDistributorTail
);
// The drive is a small code in the file, 0 to 2 by its legend, but it is stored as text and not as
// a number. The same holds for the other coded columns of the damper lists up to kColumns12.
constexpr auto kColumns11 = Columns(
    std::to_array<Field>({
        {9338, "MK", K::Text, 40},
        {9318, "s", K::Double, 8},
        {9319, "h", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9351, "Pr", K::Text, 10},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Mk receives the type designation from 9338 here, whereas in the duct part lists a field of the
// same name receives the material number from 9329. A field name has a meaning only within its own
// list.
constexpr auto kColumns12 = Columns(
    std::to_array<Field>({
        {9338, "Mk", K::Text, 40},
        {9323, "s", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9351, "Pr", K::Text, 10},
        {9352, "Con", K::Text, 10},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// The longest list: 4 + 11 + 2 + 26 = 43 columns. After the direction of rotation come seven
// angles for R and the same seven for L, 0, 45, 90, 135, 180, 270 and 315, with no column for 225.
// The number of short signs in the heading in kTables is also 43, so a column added here needs a
// sign there.
constexpr auto kColumns15 = Columns(
    kFanHead,
    kFanDuty,
    kFanIsolators,
    std::to_array<Field>({
        {9389, "Dir_Rot", K::Float, 4},
        {9390, "R_0", K::Float, 4},
        {9391, "R_45", K::Float, 4},
        {9392, "R_90", K::Float, 4},
        {9393, "R_135", K::Float, 4},
        {9394, "R_180", K::Float, 4},
        {9395, "R_270", K::Float, 4},
        {9396, "R_315", K::Float, 4},
        {9397, "L_0", K::Float, 4},
        {9398, "L_45", K::Float, 4},
        {9399, "L_90", K::Float, 4},
        {9400, "L_135", K::Float, 4},
        {9401, "L_180", K::Float, 4},
        {9402, "L_270", K::Float, 4},
        {9403, "L_315", K::Float, 4},
        {9404, "d", K::Float, 4},
        {9405, "s2", K::Float, 4},
        {9406, "h2", K::Float, 4},
        {9407, "h", K::Float, 4},
        {9408, "_H", K::Float, 4},
        {9409, "D", K::Float, 4},
        {9410, "a1", K::Float, 4},
        {9411, "b1", K::Float, 4},
        {9412, "L", K::Float, 4},
        {9413, "price", K::Float, 4},
        {9414, "JPG", K::Text, 255},
    })
);
// The fan number is text of width 40 here. The fans' own lists take theirs from legend 9376, which
// has the same wording, and store it as a Float in N_Vent, so the two are not interchangeable.
constexpr auto kColumns16 = Columns(
    std::to_array<Field>({
        {9338, "MK", K::Text, 40},
        {9318, "s", K::Double, 8},
        {9319, "h", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9320, "Nv", K::Text, 40},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Has one size column where the rectangular insert has two, and the diameter goes into s. Nv is
// only 5 wide here against 40 in kColumns16.
constexpr auto kColumns17 = Columns(
    std::to_array<Field>({
        {9338, "MK", K::Text, 40},
        {9324, "s", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9320, "Nv", K::Text, 5},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// The dimensions use capital field names, S, H, D, R and L, while thickness, mass and price keep
// the small t, m and p. All eleven columns but the first are read, which gives 2 to 11 in kTables.
constexpr auto kColumns18 = Columns(
    std::to_array<Field>({
        {9338},
        {9318, "S", K::Double, 8},
        {9319, "H", K::Double, 8},
        {9323, "D", K::Double, 8},
        {9328, "R", K::Double, 8},
        {9322, "L", K::Double, 8},
        {9331, "Isp", K::Text, 10},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Ten columns, the first and the sixth unread, so the row in kTables lists 2 3 4 5 7 8 9 10.
// Giving the sixth column a field would mean adding 6 to that string.
constexpr auto kColumns19 = Columns(
    std::to_array<Field>({
        {9338},
        {9324, "d", K::Double, 8},
        {9323, "D", K::Double, 8},
        {9328, "L", K::Double, 8},
        {9322, "R", K::Double, 8},
        {9331},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// The offset is an interval kept in two fields: the lower bound from 9341 goes to dR and the upper
// bound from 9342 to dR2. The length follows them in dL.
constexpr auto kColumns20 = Columns(
    std::to_array<Field>({
        {9338},
        {9318, "s", K::Double, 8},
        {9319, "h", K::Double, 8},
        {9341, "dR", K::Double, 8},
        {9342, "dR2", K::Double, 8},
        {9322, "dL", K::Double, 8},
        {9331, "Isp", K::Text, 10},
        {9329, "Mk", K::Text, 10},
        {9325, "t", K::Double, 8},
        {9332, "m", K::Double, 8},
        {9333, "p", K::Double, 8},
    })
);
// Eleven columns of its own and the ten of kDistributorTail make 21. The tail is shared with
// kColumns10, so a change to it alters the files of both kinds of air distributor.
constexpr auto kColumns21 = Columns(
    std::to_array<Field>({
        {9338, "Marka", K::Text, 30},
        {9430, "s", K::Double, 8},
        {9431, "h", K::Double, 8},
        {9432, "s1", K::Double, 8},
        {9433, "h1", K::Double, 8},
        {9434, "s2", K::Double, 8},
        {9435, "h2", K::Double, 8},
        {9436, "dL", K::Double, 8},
        {9437, "Potok", K::Text, 10},
        {9438, "Set", K::Text, 10},
        {9439, "WP", K::Text, 10},
    }),
    kDistributorTail
);
// All 25 columns have legends of their own, 9454 to 9478, and none come from the shared entries.
// Mass and price are therefore 9477 and 9478 here, although their wording equals that of 9332 and
// 9333.
constexpr auto kColumns22 = Columns(
    std::to_array<Field>({
        {9454, "Marka", K::Text, 30},
        {9455, "s1", K::Double, 8},
        {9456, "h1", K::Double, 8},
        {9457, "s2", K::Double, 8},
        {9458, "h2", K::Double, 8},
        {9459, "dL", K::Double, 8},
        {9460, "s3", K::Double, 8},
        {9461, "h3", K::Double, 8},
        {9462, "dR", K::Double, 8},
        {9463, "dR2min", K::Double, 8},
        {9464, "dR2max", K::Double, 8},
        {9465, "Isp1", K::Text, 5},
        {9466, "Isp2", K::Text, 5},
        {9467, "Isp3", K::Text, 5},
        {9468, "Qmin", K::Double, 8},
        {9469, "Qmin", K::Double, 8},
        {9470, "JPG_P1", K::Text, 50},
        {9471, "JPG_V1", K::Text, 50},
        {9472, "JPG_P2", K::Text, 50},
        {9473, "JPG_V2", K::Text, 50},
        {9474, "JPG_P3", K::Text, 50},
        {9475, "JPG_V3", K::Text, 50},
        {9476, "idMarka", K::Text, 5},
        {9477, "m", K::Double, 8},
        {9478, "p", K::Double, 8},
    })
);
// The first 17 columns, 4 + 11 + 2, are the same as in the radial fan's list. Only the six
// dimension, price and chart columns after them differ, which makes 23.
constexpr auto kColumns23 = Columns(
    kFanHead,
    kFanDuty,
    kFanIsolators,
    std::to_array<Field>({
        {9485, "H", K::Float, 4},
        {9486, "D", K::Float, 4},
        {9487, "L", K::Float, 4},
        {9488, "B", K::Float, 4},
        {9489, "price", K::Float, 4},
        {9490, "JPG", K::Text, 255},
    })
);
// Cannot start with kFanHead, because two of the same legends go to other fields: 9373 fills kNazn
// and 9374 fills Vbros, where the radial and axial fans have kIsp and kNazn. Without isolators the
// list comes to 4 + 11 + 9 = 24 columns.
constexpr auto kColumns24 = Columns(
    std::to_array<Field>({
        {9372, "MK_VENT", K::Text, 40},
        {9373, "kNazn", K::Float, 4},
        {9374, "Vbros", K::Float, 4},
        {9375, "Mat", K::Float, 4},
    }),
    kFanDuty,
    std::to_array<Field>({
        {9495, "H", K::Float, 4},
        {9496, "H2", K::Float, 4},
        {9497, "H1", K::Float, 4},
        {9498, "D", K::Float, 4},
        {9499, "D1", K::Float, 4},
        {9500, "D2", K::Float, 4},
        {9501, "d", K::Float, 4},
        {9502, "price", K::Float, 4},
        {9503, "JPG", K::Text, 255},
    })
);
// Legend numbers do not rise here: 9508 stands before 9375, and the section sides use the general
// 9318 and 9319 among the fan legends. The position in the list decides the order in the file. The
// list has 4 + 11 + 5 = 20 columns.
constexpr auto kColumns25 = Columns(
    std::to_array<Field>({
        {9372, "MK_VENT", K::Text, 40},
        {9374, "kNazn", K::Float, 4},
        {9508, "Orient", K::Float, 4},
        {9375, "Mat", K::Float, 4},
    }),
    kFanDuty,
    std::to_array<Field>({
        {9509, "L", K::Float, 4},
        {9318, "A", K::Float, 4},
        {9319, "B", K::Float, 4},
        {9520, "price", K::Float, 4},
        {9521, "JPG", K::Text, 255},
    })
);
// Has the mounting surface, 9507, which the rectangular duct fan does not, so everything from
// Orient on stands one place further: N_Vent is the sixth column here and the fifth in kColumns25.
// In all there are 5 + 11 + 10 = 26 columns.
constexpr auto kColumns26 = Columns(
    std::to_array<Field>({
        {9372, "MK_VENT", K::Text, 40},
        {9374, "kNazn", K::Float, 4},
        {9507, "Set", K::Float, 4},
        {9508, "Orient", K::Float, 4},
        {9375, "Mat", K::Float, 4},
    }),
    kFanDuty,
    std::to_array<Field>({
        {9509, "L", K::Float, 4},
        {9510, "L1", K::Float, 4},
        {9511, "L2", K::Float, 4},
        {9512, "L3", K::Float, 4},
        {9513, "L4", K::Float, 4},
        {9514, "d", K::Float, 4},
        {9515, "D", K::Float, 4},
        {9516, "A", K::Float, 4},
        {9517, "price", K::Float, 4},
        {9518, "JPG", K::Text, 255},
    })
);
// The two parts follow each other directly, 18 + 4 = 22 columns, so L is the nineteenth.
constexpr auto kColumns27 = Columns(
    kFireDamperHead,
    kFireDamperTail
);
// The diameter is put in as the nineteenth column, which moves L to the twentieth and makes the
// list one longer than the rectangular one. The section sides A and B remain, because they belong
// to the shared head.
constexpr auto kColumns28 = Columns(
    kFireDamperHead,
    std::to_array<Field>({
        {9557, "D", K::Float, 4},
    }),
    kFireDamperTail
);
// The numbers are Float except the price, which is a Double of width 8. A reader has to go by the
// kind and width of each column and cannot assume one number type for the whole list.
constexpr auto kColumns29 = Columns(
    std::to_array<Field>({
        {9596, "MK", K::Text, 40},
        {9597, "IspNaz", K::Text, 4},
        {9598, "IspKon", K::Text, 4},
        {9599, "IdMt", K::Text, 4},
        {9600, "M", K::Float, 4},
        {9601, "Qmin", K::Float, 4},
        {9602, "Qmin", K::Float, 4},
        {9603, "dL", K::Float, 4},
        {9604, "dL2", K::Float, 4},
        {9605, "s", K::Float, 4},
        {9606, "h", K::Float, 4},
        {9607, "s3", K::Float, 4},
        {9608, "h3", K::Float, 4},
        {9609, "dAr", K::Float, 4},
        {9610, "p", K::Double, 8},
        {9611, "JPG", K::Text, 255},
    })
);
// Differs from the rectangular silencer by one added column, Isp from 9618, and by the missing h
// and h3, since a round section has a single size in s and s3. That gives 16 + 1 - 2 = 15 columns.
// The price is a Double here too.
constexpr auto kColumns30 = Columns(
    std::to_array<Field>({
        {9615, "MK", K::Text, 40},
        {9616, "IspNaz", K::Text, 4},
        {9617, "IspKon", K::Text, 4},
        {9618, "Isp", K::Text, 4},
        {9619, "IdMt", K::Text, 4},
        {9620, "M", K::Float, 4},
        {9621, "Qmin", K::Float, 4},
        {9622, "Qmin", K::Float, 4},
        {9623, "dL", K::Float, 4},
        {9624, "dL2", K::Float, 4},
        {9625, "s", K::Float, 4},
        {9626, "s3", K::Float, 4},
        {9627, "dAr", K::Float, 4},
        {9628, "p", K::Double, 8},
        {9629, "JPG", K::Text, 255},
    })
);

// Rows stand in the order of the element type numbers, because ListTableOf picks them by position
// and does not compare the type in the row; a new row cannot be slipped in without matching
// numbers. The digit string gives the one-based numbers of the columns that fill a field, and is
// empty where all of them do. The number and text after it go together: 0 with a null pointer, or
// a number with a heading of short signs. The column arrays are static, so they outlive any use of
// a row.
constexpr ListTable kTables[] = {
    {types::kRectDuct, "Прямой воздуховод прямоугольного сечения", "2 3 4 5 6 7 8 ", 0, nullptr, kColumns1},
    {types::kRectBend90, "Отвод на 90° прямоугольного сечения", "2 3 4 5 6 7 8 9", 0, nullptr, kColumns2},
    {types::kRectTee, "Тройник прямоугольного сечения", "2 3 4 5 6 7 8 9 10", 0, nullptr, kColumns3},
    {types::kRectTransition, "Переход с прямоугольного сечения на прямоугольное", "2 3 4 5 6 7 8 9 10", 0, nullptr, kColumns4},
    {types::kCirRectTransition, "Переход с прямоугольного сечения на круглое", "2 3 4 5 6 7 8 9", 0, nullptr, kColumns5},
    {types::kRoundDuct, "Прямой воздуховод круглого сечения", "2 3 4 5 6 7", 0, nullptr, kColumns6},
    {types::kRoundBend90, "Отвод на 90° круглого сечения", "2 3 5 6 7 8", 0, nullptr, kColumns7},
    {types::kRoundTee, "Тройник круглого сечения", "2 3 4 5 7 8 9 10", 0, nullptr, kColumns8},
    {types::kCirCirTransition, "Переход с круглого сечения на круглое", "2 3 4 7 8 9 10", 0, nullptr, kColumns9},
    {types::kDiffuser, "Воздухораспределитель. Плафон", "", 0, nullptr, kColumns10},
    {types::kRectDamper, "Клапан воздушный регулирующий прямоугольного сечения", "", 0, nullptr, kColumns11},
    {types::kRoundDamper, "Клапан воздушный регулирующий круглого сечения", "", 0, nullptr, kColumns12},
    {types::kRectBend45, "Отвод на 45°прямоугольного сечения", "2 3 4 5 6 7 8 9", 0, nullptr, kColumns2},
    {types::kRoundBend45, "Отвод на 45° круглого сечения", "2 3 5 6 7 8", 0, nullptr, kColumns7},
    {types::kRadialFan, "Вентилятор радиальный", "", 9415, "O КИ ИН IDm Nv КЛ t0 ОЭ P n МинП МакП МинД МакД М ТВ КВ DR r_0 r_45 r_90 r_135 r_180 r_270 r_315 l_0 l_45 l_90 l_135 l_180 l_270 l_315 d a1 a2 h1 H D A l L Ц jpg", kColumns15},
    {types::kFlexRect, "Вставка гибкая прямоугольного сечения", "", 0, nullptr, kColumns16},
    {types::kFlexRound, "Вставка гибкая круглого сечения", "", 0, nullptr, kColumns17},
    {types::kRectCutIn, "Врезка прямоугольного сечения", "2 3 4 5 6 7 8 9 10 11", 0, nullptr, kColumns18},
    {types::kRoundCutIn, "Врезка круглого сечения", "2 3 4 5 7 8 9 10", 0, nullptr, kColumns19},
    {types::kSBend, "S-образный отвод (утка) прямоугольного сечения", "2 3 4 5 6 7 8 9 10 11", 0, nullptr, kColumns20},
    {types::kGrille, "Воздухораспределитель. Решетка", "", 9448, "O     A     B     D     C     L     H     l     n     a     s    Mk    Smin  Smax  IDм   Qmin   Qmax  jpg", kColumns21},
    {types::kChamber, "Расширительная камера", "", 9479, "O    D/A    B   d/a    b     L     С    Н     R   Rmin  Rmax  isp1  isp2  isp3  Qmin  Qmax  aerV1  aerP1  aerV2  aerP2   aerV3  aerP3  ID   M   Ц", kColumns22},
    {types::kAxialFan, "Вентилятор осевой", "", 9491, "O   КИ   ИН   IDm  Nv   КЛ   t0   ОЭ   P   n   МинП   МакП   МинД   МакД   М   ТВ   КВ    L    D    H    B    Ц   jpg", kColumns23},
    {types::kRoofFan, "Вентилятор крышный", "", 9504, "O   КИ   ИН   IDm   Nv   КЛ   t0   ОЭ   P   n   МинП   МакП   МинД   МакД   М     H   H2   H1   D   D1   D2   d    Ц   jpg", kColumns24},
    {types::kDuctFan, "Вентилятор канальный прямоугольного сечения", "", 9522, "O   ИН    У   IDm   Nv   КЛ   t0   ОЭ   P   n   МинП   МакП   МинД   МакД   М    L   A    В   Ц   jpg", kColumns25},
    {types::kRoundDuctFan, "Вентилятор канальный круглого сечения", "", 9519, "O   ИН   П   У  IDm   Nv   КЛ   t0   ОЭ   P   n   МинП   МакП   МинД   МакД   М    L    L1   L2   L3   L4   d    D    A   Ц   jpg", kColumns26},
    {types::kRectFireDamper, "Клапан огнезадерживающий прямоугольного сечения", "", 9562, "O   ИН    У  lim_1/4 lim_1/2 lim_1 lim_2  t0  IDm   Dr   CD   Qmin  Qmax  Pmin  Pmax   М    A    В    D    L    L1   Ц   jpg", kColumns27},
    {types::kRoundFireDamper, "Клапан огнезадерживающий круглого сечения", "", 9562, "O   ИН    У  lim_1/4 lim_1/2 lim_1 lim_2  t0  IDm   Dr   CD   Qmin  Qmax  Pmin  Pmax   М    A    В    D    L    L1   Ц   jpg", kColumns28},
    {types::kRectSilencer, "Шумоглушитель прямоугольного сечения", "", 9612, "O       ИН     ИК    IDм    М  Qmin Qmax L    L1    A     B    A1   B1  Sсвсч  Ц    jpg", kColumns29},
    {types::kRoundSilencer, "Шумоглушитель круглого сечения", "", 9630, "O      ИН     ИК   ПИ  IDм    М  Qmin Qmax L    L1    d     D    Sсвсч  Ц    jpg", kColumns30},
};

}  // namespace

// Returns a reference into the constant table, so nothing is copied and the caller may keep the
// result for as long as the program runs.
const ListTable& ListTableOf(int type) {
  // Both bounds are inclusive and are checked before the subtraction, so a type below the first
  // one cannot become a negative index. The type arrives as a plain int, and the message carries
  // its value to show which number was asked for. For this check to cover the table,
  // kListTypeCount has to be the number of the last type and must change when a row is added.
  if (type < types::kFirstType || type > kListTypeCount)
    throw std::out_of_range("no list file for element type " + std::to_string(type));
  // The first type maps to index 0, and a type 14 above it reads index 14, the radial fan's row.
  return kTables[type - types::kFirstType];
}

}  // namespace vent::files
