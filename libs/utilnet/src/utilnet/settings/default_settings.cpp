// The built-in tree: five sections with their 41 systems, layers, display styles, specification
// styles and element libraries.

#include <array>
#include <span>

#include "utilnet/settings/lib_param.h"

namespace utilnet {
namespace {

// One built-in system. SetDefaults cuts the system code out of the name, so the text before " - "
// also ends up in the pipe layer's name.
struct SystemRow {
  const char* name;
  int orderNumber;
  int layer;
  int colour;
};

// One library file and the element kind whose list receives it. The name starts with a backslash
// because it is appended to the folder as it stands.
struct LibraryRow {
  int kind;
  const char* name;
};

// One built-in section. The numbers in specStyles are looked up in kSpecStyles, and a number
// missing there adds nothing. The systems span only points at its table, so that table has to have
// static lifetime.
struct SectionRow {
  const char* name;
  int elementLayer;
  const char* elementLayerName;
  int annotationLayer;
  const char* annotationLayerName;
  std::array<int, 3> specStyles;
  std::span<const SystemRow> systems;
  bool gasLibraries;
};

// Row order becomes the order of the section's systems. A new section has curSystem 0, so the
// first row is the one selected at the start.
constexpr SystemRow kTechnology[] = {
    {"Т5 - Трубопровод горячей воды (технологический), подающий", 150, 225, 32896},
    {"Т6 - Трубопровод горячей воды (технологический), обратный", 160, 230, 8421376},
    {"Т7 - Паропровод", 170, 235, 33023},
    {"Т8 - Конденсатопровод", 180, 240, 16711935},
};

// The codes Т3 and Т4 occur in kWater as well, under other names, order numbers and layers, so a
// code alone does not identify a system.
constexpr SystemRow kHeating[] = {
    {"Т0 - Теплопровод (общее назначение)", 100, 200, 150},
    {"Т1 - Трубопровод горячей воды (отопление), подающий", 110, 205, 32896},
    {"Т2 - Трубопровод горячей воды (отопление), обратный", 120, 210, 8421376},
    {"Т3 - Трубопровод горячей воды (горячее водоснабжение), подающий", 130, 215, 32896},
    {"Т4 - Трубопровод горячей воды (горячее водоснабжение), обратный", 140, 220, 8421376},
};

// Order numbers may repeat between sections: 400 to 460 are used here and in kGas. Layer numbers
// do not repeat across the five tables, nor do they meet the element and annotation layers of
// kSections.
constexpr SystemRow kSewerage[] = {
    {"К0 - Канализация (общее назначение)", 400, 250, 3289700},
    {"К1 - Канализация бытовая", 410, 255, 3289700},
    {"К2 - Канализация дождевая", 420, 260, 3289700},
    {"К3 - Канализация производственная (общее назначение)", 430, 265, 3289700},
    {"К4 - Канализация производственная механически загрязнённых вод", 440, 270, 3289700},
    {"К5 - Канализация производственная иловая", 450, 275, 3289700},
    {"К6 - Канализация производственная шламосодержащих вод", 460, 280, 3289700},
    {"К7 - Канализация производственная химически загрязнённых вод", 470, 285, 3289700},
    {"К8 - Канализация производственная кислых вод", 480, 290, 3289700},
    {"К9 - Канализация производственная щелочных вод", 490, 295, 3289700},
    {"К10 - Канализация производственная кислотощелочных вод", 500, 300, 3289700},
    {"К11 - Канализация производственная циансодержащих вод", 510, 305, 3289700},
    {"К12 - Канализация производственная хромосодержащих вод", 520, 310, 3289700},
};

// Т3 and Т4 stand last although their order numbers, 220 and 230, fall between those of В1 and В2.
// Position in the list and orderNumber are independent, so sorting these rows would change the
// indexes that curSystem refers to.
constexpr SystemRow kWater[] = {
    {"В0 - Водопровод (общее назначение)", 200, 320, 16711680},
    {"В1 - Водопровод хозяйственно-питьевой", 210, 325, 16711680},
    {"В2 - Водопровод противопожарный", 240, 340, 150},
    {"В3 - Водопровод производственный (общее назначение)", 250, 345, 16711680},
    {"В4 - Водопровод производственный оборотной воды, подающий", 260, 350, 16711680},
    {"В5 - Водопровод производственный оборотной воды, обратный", 270, 355, 10485760},
    {"В6 - Водопровод производственный умягчённой воды", 280, 360, 16711680},
    {"В7 - Водопровод производственный речной воды", 290, 365, 12500480},
    {"В8 - Водопровод производственный речной осветлённой воды", 300, 370, 12500480},
    {"В9 - Водопровод производственный подземной воды", 310, 375, 12500480},
    {"Т3 - Теплопровод горячего водоснабжения, подающий", 220, 330, 32896},
    {"Т4 - Теплопровод горячего водоснабжения, обратный", 230, 335, 8421376},
};

constexpr SystemRow kGas[] = {
    {"Г0 - Газопровод (общее назначение)", 400, 400, 55295},
    {"Г1 - Газопровод низкого давления", 410, 405, 55295},
    {"Г2 - Газопровод среднего давления", 420, 410, 55295},
    {"Г3 - Газопровод высокого давления (до 0,6 МПа)", 430, 415, 55295},
    {"Г4 - Газопровод высокого давления (более 0,6 МПа)", 440, 420, 55295},
    {"Г5 - Газопровод продувочный", 450, 425, 55295},
    {"Г6 - Трубопровод на разрежение", 460, 430, 55295},
};

// Row order gives the sections their indexes in an empty tree, which curPart selects by. Each row
// lists the general style 700 first, then two of its own field; the two ВК sections share 702 and
// 712.
const SectionRow kSections[] = {
    {"Технология (ТХ)", 451, "ТХ-элементы", 452, "ТХ-оформление", {700, 704, 714}, kTechnology, false},
    {"Отопление (ОВ)", 201, "ОВ(отопление)-элементы", 202, "ОВ(отопление)-оформление", {700, 701, 711}, kHeating,
     false},
    {"Канализация (ВК)", 251, "ВК(канализ)-элементы", 252, "ВК(канализ)-оформление", {700, 702, 712}, kSewerage,
     false},
    {"Водоснабжение (ВК)", 321, "ВК(вода)-элементы", 322, "ВК(вода)-оформление", {700, 702, 712}, kWater, false},
    {"Газоснабжение (ГС)", 401, "ГС-элементы", 402, "ГС-оформление", {700, 703, 713}, kGas, true},
};

// The order here does not reach the sections, which follow the numbers in their own row. The digit
// that opens each name is plain text and is not read by SetDefaults.
constexpr struct {
  int number;
  const char* name;
} kSpecStyles[] = {
    {700, "0 Спецификация оборудования (ГОСТ 21.101-97 Ф7)"},
    {701, "1 Спецификация ОВ. ГОСТ 21.101-97 Ф7"},
    {711, "2 Спецификация оборудования, изделий и материалов, ОВ. ГОСТ 21.110-95 Ф1"},
    {702, "3 Спецификация ВК. ГОСТ 21.101-97 Ф7"},
    {712, "4 Спецификация оборудования, изделий и материалов, ВК. ГОСТ 21.110-95 Ф1"},
    {703, "5 Спецификация ГСВ. ГОСТ 21.101-97 Ф7"},
    {713, "6 Спецификация оборудования, изделий и материалов, ГСВ. ГОСТ 21.110-95 Ф1"},
    {704, "7 Спецификация ТХ. ГОСТ 21.101-97 Ф7"},
    {714, "8 Спецификация оборудования, изделий и материалов, ТХ. ГОСТ 21.110-95 Ф1"},
};

// Rows of one kind keep their relative order in that kind's list; rows whose file is not in the
// folder are left out, so list positions can differ between installations.
constexpr LibraryRow kStandardLibraries[] = {
    {kSegmentKind, "\\01 Трубы\\Трубы ГОСТ 10704-91.lfr"},
    {kFittingKind, "\\02 Трубопроводная арматура\\Задвижки.lfr"},
    {kFittingKind, "\\02 Трубопроводная арматура\\Краны шаровые.lfr"},
    {kFittingKind, "\\02 Трубопроводная арматура\\Вентили.lfr"},
    {kFittingKind, "\\02 Трубопроводная арматура\\Обратные клапаны.lfr"},
    {kFittingKind, "\\02 Трубопроводная арматура\\Предохранительные клапаны.lfr"},
    {kEquipmentKind, "\\03 Оборудование\\Насосное оборудование.lfr"},
    {kEquipmentKind, "\\03 Оборудование\\Резервуары.lfr"},
    {kEquipmentKind, "\\03 Оборудование\\Фильтры.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Заглушки ГОСТ 17379-2001.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Отводы ГОСТ 17375-2001.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Отводы ГОСТ 22793-83.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Переходы ГОСТ 22826-83.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Переходы ГОСТ 17378-2001.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Тройники ГОСТ 17376-2001.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Фланцы ГОСТ 12820-80.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Фланцы ГОСТ 12821-80.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Фланцы ГОСТ 12822-80.lfr"},
    {kOtherKind, "\\05 Прочие элементы\\Прокладки ГОСТ 15180-86.lfr"},
    {kOtherKind, "\\06 Условные графические обозначения\\Элементы санитарно-технических систем.lfr"},
};

// The gas-supply list spells three names without the blank after "ГОСТ".
constexpr LibraryRow kGasLibraries[] = {
    {kSegmentKind, "\\01 Трубы\\Трубы ГОСТ 10704-91.lfr"},
    {kFittingKind, "\\02 Трубопроводная арматура\\Задвижки.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Заглушки ГОСТ17379-2001.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Отводы ГОСТ 17375-2001.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Отводы ГОСТ 22793-83.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Переходы ГОСТ 22826-83.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Переходы ГОСТ 17378-2001.lfr"},
    {kPartKind, "\\04 Детали трубопроводов\\Тройники ГОСТ17376-2001.lfr"},
    {kOtherKind, "\\05 Прочие элементы\\Прокладки ГОСТ15180-86.lfr"},
};

// Compared with the whole system name, so it has to match the Т8 row of kTechnology to the letter;
// otherwise that system silently keeps the ordinary single-line style.
constexpr const char* kCondensateSystem = "Т8 - Конденсатопровод";
constexpr int kCondensateSingleLine = 315;
constexpr double kRiserDiameter = 5.0;

// Distributes the rows over the per-kind lists. What gets stored is the name without the folder,
// so the lists stay valid when the library folder moves.
void AddLibraries(CPartLibs& libs, std::span<const LibraryRow> rows, const std::string& folder) {
  for (const auto& row : rows) CPartLibs::AddIfExists(libs.GetLibs(row.kind), folder, row.name);
}

// The system code is the part of the name before " - ".
std::string SystemCode(const std::string& name) {
  // "К10 - Канализация производственная кислотощелочных вод" gives "К10". The first separator
  // counts, and a name without one is its own code.
  const auto dash = name.find(" - ");
  return dash == std::string::npos ? name : name.substr(0, dash);
}

}  // namespace

// Appends to whatever the lists hold and does not look for duplicates, so a second call on the
// same object would enter each file again.
void CPartLibs::SetDefaultLibs(const std::string& folder) { AddLibraries(*this, kStandardLibraries, folder); }

// Builds each section from its row and appends it to parts without clearing, so a caller wanting
// just the built-in tree starts with parts empty. libProp.libFolder has to be set beforehand,
// because the library files are looked for there.
void CLibParam::SetDefaults() {
  const CDisplayStyle designed(300, 301, 310);
  const CDisplayStyle existing(300, 302, 314);
  const CDisplayStyle hidden(300, 303, 315);
  const CDisplayStyle dismantled(304, 302, 316);
  std::vector<CSpecStyle> specStyles;
  for (const auto& s : kSpecStyles) specStyles.emplace_back(s.number, s.name);

  for (const SectionRow& row : kSections) {
    const CLayerProp elementLayer(row.elementLayer, 0, row.elementLayerName);
    const CLayerProp annotationLayer(row.annotationLayer, 0, row.annotationLayerName);
    CPart part;
    for (const SystemRow& system : row.systems) {
      // A copy for each system, so the condensate line's special style does not leak into the
      // systems that follow.
      CDisplayStyle own = designed;
      if (std::string(system.name) == kCondensateSystem) own.singleLineStyle = kCondensateSingleLine;
      const CSysStyles styles(own, existing, hidden, dismantled, kRiserDiameter);
      const std::string code = SystemCode(system.name);
      // The first kTechnology row gives pipe layer 225 named "Т5-трубы" with colour 32896. The
      // element and annotation layers are the same for all systems of the section.
      const CSysLayers layers(CLayerProp(system.layer, system.colour, code + "-трубы"), elementLayer,
                              annotationLayer);
      // The code with a dot is passed next to the full name, "Т5." for the first kTechnology row.
      const CSysCommon common(system.name, code + ".", "", system.orderNumber, false, 0);
      part.systems.emplace_back(common, layers, styles);
    }
    // The outer loop runs over the section's own numbers to keep their order: heating gets 700,
    // 701, 711, although 711 and 702 are neighbours in kSpecStyles.
    for (int number : row.specStyles) {
      for (const auto& s : specStyles) {
        if (s.number == number) part.common.specStyles.push_back(s);
      }
    }
    if (row.gasLibraries) {
      AddLibraries(part.libs, kGasLibraries, libProp.libFolder);
    } else {
      part.libs.SetDefaultLibs(libProp.libFolder);
    }
    parts.push_back(std::move(part));
    // Set through parts.back() because part has been moved from and must not be relied on any
    // more.
    parts.back().common.name = row.name;
  }
}

}  // namespace utilnet
