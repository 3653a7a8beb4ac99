#include "vediruvavor/base/fitting_texts.h"

#include <cstdio>
#include <unordered_map>

#include "vediruvavor/base/vent_services.h"

namespace vent::fit {

const char* FittingText(int id) {
  static const std::unordered_map<int, const char*> table = {
      {550, "Большая сторона А, мм"},
      {551, "Меньшая сторона В, мм"},
      {555, "Повернуть"},
      {564, "Длина L, мм"},
      {565, "несимметричное"},
      {566, "симметричное"},
      {602, "Расчетная масса, кг"},
      {603, "Площадь развертки, м.кв."},
      {661, "Масса, кг"},
      {6007, "Расчетная масса, кг/м.п."},
      {6056, "Элемент не найден!"},
      {1606, "ручной"},
      {1607, "электро"},
      {1608, "пневмо"},
      {1609, "фланец"},
      {1610, "ниппель"},
      {601, "мм"},
      {659, "Большая сторона А1, мм"},
      {660, "Меньшая сторона В1, мм"},
      {662, "Радиус R, мм"},
      {6003, "Значение не входит в диапазон:"},
      {6051, "Pадиус R, мм"},
      {6005, "Смещение s ="},
      {6006, "длина L ="},
  };
  const auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

std::string TheText(int id) { return LoadedText(id); }

std::string NumberText(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string IntText(double value) { return std::to_string(static_cast<int>(value)); }

}  // namespace vent::fit
