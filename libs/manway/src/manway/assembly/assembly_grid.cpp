// The assembly's own rows of the dialog's grid, by kind, then one row for each child that offers one.
#include <algorithm>
#include <array>
#include <cmath>

#include "manway/assembly/assm_lid.h"
#include "boltset/core/number_text.h"
#include "manway/part/part_lists.h"

namespace manway {
namespace {

enum class Own { Variant, Pressure, Diameter, Thickness, View, HatchAngle, HatchStep };

struct ViewName {
  std::int16_t view;
  const char* name;
};
constexpr std::array<ViewName, 4> kViews{{{boltset::kViewMain, "Вид"},
                                          {boltset::kViewSide, "Сбоку"},
                                          {boltset::kViewTop, "Сверху"},
                                          {boltset::kViewSection, "Разрез"}}};

std::vector<Own> OwnRows(int kind, std::int16_t view) {
  if (kind == 1) return {Own::Diameter, Own::View};
  if (kind >= 2 && kind <= 9) {
    std::vector<Own> rows{Own::Variant, Own::Pressure, Own::Diameter, Own::View};
    if (view == boltset::kViewSection) {
      rows.push_back(Own::HatchAngle);
      rows.push_back(Own::HatchStep);
    }
    return rows;
  }
  if (kind >= 10 && kind <= 12) return {Own::Pressure, Own::Diameter, Own::Thickness, Own::View};
  return {};
}

double OwnRowNumber(const std::string& text) {
  double v = 0;
  boltset::StrToFloatDot(text, v);
  return v;
}

bool Has(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

bool TAssmLid::GetGridRow(std::int32_t row, std::string& cursor, std::string& value, std::string& caption) {
  const std::vector<Own> own = OwnRows(Kind(), View());
  if (row >= 0 && row < static_cast<std::int32_t>(own.size())) {
    const std::string diameterCaption =
        SelectionTable.IsSecondDiameter(Diameter()) ? "Диаметр Dv, мм" : "Условный проход, мм";
    switch (own[static_cast<std::size_t>(row)]) {
      case Own::Variant: caption = "Исполнение", value = std::to_string(Variant()); break;
      case Own::Pressure: caption = "Давление, МПа", value = ValueText(Pressure()); break;
      case Own::Diameter: caption = diameterCaption, value = ValueText(Diameter()); break;
      case Own::Thickness: caption = "Толщина обечайки", value = ValueText(Thickness()); break;
      case Own::View:
        caption = "Тип отображения";
        value.clear();
        for (const auto& v : kViews)
          if (v.view == View()) value = v.name;
        break;
      case Own::HatchAngle: caption = "Угол штриховки, °", value = ValueText(Common().hatchFirst); break;
      case Own::HatchStep: caption = "Шаг штриховки, мм", value = ValueText(Common().hatchSecond); break;
    }
    return true;
  }
  // The children from the cursor on: the first that offers a row gives it.
  int from = 0;
  try {
    from = std::stoi(cursor);
  } catch (...) {
    from = 0;
  }
  for (std::int32_t i = std::max(0, from); i < GetCount(); ++i) {
    std::string childCursor = "0";
    if (GetThing(i)->GetGridRow(0, childCursor, value, caption)) {
      cursor = std::to_string(i + 1);
      return true;
    }
  }
  return false;
}

bool TAssmLid::GetGridChoices(std::int32_t row, const std::string& child, std::vector<std::string>& choices) {
  choices.clear();
  if (child != "-1") {
    int index = -1;
    try {
      index = std::stoi(child);
    } catch (...) {
      return false;
    }
    boltset::TabstractThing* thing = GetThing(index);
    return thing != nullptr && thing->GetGridChoices(row, child, choices);
  }
  const std::vector<Own> own = OwnRows(Kind(), View());
  if (row < 0 || row >= static_cast<std::int32_t>(own.size())) return false;
  switch (own[static_cast<std::size_t>(row)]) {
    case Own::Variant: SelectionTable.ListVariants(choices); break;
    case Own::Pressure: SelectionTable.ListPressures(Variant(), choices); break;
    case Own::Diameter: SelectionTable.ListDiameters(Variant(), choices, Pressure()); break;
    case Own::Thickness: ListThicknesses(choices); break;
    case Own::View:
      for (const auto& v : kViews) choices.emplace_back(v.name);
      break;
    case Own::HatchAngle:
    case Own::HatchStep: break;
  }
  return !choices.empty();
}

bool TAssmLid::SetGridValue(std::int32_t row, std::int32_t child, const std::string& text) {
  if (child != -1) {
    boltset::TabstractThing* thing = GetThing(child);
    return thing != nullptr && thing->SetGridValue(row, child, text);
  }
  const std::vector<Own> own = OwnRows(Kind(), View());
  if (row < 0 || row >= static_cast<std::int32_t>(own.size())) return false;
  std::vector<std::string> list;
  const auto checkThickness = [&] {
    ListThicknesses(list);
    if (!list.empty() && !Has(list, ValueText(Thickness()))) {
      Common().thickness = std::trunc(OwnRowNumber(list.front()));
      Recalc();
    }
  };
  const double value = OwnRowNumber(text);
  switch (own[static_cast<std::size_t>(row)]) {
    case Own::Variant:
      Common().variant = static_cast<std::int32_t>(value);
      LoadTables(0x32);
      break;
    case Own::Pressure:
      Common().pressure = value;
      SelectionTable.ListDiameters(Variant(), list, value);
      if (!list.empty() && !Has(list, ValueText(Diameter()))) {
        Common().jointDiameter = std::trunc(OwnRowNumber(list.front()));
        Recalc();
      }
      Recalc();
      checkThickness();
      break;
    case Own::Diameter:
      Common().jointDiameter = std::trunc(value);
      Recalc();
      if (Kind() != 1) checkThickness();
      break;
    case Own::Thickness:
      Common().thickness = value;
      Recalc();
      break;
    case Own::View:
      for (const auto& v : kViews)
        if (text == v.name) SetView(v.view);
      break;
    case Own::HatchAngle:
      Common().hatchFirst = value;
      SpreadHatch();
      break;
    case Own::HatchStep:
      Common().hatchSecond = value;
      SpreadHatch();
      break;
  }
  return false;
}

}  // namespace manway
