/*
 * Gives the captions of the valves' grids by string id, from one map keyed by the column bases in
 * valve_ids.h plus an offset. The lookup has no side effects beyond building the map on the first
 * call, and an id without an entry yields an empty text rather than an error.
 */
#include "valvia/valves/valve_strings.h"

#include <map>

#include "valvia/valves/valve_ids.h"

namespace valvia {

const std::string& ValveStringText(int id) {
  // Built once, on the first call, and never changed afterwards, so a returned reference stays
  // good until the program's statics are destroyed. The offset is the column's place in its grid:
  // kSwitchColumnFirst + 3 is 5407, the caption of L2. Keys must stay distinct, since a map built
  // from a list keeps one entry for equal keys and drops the other without a message.
  static const std::map<int, std::string> table{
      {ids::kLatchColumnFirst + 0, "Длина задвижки L, мм"},
      {ids::kLatchColumnFirst + 1, "Диаметр фланца задвижки D, мм"},
      {ids::kLatchColumnFirst + 2, "Диаметр оси соединительных отверстий фланца D1, мм"},
      {ids::kLatchColumnFirst + 3, "Диаметр выступа фланца D2, мм"},
      {ids::kLatchColumnFirst + 5, "Минимальная высота (маховик завернут) H, мм"},
      {ids::kLatchColumnFirst + 6, "Максимальная высота (маховик развернут) H1, мм"},
      {ids::kLatchColumnFirst + 7, "Ширина выступа фланца h, мм"},
      {ids::kLatchColumnFirst + 8, "Ширина фланца b, мм"},
      {ids::kLatchColumnFirst + 9, "Диаметр соединительных отверстий фланца d, мм"},
      {ids::kLatchColumnFirst + 10, "Количество отверстий n, шт"},
      {ids::kLatchColumnFirst + 11, "Диаметр маховика Do, мм"},
      {ids::kLatchColumnFirst + 12, "Масса m, кг"},
      {ids::kLatchColumnFirst + 13, "Высота с электроприводом H2, мм"},
      {ids::kValveColumnFirst + 0, "Обозначение изделия"},
      {ids::kValveColumnFirst + 1, "Резьба"},
      {ids::kValveColumnFirst + 2, "Коэффициент гидравлического сопротивления"},
      {ids::kValveColumnFirst + 3, "Размер L, мм"},
      {ids::kValveColumnFirst + 4, "Размер H, мм"},
      {ids::kValveColumnFirst + 5, "Размер b, мм"},
      {ids::kValveColumnFirst + 6, "Масса m, кг"},
      {ids::kSwitchColumnFirst + 0, "Обозначение изделия"},
      {ids::kSwitchColumnFirst + 1, "Размер L, мм"},
      {ids::kSwitchColumnFirst + 2, "Размер L1, мм"},
      {ids::kSwitchColumnFirst + 3, "Размер L2, мм"},
      {ids::kSwitchColumnFirst + 4, "Размер A, мм"},
      {ids::kSwitchColumnFirst + 5, "Размер D1, мм"},
      {ids::kSwitchColumnFirst + 6, "Размер D2, мм"},
      {ids::kSwitchColumnFirst + 7, "Размер D3, мм"},
      {ids::kSwitchColumnFirst + 8, "Размер D4, мм"},
      {ids::kSwitchColumnFirst + 9, "Размер D, мм"},
      {ids::kSwitchColumnFirst + 10, "Количество отверстий n, шт"},
      {ids::kSwitchColumnFirst + 11, "Диаметр отверстий d, мм"},
      {ids::kSwitchColumnFirst + 12, "Размер h, мм"},
      {ids::kSwitchColumnFirst + 13, "Размер b, мм"},
      {ids::kSwitchColumnFirst + 14, "Размер B, мм"},
      {ids::kSwitchColumnFirst + 15, "Масса m, кг"},
      {ids::kKopColumnFirst + 0, "Длина L, мм"},
      {ids::kKopColumnFirst + 1, "Масса m, кг"},
      {ids::kKopColumnFirst + 2, "Диаметр фланца D, мм"},
      {ids::kKppColumnFirst + 0, "Масса m, кг"},
      {ids::kKppColumnFirst + 1, "Размер L, мм"},
      {ids::kKppColumnFirst + 2, "Размер L1, мм"},
      {ids::kKppColumnFirst + 3, "Высота H, мм"},
      {ids::kKppColumnFirst + 4, "Диаметр фланца D, мм"},
      {ids::kKppColumnFirst + 5, "Диаметр D3, мм"},
      {ids::kKppColumnFirst + 6, "Диаметр D4, мм"},
  };
  // The function returns a reference, so the empty answer needs an object that outlives the call;
  // a temporary would dangle.
  static const std::string none;
  const auto it = table.find(id);
  // Gaps in the numbering end here as well: kLatchColumnFirst + 4, that is 5105, has no entry and
  // gives the empty text.
  return it == table.end() ? none : it->second;
}

}  // namespace valvia
