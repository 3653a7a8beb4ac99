#include "supports/support_ids.h"

namespace ziru {

const std::map<int, std::string>& SupportStrings() {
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
  };
  return table;
}

}  // namespace ziru
