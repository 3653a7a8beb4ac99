#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"

namespace vent::fit {

// One entry of a damper's designation list: the article's values, parallel to the list's items.
struct DamperRecord {
  double h = 0;  // rectangular: the smaller side
  double L = 0;
  std::int16_t drive = 0;
  std::int16_t connection = 0;  // round only
  double m = 0, p = 0;
  std::string mk;  // the designation as the table holds it (Windows-1251)
};

// The regulating dampers' dialogs: a catalogue article chosen by section, drive ("Привод") and, for
// the round damper, connection ("Соединение"); the table then offers the designations that fit and
// the chosen one gives L and the mass. The material list of the base serves as the designation list.
// What both share over their section's dialog: the drive list, the cut box and its axis rule, the
// designations offered, the grid and the preview.
template <class Section>
class TDamperDlg : public Section {
 public:
  TDamperDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void LoadMaterials() override {}
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  std::int16_t DriveCode() const;

  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TComboBox* pComboBoxPr = nullptr;
  ui::TCheckBox* pCheckBoxCut = nullptr;
  std::vector<DamperRecord> records;
  int passes = 0;  // passes over the table in the last fill

 protected:
  // Lays the damper's controls over the section dialog's.
  void MakeDamperForm();

 private:
  void AxisMouseUp();
};

class TShiftCirDlg : public TDamperDlg<TCirDialog> {
 public:
  TShiftCirDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void OnMaterialChange() override;
  std::int16_t ConnectionCode() const;

  ui::TLabel* Label2;
  ui::TComboBox* pComboBoxCon;

 private:
  void Pass(int changed, const std::vector<CSHsr>& rows);
};

class TShiftRectDlg : public TDamperDlg<TRectDialog> {
 public:
  TShiftRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void OnMaterialChange() override;

 private:
  void Pass(int changed, const std::vector<CSHsc>& rows, double& s, double& h);
};

// The drive text of a code (any code but 1 and 2 is "ручной") and the connection text (none for a
// code other than 0 and 1).
std::string DriveText(int code);
std::string ConnectionText(int code);

}  // namespace vent::fit
