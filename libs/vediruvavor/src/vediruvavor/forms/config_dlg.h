#pragma once

#include <cstdint>
#include <vector>

#include "vediruvavor/dialogs/dlg.h"
#include "vediruvavor/base/vent_config.h"

namespace vent {

// The library configuration (command 101), edited in place: attribute library, specification
// style library and style, editing switches and the size of position leaders. Anything but OK
// restores the record as it was.
class TConfigDlg : public dialogs::TDlg {
 public:
  TConfigDlg(ui::TComponent* owner, ConfigRecord& record);

  // Fills the style combo from the style library; false when it is not found or not readable.
  bool FillStyles();

  ui::TPageControl* pPageControl;
  ui::TTabSheet* pTabSheetGeneral;
  ui::TTabSheet* pTabSheetSpc;
  ui::TCheckBox* pCheckBoxNewPlase;
  ui::TCheckBox* pCheckBoxNewState;
  ui::TComboBox* pComboBoxHFont;
  ui::TEdit* pEditHLeader;
  ui::TUpDown* UpDown1;
  ui::TEdit* pEditLibAttr;
  ui::TButton* pButLibAttr;
  ui::TCheckBox* pCheckBoxUserSpc;
  ui::TLabel* pLabelStyleLib;
  ui::TEdit* pEditStyleLib;
  ui::TButton* pButLibStyle;
  ui::TLabel* pLabelStyle;
  ui::TComboBox* pComboBoxStyle;
  ui::TGroupBox* pGroupBoxSections;
  ui::TEdit* pEditSecNumb1;
  ui::TEdit* pEditSecNumb2;
  ui::TEdit* pEditSecNumb3;
  ui::TOpenDialog* pOpenDlgLat;
  ui::TOpenDialog* pOpenDlgLyt;

  std::vector<std::uint32_t> aStyleNumbers;

 private:
  void FormActivate(ui::TObject* sender);
  void FormClose(ui::TObject* sender, ui::TCloseAction& action);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void pButLibAttrClick(ui::TObject* sender);
  void pButLibStyleClick(ui::TObject* sender);
  void pCheckBoxUserSpcClick(ui::TObject* sender);
  void pComboBoxStyleChange(ui::TObject* sender);
  void EditSwitchClick(ui::TObject* sender);
  void pComboBoxHFontChange(ui::TObject* sender);
  void pEditHLeaderExit(ui::TObject* sender);
  void SectionExit(ui::TObject* sender);
  void PageChange(ui::TObject* sender);
  void EnableStyleControls(bool on);

  ConfigRecord& record_;
  ConfigRecord backup_;
  bool filling_ = false;
};

// Shows the configuration dialog on the record; true when it closed with OK.
bool ShowConfigDlg(ConfigRecord& record);

}  // namespace vent
