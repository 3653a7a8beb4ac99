/*
 * Holds the fixed table of estimate groups and the rules that choose a group for a duct. The group
 * number is the index into the table, so the header's constants and the order of the rows must
 * change together. DuctGroup turns a material into such a number, HeadingGroup folds the duct
 * groups onto the one whose heading they share, and the prefix functions serve the two groups that
 * mix several materials.
 */
#include "vediruvavor/estimate/estimate_groups.h"

#include <array>

namespace vent::estimate {
namespace {

constexpr const char* kRoundHeading =
    "Воздуховод круглого сечения#  #0#0#Изготовитель, Диаметр и высота установки#*";
constexpr const char* kRectHeading =
    "Воздуховод прямоугольного сечения#  #0#0#Изготовитель, Периметр и высота установки#*";
constexpr const char* kPieces = "шт";
constexpr const char* kSquareMetres = "м2";

// Isolators and inserts carry the same code but remain separate groups with their own headings. A
// missing row would leave null pointers at the end, which the list would then turn into strings.
constexpr std::array<Group, kGroupCount> kGroups = {{
    {"31020001", "Вентилятор#  #0#0#Изготовитель,Конструкция и способ установки#*", kPieces, ""},
    {"31130003", "Виброизолятор#  #0#0#Изготовитель,Тип#*", kPieces, ""},
    {"31130003", "Вставка гибкая#  #0#0#Изготовитель,Тип и номер вентилятора#*", kPieces, ""},
    {"31040001", kRoundHeading, kSquareMetres, ""},
    {"31040002", kRoundHeading, kSquareMetres, ""},
    {"31040003", kRoundHeading, kSquareMetres, ""},
    {"00000000", kRoundHeading, kSquareMetres,
     "вентиляция и кондиционирование воздуха, воздуховоды круглого сечения, нетиповой материал"},
    {"31040005", kRectHeading, kSquareMetres, ""},
    {"31040006", kRectHeading, kSquareMetres, ""},
    {"31040007", kRectHeading, kSquareMetres, ""},
    {"00000000", kRectHeading, kSquareMetres,
     "вентиляция и кондиционирование воздуха, воздуховоды прямоугольного сечения, нетиповой материал"},
    {"31090001", "Заслонка,клапан воздушный регулирующий#  #0#0#Изготовитель,Тип и высота установки#*", kPieces, ""},
    {"31060001", "Воздухораспределитель#  #0#0#Изготовитель,Тип и высота установки#*", kPieces, ""},
    {"31070001", "Воздухораспределитель.Решетка#  #0#0#Изготовитель,Тип и высота установки#*", kPieces, ""},
    {"3107XXXX", "Шумоглушитель#  #0#0#Изготовитель,Тип и высота установки#*", kPieces, ""},
    {"", "", "", ""},  // never holds rows
}};

}  // namespace

// A number outside the table, negative ones included, throws std::out_of_range. The table is
// static, so the reference stays valid.
const Group& GroupOf(int group) { return kGroups.at(static_cast<std::size_t>(group)); }

int HeadingGroup(int group) {
  // Relies on the four groups of a kind being consecutive: 5 gives 3, 9 gives 7, and 12 stays 12.
  if (group >= kFirstRoundDuct && group <= kRoundDuctOther) return kFirstRoundDuct;
  if (group >= kFirstRectDuct && group <= kRectDuctOther) return kFirstRectDuct;
  return group;
}

int DuctGroup(int materialId, bool rectangular) {
  const int first = rectangular ? kFirstRectDuct : kFirstRoundDuct;
  switch (materialId) {
    case 1:
    case 2:
    case 15:
      return first;
    case 3:
      return first + 1;
    case 13:
      return first + 2;
    // Any other id lands in the non-typical group: material 7 gives 6 for round and 10 for
    // rectangular ducts.
    default:
      return first + 3;
  }
}

std::string MaterialPrefix(int materialId) {
  std::string prefix = std::to_string(materialId) + "0";
  if (materialId < 10) prefix += "0";
  return prefix;
}

bool HasMaterialPrefix(int group) { return group == kRoundDuctOther || group == kRectDuctOther; }

}  // namespace vent::estimate
