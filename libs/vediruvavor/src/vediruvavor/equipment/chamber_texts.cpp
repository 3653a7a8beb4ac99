/*
 * Finds a chamber's dialog text by its numeric id in a fixed map.
 */
#include "vediruvavor/equipment/chamber_texts.h"

#include <unordered_map>

namespace vent::equip {

const char* ChamberText(int id) {
  // Being static, the map is filled on the first call and kept. The returned pointers refer to
  // string literals, so they stay valid and must not be freed.
  static const std::unordered_map<int, const char*> table = {
      {kTextBack, "сзади"},
      {kTextSide, "слева или справа"},
      {kTextTop, "сверху или снизу"},
      {kTextInletWidth, "Ширина, воздуховод, вх., A, мм"},
      {kTextInletHeight, "Высота, воздуховод, вх., B, мм"},
      {kTextInletDiameter, "Диаметр, воздуховод, вх., D, мм"},
      {kTextOutletWidth, "Ширина, воздуховод, вых., a, мм"},
      {kTextOutletHeight, "Высота, воздуховод, вых., b, мм"},
      {kTextOutletDiameter, "Диаметр, воздуховод, вых., d, мм"},
      {kTextBodyLength, "Длина, корпус, L, мм"},
      {kTextBodyWidth, "Ширина, корпус, C, мм"},
      {kTextBodyHeight, "Высота, корпус, H, мм"},
      {kTextNoChamber, "Не найдена расширительная камера заданного исполнения!"},
      {kTextBodyMaterial, "Материал корпуса"},
      {kTextChamberMass, "Масса, m, кг"},
      {kTextForOneChamber, "для одной расширительной камеры"},
      {kTextChamberFlow, "Расход воздуха, Q, м3/ч"},
      {kTextClosestFlowRange, "Ближайший диапазон значений по расходу воздуха"},
      {kTextChangeChoice, "Изменить условия выбора!"},
  };
  // An id that is declared in the header but has no entry above also gives nullptr, so a caller
  // has to check before making a string of the result.
  const auto it = table.find(id);
  return it != table.end() ? it->second : nullptr;
}

}  // namespace vent::equip
