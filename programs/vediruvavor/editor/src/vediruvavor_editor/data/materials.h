#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class TComboBox;
}

namespace vedit {

struct CParamMat {
  std::int16_t id = 0;
  std::string name;
  float thickness = 0;  // millimetres; 0 in housing entries
};

// The materials of the editor's lists, read once from Vediruvavor.mtr beside the program: housing
// materials (ids above 100 and 1, 2, 12, 13, 14) and sheet materials (ids up to 100), one sheet entry
// per thickness.
class CMatr {
 public:
  std::vector<CParamMat> housing;
  std::vector<CParamMat> sheet;

  // Empties both lists and reads the file when it exists.
  void Load(const std::string& path);
  void LoadText(std::string_view utf8);

  int FillHousingMaterials(ui::TComboBox& combo) const;
  int FillSheetMaterials(ui::TComboBox& combo) const;
  // The thicknesses of the material's first run of sheet entries.
  void FillThicknesses(const std::string& name, ui::TComboBox& combo) const;
  std::int16_t SheetMaterialId(const std::string& name) const;
  std::int16_t HousingMaterialId(const std::string& name) const;
  void SelectSheetMaterial(ui::TComboBox& combo, int id) const;
  void SelectHousingMaterial(ui::TComboBox& combo, int id) const;
  static int SelectText(const std::string& text, ui::TComboBox& combo);
};

// A sheet thickness as the lists show it: two decimals when the second one is needed, else one, with
// the second decimal kept whenever it is not zero (1.25 stays "1.25", 0.70 is "0.7", 1.00 "1.0").
std::string ThicknessText(double thickness);

CMatr& Materials();

}  // namespace vedit
