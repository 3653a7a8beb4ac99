// The part's rows of the dialog's parameter grid: captions, values, choices and new values.
#include <algorithm>
#include <array>
#include <string_view>

#include "boltset/core/number_text.h"
#include "manway/part/part_lists.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

// What a row means, kept apart from its number, because one number names different rows for
// different ids: row 0 is Pressure for 1002 but View for 1035. RowOf makes the translation, and
// the three grid methods switch on its result.
enum class Row { Variant, Pressure, Diameter, View, BoltLength, BracketDiameter, BushDiameter, Material, Thickness };

constexpr double kSecondSeriesFrom = 250.0;  // above it the diameter is the inner diameter Dv

struct ViewName {
  std::int16_t view;
  const char* name;
};
// Read in both directions: ViewNameOf turns the stored view into text, and SetGridValue looks the
// chosen text up here again. Two views with the same name could not be told apart on input.
constexpr std::array<ViewName, 4> kViewNames{{{boltset::kViewMain, "Вид"},
                                              {boltset::kViewSide, "Сбоку"},
                                              {boltset::kViewTop, "Сверху"},
                                              {boltset::kViewSection, "Разрез"}}};

struct MaterialName {
  std::int32_t material;
  const char* name;
};
constexpr std::array<MaterialName, 3> kMaterials{
    {{kMaterialRubber, "резина"}, {kMaterialCardboard, "картон"}, {kMaterialParonite, "фт.пласт"}}};
constexpr const char* kParonite = "паронит";  // also kept as 1102

std::string ViewNameOf(std::int16_t view) {
  for (const auto& v : kViewNames)
    if (v.view == view) return v.name;
  return std::string();
}

std::vector<std::string> ViewNames() {
  std::vector<std::string> names;
  for (const auto& v : kViewNames) names.emplace_back(v.name);
  return names;
}

// The bolt lengths the lifting device allows by variant; the first replaces one it does not.
std::vector<std::string> BoltLengths(int variant) {
  // The texts must be spelled as ValueText writes a number, since GetGridRow compares them as
  // strings: "180.0" would never match a stored 180.
  if (variant == 1) return {"180", "200", "220"};
  if (variant == 2) return {"130"};
  return {"130", "180", "220"};
}

// The kinds of rows a part shows, by row number; inside an assembly only the gasket's material and
// the shell's thickness.
// Inside an assembly the grid hands the part's one row its own row number: any number names it.
bool RowOf(const TThing& part, std::int32_t number, Row& row, bool anyNumber = false) {
  const int id = part.Id();
  std::vector<Row> rows;
  // An inner part with another id leaves the list empty, so each number fails the range check
  // below and the part shows no rows.
  if (part.InnerPart()) {
    if (id == 1016) rows = {Row::Material};
    if (id == 1018) rows = {Row::Thickness};
  } else if (id == 1023 || id == 1025) {
    rows = {Row::Variant, Row::Pressure, Row::Diameter, Row::View};
  } else if (id == 1035) {
    rows = {Row::View, Row::BoltLength};
  } else if (id == 1037 || id == 1038) {
    rows = {Row::BracketDiameter, Row::BushDiameter, Row::View};
  } else {
    rows = {Row::Pressure, Row::Diameter, Row::View};
    if (id == 1016) rows.push_back(Row::Material);
    if (id == 1018) rows.push_back(Row::Thickness);
  }
  // Example: an inner 1018 asked with number 5 is taken as row 0, Thickness; a negative number
  // still fails. GetGridRow leaves anyNumber off, so its listing ends after the real rows.
  if (anyNumber && part.InnerPart() && rows.size() == 1 && number >= 0) number = 0;
  if (number < 0 || number >= static_cast<std::int32_t>(rows.size())) return false;
  row = rows[static_cast<std::size_t>(number)];
  return true;
}

bool ReadNumber(const std::string& text, double& value) { return boltset::StrToFloatDot(text, value); }

}  // namespace

std::string TThing::GasketMaterialName() {
  for (const auto& m : kMaterials)
    if (m.material == FMaterial()) return m.name;
  // A material outside the table gives an empty cell, not an error.
  return std::string();
}

// Returns false past the last row. Reading is not free of side effects: the bolt length row may
// change the part.
bool TThing::GetGridRow(std::int32_t number, std::string&, std::string& value, std::string& caption) {
  Row row{};
  if (!RowOf(*this, number, row)) return false;
  switch (row) {
    case Row::Variant:
      caption = "Исполнение";
      value = std::to_string(Version());
      break;
    case Row::Pressure:
      caption = "Давление, МПа";
      value = ValueText(Pressure());
      break;
    case Row::Diameter:
      // The comparison is strict, so 250 keeps the nominal bore caption and 400 gets Dv.
      caption = Diameter() > kSecondSeriesFrom ? "Диаметр Dv, мм" : "Условный проход, мм";
      value = ValueText(Diameter());
      break;
    case Row::View:
      caption = "Тип отображения";
      value = ViewNameOf(View());
      break;
    case Row::BoltLength: {
      const auto allowed = BoltLengths(Version());
      // Corrects the part itself before showing it. With variant 2 and a stored 180 the list is
      // just 130, so FLength becomes 130; this happens when the row is read, not when the variant
      // changes.
      if (std::find(allowed.begin(), allowed.end(), ValueText(FLength())) == allowed.end())
        ReadNumber(allowed.front(), FLength());
      caption = "Длина болта";
      value = ValueText(FLength());
      break;
    }
    case Row::BracketDiameter:
      caption = "Диаметр кронштейна";
      // The bushes have no pressure: the field holds their bracket diameter, and SetGridValue
      // writes it back through SetPressure.
      value = ValueText(Pressure());
      break;
    case Row::BushDiameter:
      caption = "Диаметр втулки";
      value = ValueText(Diameter());
      break;
    case Row::Material:
      caption = "Материал прокладки";
      value = GasketMaterialName();
      break;
    case Row::Thickness:
      caption = "Толщина обечайки";
      value = ValueText(Thickness());
      break;
  }
  return true;
}

// False means there is no list to offer, either because the row does not exist or because its list
// is empty.
bool TThing::GetGridChoices(std::int32_t number, const std::string&, std::vector<std::string>& choices) {
  choices.clear();
  Row row{};
  if (!RowOf(*this, number, row, true)) return false;
  switch (row) {
    case Row::Variant: choices = {"1", "2"}; break;
    case Row::Pressure: ListPressures(*this, choices); break;
    // Depends on the pressure already set in the part, so a new pressure calls for a new list.
    case Row::Diameter: ListDiameters(*this, choices, Pressure()); break;
    // The bushes' view takes the view names too: a number cannot name a view.
    case Row::View: choices = ViewNames(); break;
    case Row::BoltLength: choices = BoltLengths(Version()); break;
    case Row::Material:
      for (const auto& m : kMaterials) choices.emplace_back(m.name);
      break;
    case Row::Thickness: ListThicknesses(*this, choices); break;
    // Left without choices, so the value is typed as a number.
    case Row::BracketDiameter:
    case Row::BushDiameter: break;
  }
  return !choices.empty();
}

bool TThing::SetGridValue(std::int32_t number, std::int32_t, const std::string& text) {
  Row row{};
  if (!RowOf(*this, number, row, true)) return false;
  double value = 0;
  switch (row) {
    case Row::Variant:
      // The cast drops the fraction, so "1.7" gives variant 1. Text that is no number leaves the
      // variant alone, yet Update still runs.
      if (ReadNumber(text, value)) Common().variant = static_cast<std::int32_t>(value);
      Update();
      break;
    case Row::Pressure:
    case Row::BracketDiameter:
      if (ReadNumber(text, value)) SetPressure(value);
      Update();
      break;
    case Row::Diameter:
      if (ReadNumber(text, value)) SetDiameter(value);
      Update();
      break;
    case Row::BushDiameter:
      if (ReadNumber(text, value)) SetDiameter(value);
      break;
    case Row::View:
      for (const auto& v : kViewNames)
        if (text == v.name) SetView(v.view);
      break;
    case Row::BoltLength:
      if (ReadNumber(text, value)) FLength() = value;
      break;
    case Row::Material:
      // This name is not in kMaterials, so the loop below finds no match for it and the value set
      // here stands.
      if (text == kParonite) FMaterial() = kMaterialParonite;
      for (const auto& m : kMaterials)
        if (text == m.name) FMaterial() = m.material;
      break;
    case Row::Thickness:
      // RowOf got the number by value, so this is still the grid's own row number: 3 for a shell
      // on its own. A thickness arriving as row 0 is not stored.
      if (number != 0 && ReadNumber(text, value)) Common().thickness = value;
      break;
  }
  // Reached after a stored value as well as an ignored one, so the result does not tell them
  // apart; read the part to see what it took.
  return false;
}

}  // namespace manway
