/*
 * Holds the supports' texts in one map keyed by the ids of support_ids.h: designation formats,
 * part names, hole notes and grid captions. The map is built once inside SupportStrings and handed
 * out by reference.
 */
#include "ziru/supports/support_ids.h"

namespace ziru {

// Some texts are printf formats, so a change to a conversion must go together with the arguments
// passed for that id: %s needs a C string, %g a double. The id alone does not tell a format from a
// plain text.
const std::map<int, std::string>& SupportStrings() {
  // A local static is built on the first call, so static initialisers in other sources can call
  // this without depending on their order. Two entries with the same id would compile, but the map
  // would keep just one of them.
  static const std::map<int, std::string> table{
      {ids::kSupportSpcFormat, "%s"},
      {ids::kSupportGridDesignation, "    Обозначение    "},
      {ids::kSupportGridLength, "Длина опоры, мм"},
      {ids::kSupportGridHeight, "Высота опоры, мм"},
      {ids::kSupportGridWidth, "Ширина опоры, мм"},
      {ids::kSaddle427, "3283-427-%s-00-XX"},
      {ids::kSaddle427Slotted, "3283-427-%s-00-01-XX"},
      {ids::kFourHoles, "4 отв."},
      {ids::kTwoHoles, "2 отв."},
      {ids::kSaddle428, "3283-428-%s-XX"},
      {ids::kSaddleSheet, "3283-429-%s-XX"},
      {ids::kSaddleSheetName, "Лист опорный"},
      {ids::kSupportName, "Опора"},
      {ids::kSaddleName427, "Опоры горизонтальных аппаратов 3283-427-84"},
      {ids::kSaddleName428, "Опоры горизонтальных аппаратов 3283-428-84"},
      {ids::kTwoThreaded, "2 отв. M"},
      {ids::kFourThreaded, "4 отв. M"},
      {ids::kOst2091, "ОСТ 26-2091-93"},
      // "СтЗпс4" is written with a Cyrillic "З", as the standard's table has it.
      {ids::kOst2091Sheet1, "-СтЗпс4 ОСТ 26-2091-93"},
      {ids::kOst2091Sheet23, "-16ГС ОСТ 26-2091-93"},
      {ids::kSupport338, "3400-338-%g-XX"},
      {ids::kLug438, "3283-438-%g-XX"},
      {ids::kLug439, "3283-439-%g-XX"},
      {ids::kLugName, "Опора"},
      {ids::kOverlayName, "Лист накладной"},
      {ids::kOverlay440, "3283-440-%g-%g-XX"},
      {ids::kOverlay440v2, "3283-440-%g-%g-01-XX"},
      {ids::kOverlay441, "3283-441-%g-%g-XX"},
      {ids::kOverlay441v2, "3283-441-%g-%g-01-XX"},
      {ids::kThreeHoles, "3 отв."},
      {ids::kGridBaseThick, "Толщина основания, мм"},
      {ids::kGridRibThick, "Толщина ребра, мм"},
      {ids::kGridRibGap, "Расстояние между ребрами, мм"},
      {ids::kGridRibLength, "Длина ребра, мм"},
      {ids::kGridHoleD, "Диаметр болтового отверстия, мм"},
      {ids::kGridThreadD, "Диаметр резбового отверстия, мм"},
      {ids::kGridHoleOffset, "Расстояние от торца основания до оси отверстия, мм"},
      {ids::kGridThreadOffset, "Расстояние от торца основания до оси резбового отверстия, мм"},
      {ids::kGridLugLength, "Длина лапы, мм"},
      {ids::kGridLugHeight, "Высота лапы, мм"},
      {ids::kGridLugWidth, "Ширина лапы, мм"},
      {ids::kGridSheetHeight, "Высота листа, мм"},
      {ids::kGridSheetWidth, "Ширина листа, мм"},
      {ids::kGridSheetMass, "Масса листа, кг"},
      // "лaпы" has a Latin "a", as the grid has always shown it.
      {ids::kGridLugMass, "Масса лaпы, кг"},
      {ids::kGridSheetHoleOffset, "Расстояние от торца листа до оси отверстия, мм"},
  };
  // The reference stays valid until static objects are destroyed at exit. The map is const, so
  // operator[] is not available: use find or at, and at throws for an unknown id.
  return table;
}

}  // namespace ziru
