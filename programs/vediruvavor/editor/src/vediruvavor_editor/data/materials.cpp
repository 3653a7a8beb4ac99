/*
 * Turns the materials text into a housing list and a sheet list and connects both with combo
 * boxes. Load converts the file to UTF-8 for LoadText, which rebuilds the lists; the other methods
 * only read them. Combo boxes hold names, so the lists serve to translate between a shown name and
 * its id.
 */
#include "vediruvavor_editor/data/materials.h"

#include <cmath>
#include <cstdio>

#include "vediruvavor/dbfiles/materials_file.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/combobox.h"

namespace vedit {
namespace {

// The ids named singly belong to both lists; those above the last duct material are housing only.
bool IsAlsoHousing(int id) { return id > vent::files::kLastDuctMaterial || id == 1 || id == 2 || id == 12 || id == 13 || id == 14; }

// The result counts list entries, not shown names: three entries with one name give one item and
// return 3.
int FillNames(const std::vector<CParamMat>& list, ui::TComboBox& combo) {
  combo.Items().Clear();
  for (const CParamMat& m : list)
    if (combo.Items().IndexOf(m.name) < 0) combo.Items().Add(m.name);
  return static_cast<int>(list.size());
}

std::int16_t IdOf(const std::vector<CParamMat>& list, const std::string& name) {
  for (const CParamMat& m : list)
    if (m.name == name) return m.id;
  return -1;
}

// An id without a matching item selects the first one; an empty combo box is left alone.
void SelectById(const std::vector<CParamMat>& list, ui::TComboBox& combo, int id) {
  for (const CParamMat& m : list) {
    if (m.id != id) continue;
    const int at = combo.Items().IndexOf(m.name);
    if (at >= 0) {
      combo.SetItemIndex(at);
      return;
    }
  }
  if (combo.Items().Count() > 0) combo.SetItemIndex(0);
}

}  // namespace

std::string ThicknessText(double thickness) {
  char text[32];
  // Rounding to two decimals also hides float error: 0.7f widened to double still prints as
  // "0.70".
  std::snprintf(text, sizeof text, "%.2f", thickness);
  std::string s = text;
  if (s.size() >= 2 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

void CMatr::Load(const std::string& path) {
  housing.clear();
  sheet.clear();
  std::string bytes;
  if (platform::ReadFile(path, bytes)) LoadText(platform::FromCp1251(bytes));
}

void CMatr::LoadText(std::string_view utf8) {
  housing.clear();
  sheet.clear();
  for (const vent::files::MaterialEntry& entry : vent::files::SplitMaterials(utf8)) {
    const int id = entry.Number();
    const std::string& name = entry.Name();
    for (std::size_t line = 3; line <= 5 && line <= entry.lines.size(); ++line)
      if (IsAlsoHousing(id)) housing.push_back({static_cast<std::int16_t>(id), name, 0});
    if (id > vent::files::kLastDuctMaterial) continue;
    // Each line from 6 on is one thickness: an entry of eight lines gives three sheet entries.
    for (std::size_t line = 6; line <= entry.lines.size(); ++line)
      sheet.push_back({static_cast<std::int16_t>(id), name, static_cast<float>(entry.Value(line))});
  }
}

int CMatr::FillHousingMaterials(ui::TComboBox& combo) const { return FillNames(housing, combo); }
int CMatr::FillSheetMaterials(ui::TComboBox& combo) const { return FillNames(sheet, combo); }

void CMatr::FillThicknesses(const std::string& name, ui::TComboBox& combo) const {
  combo.Items().Clear();
  if (name.empty()) return;
  bool begun = false;
  for (const CParamMat& m : sheet) {
    if (m.name == name) {
      const std::string text = ThicknessText(m.thickness);
      if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
      begun = true;
    } else if (begun) {
      // LoadText adds the thicknesses of an entry one after another, so the first other name ends
      // the run.
      return;
    }
  }
}

std::int16_t CMatr::SheetMaterialId(const std::string& name) const { return IdOf(sheet, name); }
std::int16_t CMatr::HousingMaterialId(const std::string& name) const { return IdOf(housing, name); }
void CMatr::SelectSheetMaterial(ui::TComboBox& combo, int id) const { SelectById(sheet, combo, id); }
void CMatr::SelectHousingMaterial(ui::TComboBox& combo, int id) const { SelectById(housing, combo, id); }

// Returns -1 when the text is missing, even if the first item then gets selected; an existing
// selection is kept.
int CMatr::SelectText(const std::string& text, ui::TComboBox& combo) {
  const int at = combo.Items().IndexOf(text);
  if (at >= 0) {
    combo.SetItemIndex(at);
    return at;
  }
  if (combo.ItemIndex() < 0 && combo.Items().Count() > 0) combo.SetItemIndex(0);
  return -1;
}

CMatr& Materials() {
  // One shared object, created on first use and empty until it is loaded.
  static CMatr materials;
  return materials;
}

}  // namespace vedit
