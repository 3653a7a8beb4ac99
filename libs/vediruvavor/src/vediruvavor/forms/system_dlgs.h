#pragma once

#include <string>

#include "vediruvavor/forms/bild_vdc.h"

namespace vent {

// A new system: its type and first free number, the floors it runs on (ticked layers with their
// levels) and the database. OK writes the layers and one system view per floor and makes the
// chosen floor's system view current.
class TSNewVDlg : public TSBildVDC {
 public:
  TSNewVDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic);

  void InitForm();
  void FillLayers();
  void SetTypeMark();

  ui::TEdit* pEditNomer;
  ui::TUpDown* pUpDown;
  ui::TRadioButton* pCheckBoxOutVent;
  ui::TRadioButton* pCheckBoxIntoVent;
  ui::TEdit* pEditV1;
  ui::TEdit* pEditV2;
  ui::TEdit* pEditV3;
  ui::TCheckBox* pCheckBoxCurrentOrient;
  ui::TEdit* pEditMarka;

 private:
  void Accept(ui::TObject* sender);
  void NumberChange(ui::TObject* sender);
  void ListClick(ui::TObject* sender);
  void ListDblClick(ui::TObject* sender);
  int shownNumber_ = 1;
  bool settingNumber_ = false;
};

// The dialogs on one system of the document: the systems in a combo, the floors of the chosen one.
class TContDlg : public TSBildVDC {
 public:
  TContDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic);

  void ReadCurrentSystem();
  void FillSystems();
  void FillLayers();
  void SelectSystem();
  void CheckSystems();
  // Gives every view its state after the selected row and makes the system's view there current.
  void ActivateLayers();

  ui::TComboBox* pComboBoxMarka = nullptr;
  bool bHasSystems = true;
  int nCurType = kSystemNone, nCurNumber = -1, nCurFloor = 0;
  std::int16_t nResult = 0;

 protected:
  std::string EntryText(int type, int number) const;
  // The layer row chosen, its view and that view's record; false without one (and the dialog
  // cancelled when no system is listed).
  bool ChosenRow(int& row, int& view, int& state, ViewRecord& record);
};

// Command 104: the system and the floor to go on placing on; a floor may be added.
class TSReVDlg : public TContDlg {
 public:
  TSReVDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic);

 private:
  void OkClick(ui::TObject* sender);
  void NewLayerClick(ui::TObject* sender);
};

// 1 on OK: the database path and the ventilation level handed back; anything else when cancelled.
int ShowNewSystemDlg(std::string& database, double& level);
// -111 when the document holds no system (the caller falls back to the new system dialog); else
// the modal result, with the result code (104 when a floor was chosen).
int ShowContinueSystemDlg(std::string& database, double& level, int& result);

}  // namespace vent
