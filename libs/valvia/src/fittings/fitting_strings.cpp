#include "fittings/fitting_strings.h"

namespace valvia {

const std::map<int, std::string>& FittingStrings() {
  static const std::map<int, std::string> table{
      // The plugs.
      {5002, "Наружный диаметр Dн, мм"},
      {5003, "Высота H, мм"},
      {5004, "Условное давление P, МПа"},
      {5005, "Масса m, кг"},
      {6603, "Высота K, мм"},
      {6604, "Масса m, кг"},
      // The reducers.
      {4701, "Наружный диаметр Dн, мм"},
      {4702, "Наружный диаметр dн, мм"},
      {4703, "Длина L, мм"},
      {4704, "Толщина S, мм"},
      {4705, "Толщина s1, мм"},
      {4706, "Масса m, кг"},
      {6701, "Длина L, мм"},
      {6702, "Радиус поверхности r1, мм"},
      {6703, "Радиус поверхности r2, мм"},
      {6704, "Масса, кг"},
  };
  return table;
}

}  // namespace valvia
